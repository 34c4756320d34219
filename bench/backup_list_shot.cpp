// Shows the list of kept versions beside the day book of a small sample
// ledger, with each version's days with entries, last entry and year's
// total, as the picture in docs/ shows it. Closes by itself after the given
// seconds (default 10).
#include "backup_rule.h"
#include "full_ledger.h"
#include "keeping_commands.h"
#include "ledger_save.h"
#include "sample_program.h"

#include <QApplication>
#include <QTimer>
#include <filesystem>

namespace {

struct Version {
    LocalTime savedAt;
    int days; // of entries, from 1 January on, 1,200 each
};

// Versions of the sample ledger in its backup folder, each a little longer.
void KeepVersions(const Ledger& sample, const std::filesystem::path& folder)
{
    const std::filesystem::path backups = folder / BackupFolderName;
    std::filesystem::create_directory(backups);
    for (const Version& v : { Version { { 2025, 5, 12, 19, 30, 2 }, 132 }, Version { { 2025, 5, 12, 8, 30, 15 }, 131 },
             Version { { 2025, 5, 11, 22, 5, 41 }, 130 }, Version { { 2025, 5, 10, 21, 30, 12 }, 128 } }) {
        Ledger version = sample;
        version.LedgerName = BackupBaseName({ sample.LedgerName, v.savedAt });
        for (int day = 0, m = 1, d = 1; day < v.days; ++day) {
            version.EntryItem[m][d][1] = 1;
            version.EntryAmount[m][d][1] = 1200;
            if (++d > DaysOfMonth[m]) {
                d = 1;
                ++m;
            }
        }
        (void)SaveLedgerFiles(version, backups, BothFiles);
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SampleProgram sample(5, 12);
    Form1& form = sample.program.window;
    LoadSampleSettings(form);
    sample.ledger.LedgerName = "家計2025";
    sample.ledger.CurrencyText = "円";
    sample.program.window.openLedger.LedgerOpen = true;
    KeepVersions(sample.ledger, std::filesystem::path(sample.folder.path().toStdString()));
    form.setWindowTitle(QStringLiteral("もくれん帳　[家計2025]"));
    form.move(10, 10);
    form.show();

    QTimer::singleShot(1000, &form, [&sample] { sample.program.keeping.restoreAction->trigger(); });

    return RunForSeconds(argc, argv);
}
