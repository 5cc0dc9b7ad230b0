#include "failure_words.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace cli {
namespace {

constexpr std::string_view kRange = "в диапазон от -32768 до 32767";

std::string Integer(std::int32_t value) {
    return std::to_string(value);
}

// The value rounded to an integer, in 17 significant digits at most, as large doubles are
// written: "40000", "1e+20".
std::string RoundedValue(double value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::rint(value),
                                   std::chars_format::general, 17)
                         .ptr;
    return std::string(buffer, end);
}

// The digits of a non-negative value to two decimals, a tie rounded up as the window's Qt
// writes it. Only values in odd eighths (x.125, x.375, x.625, x.875) fall exactly halfway
// between two hundredths, where to_chars would round to even.
std::string TwoDecimals(double magnitude) {
    char buffer[400]; // 309 integer digits of the largest double, the point and three decimals
    const double eighths = magnitude * 8.0;
    const bool tie = std::rint(eighths) == eighths && std::fmod(eighths, 2.0) == 1.0;
    const int decimals = tie ? 3 : 2; // a tie's three decimals are exact
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, decimals)
            .ptr;
    std::string digits(buffer, end);
    if (tie) {
        digits.pop_back(); // the 5
        ++digits.back();   // 2 or 7 before it: no carry
    }
    return digits;
}

// A quotient to two decimals, with '.' as the boxes read it; "≈" where that is not exact.
std::string Approximately(double value) {
    std::string digits = TwoDecimals(std::fabs(value));
    while (digits.ends_with('0'))
        digits.pop_back();
    if (digits.ends_with('.'))
        digits.pop_back();
    if (std::signbit(value))
        digits.insert(digits.begin(), '-');
    double shown = 0.0;
    std::from_chars(digits.data(), digits.data() + digits.size(), shown);
    return (shown == value ? "= " : "≈ ") + digits;
}

} // namespace

std::string_view ErrorHeading(calc::ErrorKind kind) {
    switch (kind) {
    case calc::ErrorKind::Overflow:
        return "Переполнение.";
    case calc::ErrorKind::DivisionByZero:
        return "Деление на ноль.";
    }
    return {};
}

std::string FailureSentence(const calc::Progress& progress, std::string_view caption) {
    using enum calc::Input;
    const calc::Progress& p = progress;
    const std::string box = "«" + std::string(caption) + "»";
    const std::string range(kRange);
    const std::string check = " — проверьте поле " + box + ".";
    const std::string frequency = Integer(p[Frequency]);
    const std::string polePairs = Integer(p[PolePairs]);
    const std::string speed = Integer(p.rotorSpeed.rounded);
    switch (p.step) {
    case calc::Step::ReadInput:
        return "Число в поле " + box +
               " по модулю больше 1.8e308, наибольшего числа, с которым ведётся расчёт.";
    case calc::Step::RoundInput:
        return "Значение в поле " + box + " после округления равно " +
               RoundedValue(p.read[static_cast<std::size_t>(p.input)]) + " и не помещается " +
               range + ".";
    case calc::Step::SpeedQuotient:
        return "Угловая скорость ротора " + frequency + " × 6.28 ÷ " + polePairs +
               " не определена: значение в поле " + box + " после округления равно 0.";
    case calc::Step::RoundSpeed:
        return "Угловая скорость ротора " + frequency + " × 6.28 ÷ " + polePairs + " " +
               Approximately(p.rotorSpeed.quotient) + " не помещается " + range + check;
    case calc::Step::DoubleSpeed:
        return "Удвоенная угловая скорость ротора 2 × " + speed + " = " +
               Integer(p.motorTorque.product) + " не помещается " + range + check;
    case calc::Step::Denominator:
        return "Знаменатель момента двигателя 2 × ω × X = " + Integer(p.motorTorque.doubledSpeed) +
               " × " + Integer(p[Reactance]) + " = " + Integer(p.motorTorque.product) +
               " не помещается " + range + check;
    case calc::Step::TorqueQuotient:
        return "Знаменатель момента двигателя 2 × ω × X = 2 × " + speed + " × " +
               Integer(p[Reactance]) + " равен нулю" + check;
    case calc::Step::RoundTorque:
        return "Момент двигателя 3 × " + Integer(p[StatorVoltage]) + "² ÷ " +
               Integer(p.motorTorque.denominator) + " " + Approximately(p.motorTorque.quotient) +
               " не помещается " + range + check;
    case calc::Step::RoundLoad:
        return "Момент статической нагрузки " + Integer(p[MaxPower]) + " ÷ " + speed + " " +
               Approximately(p.loadTorque.quotient) + " не помещается " + range + check;
    }
    return {};
}

} // namespace cli
