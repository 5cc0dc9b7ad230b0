#include "failure_text.h"

#include <cmath>
#include <cstdint>

namespace {

const QString kRange = QStringLiteral("в диапазон от -32768 до 32767");

QString Integer(std::int32_t value) {
    return QString::number(value);
}

// A quotient to two decimals, with '.' as the boxes read it; "≈" where that is not exact.
QString Approximately(double value) {
    QString digits = QString::number(value, 'f', 2);
    while (digits.endsWith(QLatin1Char('0')))
        digits.chop(1);
    if (digits.endsWith(QLatin1Char('.')))
        digits.chop(1);
    return (digits.toDouble() == value ? QStringLiteral("= ") : QStringLiteral("≈ ")) + digits;
}

// The operands of a product or quotient stay on one line with their sign.
QString KeptTogether(QString sentence) {
    for (const char16_t* sign : {u"×", u"÷"}) {
        const QString glued = QChar(0x00A0) + QString::fromUtf16(sign) + QChar(0x00A0);
        sentence.replace(QLatin1Char(' ') + QString::fromUtf16(sign) + QLatin1Char(' '), glued);
    }
    return sentence;
}

QString Sentence(const calc::Progress& progress, const QString& caption) {
    using enum calc::Input;
    const calc::Progress& p = progress;
    const QString box = QStringLiteral("«%1»").arg(caption);
    const QString check = QStringLiteral(" — проверьте поле %1.").arg(box);
    const QString frequency = Integer(p[Frequency]);
    const QString polePairs = Integer(p[PolePairs]);
    const QString speed = Integer(p.rotorSpeed.rounded);
    switch (p.step) {
    case calc::Step::ReadInput:
        return QStringLiteral("Число в поле %1 по модулю больше 1.8e308, наибольшего числа, с "
                              "которым ведётся расчёт.")
            .arg(box);
    case calc::Step::RoundInput:
        return QStringLiteral("Значение в поле %1 после округления равно %2 и не помещается %3.")
            .arg(box,
                 QString::number(std::rint(p.read[static_cast<std::size_t>(p.input)]), 'g', 17),
                 kRange);
    case calc::Step::SpeedQuotient:
        return QStringLiteral("Угловая скорость ротора %1 × 6.28 ÷ %2 не определена: значение в "
                              "поле %3 после округления равно 0.")
            .arg(frequency, polePairs, box);
    case calc::Step::RoundSpeed:
        return QStringLiteral("Угловая скорость ротора %1 × 6.28 ÷ %2 %3 не помещается %4")
                   .arg(frequency, polePairs, Approximately(p.rotorSpeed.quotient), kRange) +
               check;
    case calc::Step::DoubleSpeed:
        return QStringLiteral("Удвоенная угловая скорость ротора 2 × %1 = %2 не помещается %3")
                   .arg(speed, Integer(p.motorTorque.product), kRange) +
               check;
    case calc::Step::Denominator:
        return QStringLiteral("Знаменатель момента двигателя 2 × ω × X = %1 × %2 = %3 не "
                              "помещается %4")
                   .arg(Integer(p.motorTorque.doubledSpeed), Integer(p[Reactance]),
                        Integer(p.motorTorque.product), kRange) +
               check;
    case calc::Step::TorqueQuotient:
        return QStringLiteral("Знаменатель момента двигателя 2 × ω × X = 2 × %1 × %2 равен нулю")
                   .arg(speed, Integer(p[Reactance])) +
               check;
    case calc::Step::RoundTorque:
        return QStringLiteral("Момент двигателя 3 × %1² ÷ %2 %3 не помещается %4")
                   .arg(Integer(p[StatorVoltage]), QString::number(p.motorTorque.denominator),
                        Approximately(p.motorTorque.quotient), kRange) +
               check;
    case calc::Step::RoundLoad:
        return QStringLiteral("Момент статической нагрузки %1 ÷ %2 %3 не помещается %4")
                   .arg(Integer(p[MaxPower]), speed, Approximately(p.loadTorque.quotient), kRange) +
               check;
    }
    return {};
}

} // namespace

QString FailureText(const calc::Progress& progress, const QString& caption) {
    return KeptTogether(Sentence(progress, caption));
}
