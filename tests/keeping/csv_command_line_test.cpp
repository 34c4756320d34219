/*
 * Tests the CSV export from the command line, first inside the test and then as a program of its
 * own. SetUp writes the fixture ledger to a temporary folder, Run hands the arguments to
 * RunCsvExport with string streams in place of the standard ones, and Expected gives the text that
 * ExportCsv makes from the same ledger in memory. Failures must give status 1, a message on the
 * error stream and nothing on the output. The last test starts the built program without any
 * display settings.
 */
#include "csv_command_line.h"
#include "csv_fixture.h"
#include "ledger_on_disk.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Read in binary so that the line ends are compared as they were written. A file that is not there
// gives an empty string.
std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

class CsvCommandLineTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path().toStdString();
        Ledger stored = FixtureLedger();
        // Expected() sets the same value; the two ledgers must stay alike or every comparison
        // fails.
        stored.LeapYear = 1;
        ASSERT_TRUE(WriteLedgerFiles(folder, stored));
    }
    int Run(const std::vector<std::string>& args)
    {
        // Emptied before each run, so that a second call in one test is not judged by the text of
        // the first.
        out.str({});
        err.str({});
        // 2024 stands in for the current year, which is why the cases without --year expect 2024.
        return RunCsvExport(args, folder, 2024, out, err);
    }
    std::string Expected(const CsvChoice& choice) const
    {
        // Built in memory and not read from the folder, so that anything lost in writing or
        // reading the files shows up as a difference.
        Ledger read = FixtureLedger();
        read.LeapYear = 1;
        return ExportCsv(read, choice, "家計.csv").value();
    }

    QTemporaryDir dir;
    std::filesystem::path folder;
    std::ostringstream out;
    std::ostringstream err;
};

struct ExportCase {
    const char* name;
    std::vector<std::string> args;
    CsvChoice choice;
};

class CsvCommandLineExportTest : public CsvCommandLineTest, public testing::WithParamInterface<ExportCase> { };

// The ledger read from its files gives the same CSV as the ledger that was
// saved; status 0, nothing on standard error.
TEST_P(CsvCommandLineExportTest, WritesTheLedgerToStandardOutput)
{
    EXPECT_EQ(Run(GetParam().args), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(out.str(), Expected(GetParam().choice));
}

// Qt's own options are passed over wherever they stand, and those that take a value take the next
// argument along: "-platform" swallows "offscreen", "-reverse" stands alone and "--style=Fusion"
// carries its value with it. Utf8Named expects the same choice as ThisYear, so naming utf-8 equals
// giving no encoding.
INSTANTIATE_TEST_SUITE_P(Options, CsvCommandLineExportTest,
    testing::Values(ExportCase { "ThisYear", { "--export-csv", "家計" }, { 2024 } },
        ExportCase { "Year", { "--export-csv", "家計", "--year", "2025" }, { 2025 } },
        ExportCase { "Cp932", { "--encoding", "cp932", "--export-csv", "家計" }, { 2024, CsvEncoding::Cp932 } },
        ExportCase { "Utf8Named", { "--export-csv", "家計", "--encoding", "utf-8" }, { 2024 } },
        ExportCase { "QtOptionsFirst", { "-platform", "offscreen", "--export-csv", "家計", "-reverse" }, { 2024 } },
        ExportCase { "QtOptionsWithTwoDashesAndEquals",
            { "--style=Fusion", "--export-csv", "家計", "--platform", "offscreen", "-qwindowtitle", "帳" }, { 2024 } },
        ExportCase { "ByMonth", { "--export-csv", "家計", "--by-month" },
            { 2024, CsvEncoding::Utf8WithMark, CsvTable::ByMonth } },
        ExportCase { "ByMonthWithBudgets", { "--export-csv", "家計", "--by-month", "--budgets" },
            { 2024, CsvEncoding::Utf8WithMark, CsvTable::ByMonth, true } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CsvCommandLineTest, WritesTheFileNamedWithO)
{
    EXPECT_EQ(Run({ "--export-csv", "家計", "--year", "2026", "-o", "出力.csv" }), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    // The test never changes its own working directory, so finding the file here shows that a
    // relative name after -o is taken from the folder handed to RunCsvExport.
    EXPECT_EQ(Bytes(folder / "出力.csv"), Expected({ 2026 }));
}

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    std::string message; // a part of what standard error says
};

class CsvCommandLineFailureTest : public CsvCommandLineTest, public testing::WithParamInterface<FailureCase> { };

TEST_P(CsvCommandLineFailureTest, SaysWhyAndEndsWithStatusOne)
{
    EXPECT_EQ(Run(GetParam().args), 1);
    EXPECT_NE(err.str().find(GetParam().message), std::string::npos) << err.str();
    // Messages must come out without carriage returns, which would disturb a terminal.
    EXPECT_EQ(err.str().find('\r'), std::string::npos);
    // A caller who redirects the output must not end up with part of a table after a failure.
    EXPECT_EQ(out.str(), "");
}

// A year needs exactly four digits: "02026" is refused although its value is 2026, and so are "26"
// and "0". "-platforms" shows that a Qt option must match as a whole and not by its beginning.
INSTANTIATE_TEST_SUITE_P(Failures, CsvCommandLineFailureTest,
    testing::Values(FailureCase { "NoName", { "--export-csv" }, "値がありません" },
        FailureCase { "NoOptionAtAll", {}, "使い方" },
        FailureCase { "MissingLedger", { "--export-csv", "よその家計" }, "よその家計.ekb" },
        FailureCase { "NameReachingAnotherFolder", { "--export-csv", "../家計" }, "帳簿の名前" },
        FailureCase { "YearNotANumber", { "--export-csv", "家計", "--year", "来年" }, "年「来年」" },
        FailureCase { "YearZero", { "--export-csv", "家計", "--year", "0" }, "年「0」" },
        FailureCase { "YearOfTwoDigits", { "--export-csv", "家計", "--year", "26" }, "年「26」" },
        FailureCase { "YearOfFiveDigits", { "--export-csv", "家計", "--year", "02026" }, "年「02026」" },
        FailureCase { "UnknownEncoding", { "--export-csv", "家計", "--encoding", "sjis" }, "文字コード「sjis」" },
        FailureCase { "UnknownOption", { "--export-csv", "家計", "--pdf" }, "「--pdf」" },
        FailureCase { "BudgetsWithoutTheMonthTable", { "--export-csv", "家計", "--budgets" }, "「--budgets」" },
        FailureCase { "QtOptionWithoutItsValue", { "--export-csv", "家計", "-platform" }, "「-platform」のあとに値" },
        FailureCase { "NotQuiteAQtOption", { "-platforms", "x", "--export-csv", "家計" }, "「-platforms」" },
        FailureCase { "OutputInAMissingFolder", { "--export-csv", "家計", "-o", "ない/出力.csv" }, "出力.csv" }),
    [](const auto& info) { return std::string(info.param.name); });

// The program itself: no display at all, so any window it tried to make
// would end it with an error instead of status 0.
TEST_F(CsvCommandLineTest, ProgramExportsWithoutAWindow)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a test run that sets it to offscreen would otherwise let the
    // program open a window unnoticed.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        environment.remove(QString::fromLatin1(name));
    }
    QProcess program;
    program.setProcessEnvironment(environment);
    // The arguments name no folder, so the program has to find the ledger in its working
    // directory.
    program.setWorkingDirectory(dir.path());
    program.start(QStringLiteral(MOKUREN_PROGRAM),
        { QStringLiteral("--export-csv"), QStringLiteral("家計"), QStringLiteral("--year"), QStringLiteral("2024") });
    // Waits at most 20 seconds. The exit code of a program still running means nothing, so the
    // test stops here if the time runs out.
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), Expected({ 2024 }));

    // The same QProcess is started again and keeps its environment and working directory. Here the
    // Qt option comes before the export option, so the export must be recognised even when it is
    // not the first argument.
    program.start(QStringLiteral(MOKUREN_PROGRAM),
        { QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--export-csv"),
            QStringLiteral("家計"), QStringLiteral("--year"), QStringLiteral("2024") });
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.readAllStandardOutput().toStdString(), Expected({ 2024 }));

    program.start(QStringLiteral(MOKUREN_PROGRAM), { QStringLiteral("--export-csv"), QStringLiteral("無い帳簿") });
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_NE(program.readAllStandardError().toStdString().find("無い帳簿.ekb"), std::string::npos);
}

} // namespace
