/*
 * Opens the day book with its keeping commands and offers the steps that the keeping tests share.
 * Each opening attaches new commands whose question for a name is answered from a field. Ledgers
 * are written to disk first and reach the window by being loaded, while the byte readers go
 * straight to the files.
 */
#include "keeping_fixture.h"
#include "ledger_on_disk.h"

#include <QAction>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

void KeepingTest::SetUp()
{
    DayBookTest::SetUp();
    OpenWithCommands();
}

void KeepingTest::OpenWithCommands()
{
    Open();
    commands = new KeepingCommands(*form);
    commands->askName = [this](const QString& offered) {
        offeredNames.push_back(offered);
        // Without a prepared answer the offered name is accepted, as if the user just pressed OK.
        return nameAnswer ? nameAnswer : std::optional(offered);
    };
}

void KeepingTest::StoreLedger(const std::string& name, float amount)
{
    Ledger stored;
    stored.LedgerName = name;
    stored.ClosingDay = 20;
    stored.StartRows = 5;
    stored.ItemList = { "食費", "光熱費" };
    stored.EntryItem[5][12][1] = 1;
    stored.EntryAmount[5][12][1] = amount;
    ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), stored));
}

void KeepingTest::LoadStoredLedger(const std::string& name, float amount)
{
    StoreLedger(name, amount);
    form->openLedger.LoadName = name;
    ASSERT_TRUE(form->LoadLedger());
    ShowDay(5, 12);
}

void KeepingTest::Retype(int row, const QString& text)
{
    RowAmount(*form, row)->selectAll();
    TypeInto(row, text);
}

void KeepingTest::FromMenu(QAction* action)
{
    // The menu is not really opened, so its signal is sent by hand; whatever refreshes the items
    // on opening runs before the check below.
    emit MenuNamed(*form, "menu00")->aboutToShow();
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
}

std::vector<QString> KeepingTest::Errors() const
{
    std::vector<QString> texts;
    for (const ShownBox& box : boxes.shown) {
        if (box.title == QStringLiteral("エラー")) {
            texts.push_back(box.text);
        }
    }
    return texts;
}

int KeepingTest::Asked() const
{
    // A box with any buttons other than a lone OK counts as a question.
    return static_cast<int>(std::count_if(
        boxes.shown.begin(), boxes.shown.end(), [](const ShownBox& box) { return box.buttons != Buttons::Ok; }));
}

std::string KeepingTest::Bytes(const QString& fileName) const
{
    std::ifstream in(FilePath(fileName).toStdString(), std::ios::binary);
    // A file that cannot be opened gives an empty string, not a failure.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string KeepingTest::BackupBytes(const std::string& fileName) const
{
    return Bytes(QString::fromStdString(BackupFolderName + "/" + fileName));
}

std::vector<std::string> KeepingTest::BackupFiles() const
{
    std::vector<std::string> names;
    std::error_code error;
    // With the error argument a missing backup folder yields an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(folder.path().toStdString()) / BackupFolderName, error)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}
