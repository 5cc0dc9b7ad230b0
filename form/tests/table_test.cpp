// What the window and the page generated from the table rely on: every quantity has one box,
// every control stands within the form and clear of the others, and the second column holds the
// results and their captions alone, so that it can go below the first.
#include "form/table.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

bool Overlap(form::Twips a, form::Twips b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

std::vector<form::Control> Controls() {
    std::vector<form::Control> controls{form::kButton};
    for (const form::Box& row : form::kBoxes) {
        controls.push_back(row.box);
        controls.push_back({row.label.name, row.label.twips});
    }
    return controls;
}

TEST(FormTable, HoldsEachQuantityOnce) {
    std::vector<form::Quantity> quantities;
    for (const form::Box& row : form::kBoxes)
        quantities.push_back(row.quantity);
    const std::vector<form::Quantity> expected{
        calc::Input::Frequency,    calc::Input::PolePairs,   calc::Input::StatorVoltage,
        calc::Input::Reactance,    calc::Input::MaxPower,    calc::Output::RotorSpeed,
        calc::Output::MotorTorque, calc::Output::LoadTorque,
    };
    EXPECT_EQ(quantities, expected);
}

TEST(FormTable, ControlsStandWithinTheFormApart) {
    const std::vector<form::Control> controls = Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const form::Twips at = controls[i].twips;
        EXPECT_GE(at.left, 0) << controls[i].name;
        EXPECT_GE(at.top, 0) << controls[i].name;
        EXPECT_LE(at.left + at.width, form::kFormSize.width) << controls[i].name;
        EXPECT_LE(at.top + at.height, form::kFormSize.height) << controls[i].name;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(at, controls[j].twips))
                << controls[i].name << " and " << controls[j].name;
    }
}

TEST(FormTable, SecondColumnHoldsTheResults) {
    EXPECT_LT(form::kButton.twips.left + form::kButton.twips.width, form::kSecondColumnLeft);
    for (const form::Box& row : form::kBoxes) {
        const bool result = std::holds_alternative<calc::Output>(row.quantity);
        EXPECT_EQ(row.box.twips.left >= form::kSecondColumnLeft, result) << row.box.name;
        EXPECT_EQ(row.label.twips.left >= form::kSecondColumnLeft, result) << row.label.name;
        // The first column stays left of the second, its labels included.
        if (!result) {
            EXPECT_LE(row.label.twips.left + row.label.twips.width, form::kSecondColumnLeft)
                << row.label.name;
        }
    }
}

} // namespace
