#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace cli {

/// The languages of the command line: Russian, the window's, and English for its usage, help
/// and version; what it says of a calculation is in Russian only, as the window says it.
enum class Language { Russian, English };

/// @brief How to call the program, a few lines.
std::string_view Usage(Language language);

/// @brief The usage, what the program does, how it reads its input and what its exit statuses
/// tell; longestLine is the length in bytes of the longest line of a table it takes.
std::string Help(Language language, std::size_t longestLine);

/// @brief The licence and the warranty, the lines of --version after the copyright.
std::string_view Licence(Language language);

/// @brief Why the arguments are wrong: an option the program does not know.
std::string UnknownOption(std::string_view option, Language language);

/// @brief Why the arguments are wrong: not five values of the motor.
std::string NotFiveValues(std::size_t given, Language language);

/// The heading of a table's column of error headings.
inline constexpr std::string_view kErrorColumn = "Ошибка";

/// Why a line of a table is not a row.
inline constexpr std::string_view kEmptyLine = "пустая";
inline constexpr std::string_view kNotUtf8 = "не в кодировке UTF-8";

/// @brief Why a line of a table is not a row: it is longer than longestLine bytes.
std::string TooLong(std::size_t longestLine);

/// @brief Why a line of a table is not a row: it has count fields where a row has fields.
std::string FieldCount(std::size_t count, std::size_t fields);

/// @brief That a line of a table was skipped, and why.
std::string LineSkipped(std::uint64_t line, std::string_view why);

/// @brief That the input could not be read at that line, and the system's reason.
std::string InputNotRead(std::uint64_t line, std::string_view reason);

/// @brief That the output could not be written, and the system's reason.
std::string OutputNotWritten(std::string_view reason);

/// What a table came to: the rows written, those whose calculation failed, the fields that were
/// not wholly one number and the lines skipped.
struct TableCounts {
    std::uint64_t rows = 0;
    std::uint64_t errors = 0;
    std::uint64_t partialFields = 0;
    std::uint64_t skipped = 0;
};

/// @brief The summary that ends the diagnostics of a table.
std::string TableSummary(const TableCounts& counts);

} // namespace cli
