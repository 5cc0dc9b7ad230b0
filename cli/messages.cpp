/*
 * Holds the wording of the command line and puts it together into texts. Help sets the usage
 * before a longer text of the same language, in which Filled replaces the marks in braces by facts
 * taken from the calculation's constants, the result formulas and the table of exit statuses. The
 * other functions return short messages; those about a table's lines and about reading and writing
 * take no language and are in Russian. Nothing here prints or keeps state, and the one-line
 * messages carry no line end, which is left to the caller.
 */
#include "messages.h"

#include "calc/rounding.h"
#include "exit_status.h"
#include "words/decimal.h"
#include "words/isolated.h"
#include "words/result_formula.h"

#include <utility>

namespace cli {
namespace {

// The usage ends with a line end and the text after it begins with one, so Help shows an empty
// line between them.
constexpr std::string_view kUsageRussian = R"(Использование:
  torvelin-cli F p U X P
  torvelin-cli --table < таблица > результаты
  torvelin-cli --help | --version
)";

constexpr std::string_view kUsageEnglish = R"(Usage:
  torvelin-cli F p U X P
  torvelin-cli --table < table > results
  torvelin-cli --help | --version
)";

// What the help tells after the usage; Filled writes in the facts marked in braces.
constexpr std::string_view kAboutRussian = R"(
Считает асинхронный двигатель так же, как окно Торвелина: по частоте тока F, числу
пар полюсов p, напряжению на обмотке статора U, приведённому индуктивному
сопротивлению X и максимальной мощности P — угловую скорость ротора {rotor speed},
момент двигателя {motor torque} и момент статической нагрузки {load torque},
в 16-битных целых числах (от {lowest} до {highest}).

Каждое значение читается, как поле окна читает свой текст: число, с которого текст
начинается. Десятичная точка — «.», пробелы внутри числа пропускаются: «1 000» — это
1000, «1,5» — это 1, текст без числа — 0. Когда текст — не только число, строка
предупреждения на stderr говорит, как он прочитан.

Один двигатель: ω, M и Mc в одной строке через пробел. При ошибке расчёта выводятся
результаты, полученные до неё, а на stderr — вид ошибки и её объяснение.

--table: строки по пять полей F, p, U, X, P со стандартного ввода; поля разделены
табуляцией или «;» (не пробелом: «1 000» — одно число). Каждая строка выводится через
табуляцию: пять полей, как пришли, ω, M и Mc (пусто, если расчёт до них не дошёл) и
заголовок ошибки («Переполнение.», «Деление на ноль.»; пусто, если ошибки нет).
Первая строка таблицы, в которой ни одно поле не начинается с числа, — заголовок: она
выводится с названиями добавленных столбцов. Строка кончается на \n или \r\n; метка
порядка байтов UTF-8 в начале ввода пропускается. Пустая строка, строка не в UTF-8,
длиннее {longest line} байт или не из пяти полей не выводится: её номер и причина — на
stderr, следующие строки идут дальше. В конце на stderr — итог: сколько строк
выведено, сколько из них с ошибкой расчёта, сколько полей — не только число и
сколько строк пропущено. Память постоянна при любой длине ввода.

Коды выхода:
{exit statuses}
  -h, --help эта справка (по-английски, когда LC_ALL, LC_MESSAGES или LANG — «en…»)
  --version  версия, авторские права и лицензия
)";

// Carries the same seven marks as the Russian text, spelled alike, since Filled looks for both
// with one list. A mark misspelled here would stay in the help, braces included. The mark of the
// exit statuses has a line to itself: the lines put there bring their own last line end, which
// leaves an empty line before the options.
constexpr std::string_view kAboutEnglish = R"(
Calculates an induction motor as Torvelin's window does: from the supply frequency F,
the number of pole pairs p, the stator voltage U, the referred inductive reactance X
and the maximum power P, the rotor's angular speed {rotor speed}, the motor's
torque {motor torque} and the static load torque {load torque}, as 16-bit
integers ({lowest} to {highest}).

Each value is read as a box of the window reads its text: the number the text begins
with. The decimal point is ".", blanks inside a number are skipped: "1 000" is 1000,
"1,5" is 1, a text without a number is 0. When a text is more than a number, a line
on stderr warns what it was read as.

One motor: ω, M and Mc on one line, separated by spaces. When the calculation fails,
the results reached before the error are printed, and on stderr the kind of error and
its explanation (in Russian, as the window gives them).

--table: rows of five fields F, p, U, X, P from standard input, separated by a tab or
by ";" (not by blanks: "1 000" is one number). Each row is written tab-separated: the
five fields as they came, ω, M and Mc (empty where the calculation did not reach
them) and the error's heading («Переполнение.» for overflow, «Деление на ноль.» for
division by zero; empty when none). The table's first row whose fields none begins
with a number is a header: it is written with the names of the added columns. A line
ends with \n or \r\n; a UTF-8 byte order mark at the start is dropped. A line that is
empty, not UTF-8, longer than {longest line} bytes or not of five fields is not written: its
number and why go to stderr, and the next lines go on. Last, a summary on stderr: how
many rows were written, how many of them failed, how many fields were more than a
number, how many lines were skipped. Memory stays the same however long the input.

Exit status:
{exit statuses}
  -h, --help this help (in English when LC_ALL, LC_MESSAGES or LANG is "en...")
  --version  the version, copyright and licence
)";

// What each exit status tells, in Russian and in English.
struct StatusWords {
    // Printed as its number, so the help follows the enum when a value changes.
    ExitStatus code;
    std::string_view russian;
    std::string_view english;
};

// The help lists these in the order they stand here. A status added to the enum needs an entry
// here as well, or the help leaves it out.
constexpr StatusWords kStatusWords[] = {
    {ExitStatus::Success, "расчёт выполнен (ошибки расчёта строк таблицы — в их последнем столбце)",
     "calculated (the errors of a table's rows are in their last column)"},
    {ExitStatus::BadInputOrOutput,
     "в таблице есть пропущенные строки, или ввод не прочитан, или вывод не записан",
     "lines of the table were skipped, or reading or writing failed"},
    {ExitStatus::Usage, "неверные аргументы", "wrong arguments"},
    {ExitStatus::Overflow, "переполнение (один двигатель)", "overflow (one motor)"},
    {ExitStatus::DivisionByZero, "деление на ноль (один двигатель)",
     "division by zero (one motor)"},
};

// The help's lines of exit statuses, "  3  overflow (one motor)", each ending its line.
std::string ExitStatusLines(Language language) {
    std::string lines;
    for (const StatusWords& status : kStatusWords)
        lines += "  " + std::to_string(static_cast<int>(status.code)) + "  " +
                 std::string(language == Language::English ? status.english : status.russian) +
                 "\n";
    return lines;
}

// The text with its facts written in: the results' formulas, the range of the results, the
// longest line of a table and the exit statuses.
std::string Filled(std::string_view text, Language language, std::size_t longestLine) {
    // The marks must match the texts letter for letter. The facts are built on each call, because
    // the statuses depend on the language and the longest line on the caller.
    const std::pair<std::string_view, std::string> facts[] = {
        {"{rotor speed}", words::Formula(calc::Output::RotorSpeed)},
        {"{motor torque}", words::Formula(calc::Output::MotorTorque)},
        {"{load torque}", words::Formula(calc::Output::LoadTorque)},
        {"{lowest}", words::Integer(calc::kLowestInteger)},
        {"{highest}", words::Integer(calc::kHighestInteger)},
        {"{longest line}", std::to_string(longestLine)},
        {"{exit statuses}", ExitStatusLines(language)},
    };
    // Works on a copy, as the texts are constants. Each pass searches from the start again, so it
    // does not matter that an earlier replacement shifted the positions. Only the first place is
    // filled: a mark used twice would keep its second place as it is. A mark not found is passed
    // over without an error.
    std::string filled(text);
    for (const auto& [mark, fact] : facts)
        if (const std::size_t at = filled.find(mark); at != std::string::npos)
            filled.replace(at, mark.size(), fact);
    return filled;
}

} // namespace

// The view points to a constant of the program, so it stays valid after the call.
std::string_view Usage(Language language) {
    return language == Language::English ? kUsageEnglish : kUsageRussian;
}

// Only the part after the usage goes through Filled, so a mark in the usage would be printed as
// written.
std::string Help(Language language, std::size_t longestLine) {
    const bool english = language == Language::English;
    return std::string(Usage(language)) +
           Filled(english ? kAboutEnglish : kAboutRussian, language, longestLine);
}

// The last line has its line end too, so VersionText adds none after it.
std::string_view Licence(Language language) {
    if (language == Language::English)
        return "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n";
    return "Лицензия GPLv3+: GNU GPL версии 3 или более поздней "
           "<https://gnu.org/licenses/gpl.html>.\n"
           "Это свободная программа: её можно изменять и распространять.\n"
           "НИКАКИХ ГАРАНТИЙ нет, насколько это допускает закон.\n";
}

// The option goes through words::Isolated before the quotes are set around it; both languages use
// the same quotes.
std::string UnknownOption(std::string_view option, Language language) {
    const std::string quoted = "«" + words::Isolated(option) + "»";
    return (language == Language::English ? "unknown option " : "неизвестный параметр ") + quoted;
}

// The Russian puts the count after a colon, where no noun has to agree with it: 1 gives «дано: 1»,
// 4 gives «дано: 4».
std::string NotFiveValues(std::size_t given, Language language) {
    const std::string count = std::to_string(given);
    return language == Language::English
               ? "five values of the motor are needed, " + count + " given"
               : "нужны пять значений двигателя, дано: " + count;
}

// A fragment without a capital or a full stop, like FieldCount, kEmptyLine and kNotUtf8, so that
// it can stand in the middle of LineSkipped.
std::string TooLong(std::size_t longestLine) {
    return "длиннее " + std::to_string(longestLine) + " байт";
}

std::string FieldCount(std::size_t count, std::size_t fields) {
    return "полей " + std::to_string(count) + " вместо " + std::to_string(fields);
}

std::string LineSkipped(std::uint64_t line, std::string_view why) {
    return "строка " + std::to_string(line) + ": " + std::string(why) + "; строка пропущена";
}

std::string InputNotRead(std::uint64_t line, std::string_view reason) {
    return "строка " + std::to_string(line) + ": ввод не прочитан: " + std::string(reason);
}

std::string OutputNotWritten(std::string_view reason) {
    return "вывод не записан: " + std::string(reason);
}

// The counts have different units: partialFields counts fields, not rows, so one row with three
// such fields adds three and the number can exceed that of the rows.
std::string TableSummary(const TableCounts& counts) {
    return "строк: " + std::to_string(counts.rows) +
           ", с ошибкой расчёта: " + std::to_string(counts.errors) +
           ", полей не только с числом: " + std::to_string(counts.partialFields) +
           ", пропущено строк: " + std::to_string(counts.skipped);
}

} // namespace cli
