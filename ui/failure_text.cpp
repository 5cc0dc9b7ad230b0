/*
 * Turns the progress of a failed calculation into one Russian sentence that tells which step
 * failed, with which numbers, and which box to look at. FailureText has Sentence pick the wording
 * by the step and fill it with values the calculation left in Progress, so those must be set by
 * the time the step is reported. The helpers write out the speed formula and tell how a zero came
 * about.
 */
#include "failure_text.h"

#include "formula_text.h"

#include <cmath>
#include <cstdint>

namespace {

using enum calc::Input;

const QString kRange = QStringLiteral("в диапазон от -32768 до 32767");
// Begins with a comma because it is appended to a clause that has already named the zero
// denominator.
const QString kZeroByZero = QStringLiteral(", а 0 ÷ 0 считается переполнением");

// How an input came to be 0: the number read when it was not 0 already.
QString RoundedToZero(const calc::Progress& p, calc::Input input) {
    // The text carries its own leading space, so it can follow the box's name directly: a read 0.4
    // is quoted there, while a read 0 adds nothing.
    const double read = p.read[static_cast<std::size_t>(input)];
    return read == 0.0 ? QString() : QLatin1Char(' ') + Decimal(read);
}

QString SpeedFormula(const calc::Progress& p) {
    return Integer(p[Frequency]) + QStringLiteral(" × 6.28 ÷ ") + Integer(p[PolePairs]);
}

// The zero denominator 2 × ω × X, and how its factors came to be 0.
QString ZeroDenominator(const calc::Progress& p) {
    QString sentence = QStringLiteral("Знаменатель момента двигателя 2 × ω × X = 2 × ") +
                       Integer(p.rotorSpeed.rounded) + QStringLiteral(" × ") +
                       Integer(p[Reactance]) + QStringLiteral(" равен нулю");
    // Only a speed lost in rounding needs explaining: frequency 1 with 20 pole pairs gives 6.28 ÷
    // 20 = 0.314, which rounds to 0. With frequency 0 the clause is left out.
    if (p.rotorSpeed.rounded == 0 && p[Frequency] != 0)
        sentence += QStringLiteral(": угловая скорость ротора ω = ") + SpeedFormula(p) +
                    QStringLiteral(" = ") + Decimal(p.rotorSpeed.quotient) +
                    QStringLiteral(" после округления равна 0");
    if (p[StatorVoltage] == 0)
        sentence += QStringLiteral("; числитель 3 × 0² тоже равен нулю") + kZeroByZero;
    return sentence;
}

QString Sentence(const calc::Progress& p, const QString& caption) {
    const QString box = QStringLiteral("«") + caption + QStringLiteral("»");
    // Ends with the full stop, as does outOfRange, which includes it; a case that uses neither
    // adds its own.
    const QString check = QStringLiteral(" — проверьте поле ") + box + QLatin1Char('.');
    const QString outOfRange = QStringLiteral(" не помещается ") + kRange + check;
    const QString speed = Integer(p.rotorSpeed.rounded);
    switch (p.step) {
    case calc::Step::ReadInput:
        return QStringLiteral("Число в поле ") + box +
               QStringLiteral(" по модулю больше 1.8e308, наибольшего числа, с которым ведётся "
                              "расчёт.");
    case calc::Step::RoundInput:
        // The rounded value stays a double, as it may be too large for an integer type: 32767.6 is
        // shown as 32768, 1e20 as 1e+20.
        return QStringLiteral("Значение в поле ") + box +
               QStringLiteral(" после округления равно ") +
               QString::number(std::rint(p.read[static_cast<std::size_t>(p.input)]), 'g', 17) +
               QStringLiteral(" и не помещается ") + kRange + QLatin1Char('.');
    case calc::Step::SpeedQuotient:
        return QStringLiteral("Угловая скорость ротора ") + SpeedFormula(p) +
               QStringLiteral(" не определена: значение в поле ") + box +
               RoundedToZero(p, PolePairs) + QStringLiteral(" после округления равно 0") +
               (p[Frequency] == 0 ? kZeroByZero : QString()) + QLatin1Char('.');
    case calc::Step::RoundSpeed:
        return QStringLiteral("Угловая скорость ротора ") + SpeedFormula(p) +
               QStringLiteral(" = ") + Decimal(p.rotorSpeed.quotient) + outOfRange;
    // The product field serves two steps: here it is the doubled speed, such as 2 × 20000 = 40000,
    // and in the next case the whole denominator.
    case calc::Step::DoubleSpeed:
        return QStringLiteral("Удвоенная угловая скорость ротора 2 × ") + speed +
               QStringLiteral(" = ") + Integer(p.motorTorque.product) + outOfRange;
    case calc::Step::Denominator:
        return QStringLiteral("Знаменатель момента двигателя 2 × ω × X = ") +
               Integer(p.motorTorque.doubledSpeed) + QStringLiteral(" × ") + Integer(p[Reactance]) +
               QStringLiteral(" = ") + Integer(p.motorTorque.product) + outOfRange;
    case calc::Step::TorqueQuotient:
        return ZeroDenominator(p) + check;
    case calc::Step::RoundTorque:
        return QStringLiteral("Момент двигателя 3 × ") + Integer(p[StatorVoltage]) +
               QStringLiteral("² ÷ ") + Integer(p.motorTorque.denominator) + QStringLiteral(" = ") +
               Decimal(p.motorTorque.quotient) + outOfRange;
    case calc::Step::RoundLoad:
        return QStringLiteral("Момент статической нагрузки ") + Integer(p[MaxPower]) +
               QStringLiteral(" ÷ ") + speed + QStringLiteral(" = ") +
               Decimal(p.loadTorque.quotient) + outOfRange;
    }
    // Reached only by a step that has no case above, which gives an empty text.
    return {};
}

} // namespace

QString FailureText(const calc::Progress& progress, const QString& caption) {
    return KeptTogether(Sentence(progress, caption));
}
