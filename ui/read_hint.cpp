#include "read_hint.h"

#include "calc/conversions.h"
#include "formula_text.h"

#include <QByteArray>

#include <string_view>

namespace {

// Enough of what was left unread to recognise it.
constexpr qsizetype kShownRest = 24;

QString Quoted(const QString& rest) {
    const QString shown = rest.size() > kShownRest ? rest.left(kShownRest) + QChar(0x2026) : rest;
    return QStringLiteral("«") + shown + QStringLiteral("»");
}

// Why a text a user meant as a number was not read as one: the marks the boxes do not take.
QString Advice(const QString& rest) {
    if (rest.startsWith(QLatin1Char(',')))
        return QStringLiteral(" Десятичный разделитель — точка.");
    if (rest.startsWith(QChar(0x2212)) || rest.startsWith(QChar(0x2013)))
        return QStringLiteral(" Минус набирается знаком «-».");
    return {};
}

} // namespace

QString ReadHint(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    calc::NumberRead read;
    try {
        read = calc::ReadNumber(std::string_view(utf8.constData(), utf8.size()));
    } catch (const calc::CalculationError&) {
        return {}; // a number beyond any the calculation takes: its error message tells
    }
    if (read.length == 0) {
        const QString rest = text.trimmed();
        if (rest.isEmpty())
            return QStringLiteral("Пустое поле читается как 0.");
        return QStringLiteral("Числа в начале поля нет, оно читается как 0: ") + Quoted(rest) +
               QStringLiteral(" не прочитано.") + Advice(rest);
    }
    const QString rest =
        QString::fromUtf8(utf8.constData() + read.length, utf8.size() - qsizetype(read.length))
            .trimmed();
    if (rest.isEmpty())
        return {};
    return QStringLiteral("Прочитано число ") + Decimal(read.value) + QStringLiteral(", ") +
           Quoted(rest) + QStringLiteral(" не прочитано.") + Advice(rest);
}
