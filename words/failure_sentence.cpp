#include "words/failure_sentence.h"

#include "calc/motor.h"
#include "calc/number_from_text.h"
#include "calc/rounding.h"
#include "words/decimal.h"
#include "words/digits.h"
#include "words/result_formula.h"

#include <cmath>

namespace words {
namespace {

using enum calc::Input;

// Added only where the numerator is 0 as well; it tells the user why such a division is reported
// as an overflow.
constexpr std::string_view kZeroByZero = ", а 0 ÷ 0 считается переполнением";

// Where every rounded value must fit: the calculation's whole numbers.
std::string Range() {
    return "в диапазон от " + Integer(calc::kLowestInteger) + " до " +
           Integer(calc::kHighestInteger);
}

// The largest number the calculation works with, to two digits and with its exponent as a user
// would type it: "1.8e308".
std::string LargestNumber() {
    std::string text = General(calc::kLargestNumber, 2);
    // General gives "1.8e+308"; the match starts at the e, so the character after it, the plus, is
    // the one erased.
    if (const std::size_t plus = text.find("e+"); plus != std::string::npos)
        text.erase(plus + 1, 1);
    return text;
}

// A number read from a box, rounded, as large doubles are written: "40000", "1e+20".
std::string RoundedRead(double read) {
    // With the default rounding mode rint sends ties to even, so 32767.5 is told as 32768.
    // Seventeen significant digits are enough to identify a double.
    return General(std::rint(read), 17);
}

// How an input came to be 0: the number read when it was not 0 already.
std::string RoundedToZero(const calc::Progress& p, calc::Input input) {
    const double read = p.read[static_cast<std::size_t>(input)];
    // A box that already held 0 adds nothing; 0.4 adds " 0.4", with the leading space the sentence
    // needs.
    return read == 0.0 ? std::string() : " " + Decimal(read);
}

// Shows the rounded inputs, so 0.4 pole pairs appear as a division by 0.
std::string SpeedFormula(const calc::Progress& p) {
    return Integer(p[Frequency]) + " × " + Decimal(calc::kFrequencyFactor) + " ÷ " +
           Integer(p[PolePairs]);
}

// The torque's denominator as the sentences name it: "Знаменатель ... 2 × ω × X".
std::string Denominator() {
    return "Знаменатель момента двигателя " + std::string(kTorqueDenominator);
}

// The zero denominator 2 × ω × X, and how its factors came to be 0.
std::string ZeroDenominator(const calc::Progress& p) {
    std::string sentence = Denominator() + " = 2 × " + Integer(p.rotorSpeed.rounded) + " × " +
                           Integer(p[Reactance]) + " равен нулю";
    if (p.rotorSpeed.rounded == 0 && p[Frequency] != 0)
        sentence += ": угловая скорость ротора ω = " + SpeedFormula(p) + " = " +
                    Decimal(p.rotorSpeed.quotient) + " после округления равна 0";
    if (p[StatorVoltage] == 0)
        sentence += "; числитель 3 × 0² тоже равен нулю" + std::string(kZeroByZero);
    return sentence;
}

} // namespace

std::string FailureSentence(const calc::Progress& p, std::string_view caption) {
    const std::string box = "«" + std::string(caption) + "»";
    const std::string check = " — проверьте поле " + box + ".";
    const std::string outOfRange = " не помещается " + Range() + check;
    const std::string speed = Integer(p.rotorSpeed.rounded);
    switch (p.step) {
    case calc::Step::ReadInput:
        return "Число в поле " + box + " по модулю больше " + LargestNumber() +
               ", наибольшего числа, с которым ведётся расчёт.";
    case calc::Step::RoundInput:
        return "Значение в поле " + box + " после округления равно " +
               RoundedRead(p.read[static_cast<std::size_t>(p.input)]) + " и не помещается " +
               Range() + ".";
    case calc::Step::SpeedQuotient:
        return "Угловая скорость ротора " + SpeedFormula(p) + " не определена: значение в поле " +
               box + RoundedToZero(p, PolePairs) + " после округления равно 0" +
               std::string(p[Frequency] == 0 ? kZeroByZero : "") + ".";
    case calc::Step::RoundSpeed:
        return "Угловая скорость ротора " + SpeedFormula(p) + " = " +
               Decimal(p.rotorSpeed.quotient) + outOfRange;
    case calc::Step::DoubleSpeed:
        return "Удвоенная угловая скорость ротора 2 × " + speed + " = " +
               Integer(p.motorTorque.product) + outOfRange;
    case calc::Step::Denominator:
        return Denominator() + " = " + Integer(p.motorTorque.doubledSpeed) + " × " +
               Integer(p[Reactance]) + " = " + Integer(p.motorTorque.product) + outOfRange;
    case calc::Step::TorqueQuotient:
        return ZeroDenominator(p) + check;
    case calc::Step::RoundTorque:
        return "Момент двигателя 3 × " + Integer(p[StatorVoltage]) + "² ÷ " +
               Integer(p.motorTorque.denominator) + " = " + Decimal(p.motorTorque.quotient) +
               outOfRange;
    case calc::Step::RoundLoad:
        return "Момент статической нагрузки " + Integer(p[MaxPower]) + " ÷ " + speed + " = " +
               Decimal(p.loadTorque.quotient) + outOfRange;
    }
    return {};
}

} // namespace words
