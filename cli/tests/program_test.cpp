// torvelin-cli as a user or a script runs it: arguments, environment and standard input in;
// standard output, standard error and the exit status compared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX has the program declare this itself. It stands outside the unnamed namespace, where the
// same declaration would name another variable than the C library's.
extern char** environ;

namespace {

std::string gProgram; // the executable under test, from the command line

namespace fs = std::filesystem;

// What one run left behind. The status stays -1 when the program did not start or was ended by a
// signal; no case expects that value, so such a run fails its case.
struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Takes the bytes as they are, tabs and line ends included, since exact cases compare every one. A
// file that cannot be opened reads as empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The program's locale is what each case sets: any locale variable of the test's own
// environment is left out.
std::vector<std::string> Environment(const std::map<std::string, std::string>& locale) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry(*variable);
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name != "LC_ALL" && name != "LC_MESSAGES" && name != "LANG" && name != "LANGUAGE")
            variables.emplace_back(entry);
    }
    // An empty map leaves the program with none of these four variables, while an empty value
    // still passes one on, as "LC_ALL=". The help cases use both.
    for (const auto& [name, value] : locale)
        variables.push_back(name + "=" + value);
    return variables;
}

// Starts the program without a shell, so that an argument such as "1 000" arrives as one. The
// standard streams are files, not pipes: the child can write more than a pipe holds while the
// parent only waits, and both outputs are read after it has ended.
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input,
                      const std::map<std::string, std::string>& locale) {
    // The process number keeps test programs running at once apart, and the test's name keeps the
    // cases apart. That name holds a slash, as in PrintsAndExitsAsDocumented/example, so the path
    // is more than one folder deep and needs create_directories.
    const fs::path folder =
        fs::temp_directory_path() / ("torvelin-cli-test-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder);
    const fs::path in = folder / "in", out = folder / "out", err = folder / "err";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it. A named one would have to be closed first.
    std::ofstream(in, std::ios::binary) << input;

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv{gProgram};
    argv.insert(argv.end(), args.begin(), args.end());
    // posix_spawn wants arrays of char pointers ended by a null pointer. These point into the
    // strings of argv, which must therefore be complete before they are taken and stay unchanged
    // until the call; env below is used alike.
    std::vector<char*> argvPointers;
    for (std::string& arg : argv)
        argvPointers.push_back(arg.data());
    argvPointers.push_back(nullptr);
    std::vector<std::string> env = Environment(locale);
    std::vector<char*> envPointers;
    for (std::string& variable : env)
        envPointers.push_back(variable.data());
    envPointers.push_back(nullptr);

    ProgramRun run;
    pid_t child = 0;
    // Returns an error number rather than setting errno; 0 means that there is a child to wait
    // for. The path is used as given, without a search in PATH.
    const int spawned = posix_spawn(&child, gProgram.c_str(), &files, nullptr, argvPointers.data(),
                                    envPointers.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned == 0) {
        int wait = 0;
        // Only a normal exit has a status to take. After a signal run.status keeps its -1, and
        // what the program wrote until then is still read.
        if (::waitpid(child, &wait, 0) == child && WIFEXITED(wait))
            run.status = WEXITSTATUS(wait);
        run.out = ReadFile(out);
        run.err = ReadFile(err);
    }
    fs::remove_all(folder);
    return run;
}

enum class Match { Exact, Contains };

// Cases list the fields in order and leave off the last ones that keep their defaults, so a case
// that sets match must also give input and locale. The default locale is Russian, hence the
// Russian texts in cases that name none.
struct ProgramCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
    std::string input = {};
    std::map<std::string, std::string> locale = {{"LANG", "ru_RU.UTF-8"}};
    Match match = Match::Exact; // Contains: each of out and err holds what is given
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProgramCase. Without it a failing case would be shown as the raw bytes of the object.
void PrintTo(const ProgramCase& c, std::ostream* out) {
    *out << c.name;
}

std::string PrintName(const testing::TestParamInfo<ProgramCase>& info) {
    return info.param.name;
}

class ProgramTest : public testing::TestWithParam<ProgramCase> {};

// The checks are EXPECT, not ASSERT, so that a wrong status still lets both outputs be compared
// and one failure shows all three.
TEST_P(ProgramTest, PrintsAndExitsAsDocumented) {
    const ProgramCase& c = GetParam();
    const ProgramRun run = RunProgram(c.args, c.input, c.locale);
    EXPECT_EQ(run.status, c.status);
    if (c.match == Match::Exact) {
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    } else {
        // An empty text is found in every string, so under Contains an empty expectation holds
        // whatever was printed; a case that has to show that a stream stays empty needs Exact.
        EXPECT_NE(run.out.find(c.out), std::string::npos) << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    }
}

const std::string kRange = "не помещается в диапазон от -32768 до 32767";
const std::string kSummaryOfOneGoodRow =
    "torvelin-cli: строк: 1, с ошибкой расчёта: 0, полей не только с числом: 0, пропущено "
    "строк: 0\n";

// By hand, the example is 50 × 6.28 ÷ 1 = 314, then 3 × 370² ÷ (2 × 314 × 4) = 410700 ÷ 2512 =
// 163.49…, printed as 163, and 1000 ÷ 314 = 3.18…, printed as 3. Later steps use the rounded
// speed: 1 × 6.28 ÷ 2 = 3.14 becomes 3, so the denominator is 2 × 3 × 4 = 24. Results reached
// before a fault are still printed, as 314 is before 33284 passes 32767.
INSTANTIATE_TEST_SUITE_P(
    OneMotor, ProgramTest,
    testing::Values(
        ProgramCase{"example", {"50", "1", "370", "4", "1000"}, 0, "314 163 3\n", ""},
        ProgramCase{"grouped_thousands_is_one_number",
                    {"50", "1", "370", "4", "1 000"},
                    0,
                    "314 163 3\n",
                    ""},
        // As a paste from a word processor or a web page brings it: a blank, as to the reading.
        ProgramCase{"no_break_space_after_a_number",
                    {"50\u00A0", "1", "370\u202F", "4", "1000"},
                    0,
                    "314 163 3\n",
                    ""},
        ProgramCase{"no_pole_pairs",
                    {"50", "0", "370", "4", "1000"},
                    4,
                    "",
                    "torvelin-cli: Деление на ноль. Угловая скорость ротора 50 × 6.28 ÷ 0 не "
                    "определена: значение в поле «Число пар полюсов» после округления равно 0.\n"},
        ProgramCase{
            "comma_reads_as_one",
            {"50", "1,5", "370", "4", "1000"},
            0,
            "314 163 3\n",
            "torvelin-cli: Число пар полюсов: Прочитано число 1, «\u2068,5\u2069» не прочитано. "
            "Десятичный разделитель — точка.\n"},
        ProgramCase{
            "comma_rounds_to_no_pole_pairs",
            {"50", "0,4", "370", "4", "1000"},
            4,
            "",
            "torvelin-cli: Число пар полюсов: Прочитано число 0, «\u2068,4\u2069» не прочитано. "
            "Десятичный разделитель — точка.\n"
            "torvelin-cli: Деление на ноль. Угловая скорость ротора 50 × 6.28 ÷ 0 не "
            "определена: значение в поле «Число пар полюсов» после округления равно 0.\n"},
        ProgramCase{
            "no_number_reads_as_zero",
            {"50 Гц", "1", "370", "4", "abc"},
            0,
            "314 163 0\n",
            "torvelin-cli: Частота тока: Прочитано число 50, «\u2068Гц\u2069» не прочитано.\n"
            "torvelin-cli: Максимальная мощность двигаптеля: Числа в начале поля нет, оно "
            "читается как 0: «\u2068abc\u2069» не прочитано.\n"},
        ProgramCase{"denominator_overflows_after_rotor_speed",
                    {"50", "1", "370", "53", "1000"},
                    3,
                    "314\n",
                    "torvelin-cli: Переполнение. Знаменатель момента двигателя 2 × ω × X = 628 × "
                    "53 = 33284 " +
                        kRange +
                        " — проверьте поле «Приведённое индуктивное сопротивление двигателя».\n"},
        ProgramCase{"no_rotor_speed",
                    {"0", "1", "370", "4", "1000"},
                    4,
                    "0\n",
                    "torvelin-cli: Деление на ноль. Знаменатель момента двигателя 2 × ω × X = 2 × "
                    "0 × 4 равен нулю — проверьте поле «Частота тока».\n"},
        ProgramCase{"input_beyond_doubles",
                    {"50", "1", "1e400", "4", "1000"},
                    3,
                    "",
                    "torvelin-cli: Переполнение. Число в поле «Нпряжение на обмотке статора» по "
                    "модулю больше 1.8e308, наибольшего числа, с которым ведётся расчёт.\n"},
        ProgramCase{"input_rounds_out_of_range",
                    {"50", "1", "370", "4", "40000"},
                    3,
                    "",
                    "torvelin-cli: Переполнение. Значение в поле «Максимальная мощность "
                    "двигаптеля» после округления равно 40000 и " +
                        kRange + ".\n"},
        ProgramCase{"torque_quotient_shown_by_its_own_digits",
                    {"1", "2", "2609", "4", "1000"},
                    3,
                    "3\n",
                    "torvelin-cli: Переполнение. Момент двигателя 3 × 2609² ÷ 24 = 850860.12… " +
                        kRange + " — проверьте поле «Нпряжение на обмотке статора».\n"},
        ProgramCase{"negative_values_are_not_options",
                    {"-1", "6", "0", "4", "-32768"},
                    3,
                    "-1 0\n",
                    "torvelin-cli: Переполнение. Момент статической нагрузки -32768 ÷ -1 = 32768 " +
                        kRange + " — проверьте поле «Максимальная мощность двигаптеля».\n"}),
    PrintName);

// Refused arguments exit with 2. A leading dash alone does not make an option: --frequency is
// unknown, while -1 above is a value. With --table and 50 the count told is 2, as --table is
// counted too. LC_ALL goes before LANG, an empty LC_ALL gives way to LC_MESSAGES, and with none of
// them set the language is Russian. Help is matched in part, the version text whole.
INSTANTIATE_TEST_SUITE_P(
    Usage, ProgramTest,
    testing::Values(
        ProgramCase{"no_arguments",
                    {},
                    2,
                    "",
                    "нужны пять значений двигателя, дано: 0"
                    "\nИспользование:\n",
                    "",
                    {{"LANG", "ru_RU.UTF-8"}},
                    Match::Contains},
        ProgramCase{"four_values",
                    {"50", "1", "370", "4"},
                    2,
                    "",
                    "five values of the motor are needed, 4 given\nUsage:\n",
                    "",
                    {{"LC_ALL", "en_US.UTF-8"}},
                    Match::Contains},
        ProgramCase{
            "unknown_option",
            {"--frequency"},
            2,
            "",
            "torvelin-cli: неизвестный параметр «\u2068--frequency\u2069»\nИспользование:\n",
            "",
            {{"LANG", "ru_RU.UTF-8"}},
            Match::Contains},
        ProgramCase{"table_takes_no_values",
                    {"--table", "50"},
                    2,
                    "",
                    "дано: 2",
                    "",
                    {{"LANG", "ru_RU.UTF-8"}},
                    Match::Contains},
        ProgramCase{"help_in_russian",
                    {"--help"},
                    0,
                    "Коды выхода:\n  0  расчёт выполнен",
                    "",
                    "",
                    {{"LANG", "ru_RU.UTF-8"}},
                    Match::Contains},
        ProgramCase{"help_in_english",
                    {"--help"},
                    0,
                    "Exit status:\n  0  calculated",
                    "",
                    "",
                    {{"LANG", "en_GB.UTF-8"}},
                    Match::Contains},
        ProgramCase{"help_follows_lc_all_first",
                    {"--help"},
                    0,
                    "Коды выхода:",
                    "",
                    "",
                    {{"LC_ALL", "ru_RU.UTF-8"}, {"LANG", "en_US.UTF-8"}},
                    Match::Contains},
        ProgramCase{"help_skips_empty_lc_all",
                    {"--help"},
                    0,
                    "Exit status:",
                    "",
                    "",
                    {{"LC_ALL", ""}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "ru_RU.UTF-8"}},
                    Match::Contains},
        ProgramCase{"short_help", {"-h"}, 0, "Коды выхода:", "", "", {}, Match::Contains},
        ProgramCase{"help_without_locale_in_russian",
                    {"--help"},
                    0,
                    "Коды выхода:",
                    "",
                    "",
                    {},
                    Match::Contains},
        // As GNU programs print it: the copyright, the licence and that there is no warranty.
        ProgramCase{"version_in_russian",
                    {"--version"},
                    0,
                    "torvelin-cli " TORVELIN_VERSION "\nCopyright (C) 2026 Torvelin developers\n"
                    "Лицензия GPLv3+: GNU GPL версии 3 или более поздней "
                    "<https://gnu.org/licenses/gpl.html>.\n"
                    "Это свободная программа: её можно изменять и распространять.\n"
                    "НИКАКИХ ГАРАНТИЙ нет, насколько это допускает закон.\n",
                    ""},
        ProgramCase{"version_in_english",
                    {"--version"},
                    0,
                    "torvelin-cli " TORVELIN_VERSION "\nCopyright (C) 2026 Torvelin developers\n"
                    "License GPLv3+: GNU GPL version 3 or later "
                    "<https://gnu.org/licenses/gpl.html>.\n"
                    "This is free software: you are free to change and redistribute it.\n"
                    "There is NO WARRANTY, to the extent permitted by law.\n",
                    "",
                    "",
                    {{"LANG", "en_GB.UTF-8"}}}),
    PrintName);

// 600 << 10 is 614400 zeros, then 50: the field still reads as 50, so its row has the results of
// the plain example. With the other fields the line is 614415 bytes, under the limit of 1048576.
const std::string kLongField = std::string(600 << 10, '0') + "50";
// 2 << 20 is 2097152 digits, twice the limit. The line has five fields like a good row, so its
// length is the one reason to skip it.
const std::string kHugeLine = std::string(2 << 20, '1') + ";1;370;4;1000\n";

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramTest,
    testing::Values(
        ProgramCase{"mixed",
                    {"--table"},
                    1,
                    "F\tp\tU\tX\tP\tУгловая скорость ротора\tМомент двигателя\tМомент статической "
                    "нагрузки\tОшибка\n"
                    "50\t1\t370\t4\t1000\t314\t163\t3\t\n"
                    "50\t0\t370\t4\t1000\t\t\t\tДеление на ноль.\n"
                    "50\t1\t370\t53\t1000\t314\t\t\tПереполнение.\n"
                    "50\t1,5\t370\t4\t1 000\t314\t163\t3\t\n"
                    "100\t2\t370\t4\t1000\t314\t163\t3\t\n",
                    "torvelin-cli: строка 5: полей 4 вместо 5; строка пропущена\n"
                    "torvelin-cli: строка 6: полей 6 вместо 5; строка пропущена\n"
                    "torvelin-cli: строка 7: не в кодировке UTF-8; строка пропущена\n"
                    "torvelin-cli: строка 8: пустая; строка пропущена\n"
                    "torvelin-cli: строка 9: длиннее 1048576 байт; строка пропущена\n"
                    "torvelin-cli: строк: 5, с ошибкой расчёта: 2, полей не только с числом: 1, "
                    "пропущено строк: 5\n",
                    "F;p;U;X;P\n"
                    "50;1;370;4;1000\n"
                    "50\t0\t370\t4\t1000\r\n"
                    "50;1;370;53;1000\n"
                    "50;1;370;4\n"
                    "50;1;370;4;1000;7\n"
                    "5\xFF"
                    "0;1;370;4;1000\n"
                    "\n" +
                        kHugeLine +
                        "50;1,5;370;4;1 000\r\n"
                        "100\t2;370\t4;1000"},
        ProgramCase{"no_break_spaces_are_blanks",
                    {"--table"},
                    0,
                    "50\u00A0\t1\t370\u202F\t4\t1\u00A0000\t314\t163\t3\t\n",
                    kSummaryOfOneGoodRow,
                    "50\u00A0;1;370\u202F;4;1\u00A0000\n"},
        ProgramCase{"header_only_before_the_first_row",
                    {"--table"},
                    0,
                    "50\t1\t370\t4\t1000\t314\t163\t3\t\n"
                    "F\tp\tU\tX\tP\t\t\t\tПереполнение.\n",
                    "torvelin-cli: строк: 2, с ошибкой расчёта: 1, полей не только с числом: 5, "
                    "пропущено строк: 0\n",
                    "50;1;370;4;1000\nF;p;U;X;P\n"},
        // Longer than the output's block, shorter than the limit: written whole.
        ProgramCase{"long_field_within_the_limit",
                    {"--table"},
                    0,
                    kLongField + "\t1\t370\t4\t1000\t314\t163\t3\t\n",
                    kSummaryOfOneGoodRow,
                    kLongField + ";1;370;4;1000\n"},
        ProgramCase{"byte_order_mark_dropped",
                    {"--table"},
                    0,
                    "50\t1\t370\t4\t1000\t314\t163\t3\t\n",
                    kSummaryOfOneGoodRow,
                    "\xEF\xBB\xBF"
                    "50;1;370;4;1000\r\n"},
        ProgramCase{"empty_input",
                    {"--table"},
                    0,
                    "",
                    "torvelin-cli: строк: 0, с ошибкой расчёта: 0, полей не только с числом: 0, "
                    "пропущено строк: 0\n"}),
    PrintName);

} // namespace

int main(int argc, char** argv) {
    // Takes GoogleTest's own options out of argv and lowers argc, so it must come before the count
    // is checked: given --gtest_filter and the path, two arguments remain.
    testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH-TO-TORVELIN-CLI\n", argv[0]);
        // Not 1, which RUN_ALL_TESTS returns for failed tests, so a missing path can be told from
        // a failing case.
        return 2;
    }
    gProgram = argv[1];
    return RUN_ALL_TESTS();
}
