#pragma once

#include "calc/quantities.h"
#include "words/captions.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <variant>

namespace form {

/// Where a control stands on the form, in twips from the form's top left corner.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

/// The form's own size, in twips.
struct TwipsSize {
    int width;
    int height;
};

/// A control by its name in the form, and where it stands.
struct Control {
    std::string_view name;
    Twips twips;
};

/// The label beside a box, and the caption that names the box's quantity.
struct Label {
    std::string_view name;
    Twips twips;
    std::string_view caption;
};

using Quantity = std::variant<calc::Input, calc::Output>;

/// One box of the form: the quantity it holds, the text it starts with (a result's box starts
/// empty), and the label that gives its caption.
struct Box {
    Quantity quantity;
    std::string_view example;
    Control box;
    Label label;
};

/// @brief The row of an input's box; its caption is words/captions.h's.
constexpr Box InputBox(calc::Input input, std::string_view example, Control box, Control label) {
    return {input,
            example,
            box,
            {label.name, label.twips, words::kInputCaptions[static_cast<std::size_t>(input)]}};
}

/// @brief The row of a result's box; its caption is words/captions.h's.
constexpr Box ResultBox(calc::Output output, Control box, Control label) {
    return {output,
            "",
            box,
            {label.name, label.twips, words::kOutputCaptions[static_cast<std::size_t>(output)]}};
}

/// The form's boxes in tab order, with the captions the form has always shown, misspellings
/// included.
inline constexpr std::array<Box, 8> kBoxes = [] {
    using enum calc::Input;
    using enum calc::Output;
    return std::array<Box, 8>{
        InputBox(Frequency, "50", {"Text1", {360, 360, 1215, 495}},
                 {"Label1", {1680, 360, 1335, 375}}),
        InputBox(PolePairs, "1", {"Text2", {360, 1080, 1215, 495}},
                 {"Label2", {1680, 1080, 1455, 375}}),
        InputBox(StatorVoltage, "370", {"Text3", {360, 1800, 1215, 495}},
                 {"Label3", {1680, 1800, 1575, 375}}),
        InputBox(Reactance, "4", {"Text4", {360, 2520, 1215, 495}},
                 {"Label4", {1680, 2520, 2415, 495}}),
        InputBox(MaxPower, "1000", {"Text5", {360, 3240, 1215, 495}},
                 {"Label7", {1680, 3240, 2295, 495}}),
        ResultBox(RotorSpeed, {"Text6", {4560, 240, 1455, 615}},
                  {"Label6", {6120, 240, 2055, 615}}),
        ResultBox(MotorTorque, {"Text7", {4560, 1080, 1455, 615}},
                  {"Label5", {6120, 1080, 2055, 615}}),
        ResultBox(LoadTorque, {"Text8", {4560, 1920, 1455, 615}},
                  {"Label8", {6120, 1920, 2055, 495}}),
    };
}();

/// The button that calculates, and its caption.
inline constexpr Control kButton{"Command1", {360, 3960, 1695, 615}};
inline constexpr std::string_view kButtonCaption = words::kCalculateCaption;
/// The window's title, and the page's.
inline constexpr std::string_view kTitle = words::kWindowTitle;
/// The name of the mark on an input box whose text is not wholly one number.
inline constexpr std::string_view kPartlyReadMark = words::kPartlyReadMark;
/// @brief The symbol by which the formulas name an input (F, p, U, X, P), and the page's address.
constexpr std::string_view SymbolOf(calc::Input input) {
    return words::kInputSymbols[static_cast<std::size_t>(input)];
}
/// The button sits between the third input and the fourth in the tab order, as users of the
/// form know it.
inline constexpr calc::Input kButtonFollows = calc::Input::StatorVoltage;

inline constexpr TwipsSize kFormSize{9720, 6930};
/// The results and their captions start here: the form's second column, which goes below the
/// inputs and the button on a narrow screen.
inline constexpr int kSecondColumnLeft = [] {
    int left = kFormSize.width;
    for (const Box& row : kBoxes) {
        if (std::holds_alternative<calc::Output>(row.quantity))
            left = std::min({left, row.box.twips.left, row.label.twips.left});
    }
    return left;
}();

} // namespace form
