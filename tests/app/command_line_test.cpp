// The command line: --help and --version answer and end, Qt's own options
// start the window as no option does, and anything else is refused with the
// usage and status 1.
#include "command_line.h"
#include "table_rows.h"

#include <QProcess>
#include <QTemporaryDir>
#include <sstream>

namespace {

struct LineCase : NamedRow {
    std::vector<std::string> args;
    std::optional<int> status;
    const char* out; // a part of standard output, "" for none
    const char* err; // a part of standard error, "" for none
};

class CommandLineTest : public testing::TestWithParam<LineCase> { };

TEST_P(CommandLineTest, AnswersOrStartsTheWindow)
{
    const LineCase& c = GetParam();
    const QTemporaryDir folder;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(AnswerCommandLine(c.args, folder.path().toStdString(), FixedClock(5, 12), out, err), c.status);
    if (*c.out == 0) {
        EXPECT_EQ(out.str(), "");
    } else {
        EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
    }
    if (*c.err == 0) {
        EXPECT_EQ(err.str(), "");
    } else {
        EXPECT_NE(err.str().find(c.err), std::string::npos) << err.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommandLineTest,
    testing::Values(LineCase { { "nothing" }, {}, std::nullopt, "", "" },
        LineCase { { "help" }, { "--help" }, 0, "mokuren --export-csv 名前 [--year 西暦]", "" },
        LineCase { { "help_names_version" }, { "--help" }, 0, "mokuren --version", "" },
        LineCase { { "help_names_the_import" }, { "--help" }, 0,
            "mokuren --import-csv ファイル --ledger 名前 [--year 西暦] [--dry-run]", "" },
        LineCase { { "help_among_others" }, { "-platform", "offscreen", "--help", "--pdf" }, 0, "使い方:", "" },
        LineCase { { "version" }, { "--version" }, 0, "もくれん帳 4.04\n", "" },
        LineCase { { "qt_options" }, { "-platform", "offscreen", "--style=Fusion", "-reverse" }, std::nullopt, "", "" },
        LineCase { { "unknown_option" }, { "--pdf" }, 1, "", "「--pdf」は使えない指定です。" },
        LineCase { { "unknown_after_qt_options" }, { "-platform", "offscreen", "-x" }, 1, "", "使い方:" },
        LineCase { { "a_file_name" }, { "家計.ekb" }, 1, "", "「家計.ekb」" },
        LineCase { { "export_of_a_missing_ledger" }, { "--export-csv", "無い帳簿" }, 1, "", "無い帳簿.ekb" },
        LineCase { { "export_year_of_two_digits" }, { "--export-csv", "無い帳簿", "--year", "26" }, 1, "", "年「26」" },
        LineCase { { "import_into_a_missing_ledger" }, { "--import-csv", "明細.csv", "--ledger", "無い帳簿" }, 1, "",
            "無い帳簿.ekb" }),
    RowName());

// The real program, with no display at all: it answers without a window.
TEST(CommandLineProgramTest, AnswersWithoutAWindow)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        environment.remove(QString::fromLatin1(name));
    }
    const struct {
        const char* argument;
        int status;
        const char* shown;
    } runs[] = { { "--help", 0, "使い方:" }, { "--version", 0, "もくれん帳 4.04" }, { "--pdf", 1, "「--pdf」" } };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.argument);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MOKUREN_PROGRAM), { QString::fromUtf8(run.argument) });
        ASSERT_TRUE(program.waitForFinished(20000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), run.status);
        const QString shown
            = QString::fromUtf8(run.status == 0 ? program.readAllStandardOutput() : program.readAllStandardError());
        EXPECT_TRUE(shown.contains(QString::fromUtf8(run.shown))) << shown.toStdString();
    }
}

} // namespace
