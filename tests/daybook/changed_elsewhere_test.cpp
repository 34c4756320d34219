// A save that finds its file changed by something else since the window read
// or wrote it asks before replacing it.
#include "day_book_fixture.h"

#include "day_file.h"
#include "design.h"
#include "ledger_load.h"
#include "ledger_on_disk.h"

#include <QFile>
#include <fstream>
#include <iterator>

namespace {

// The whole file, read in binary so that no byte is translated. A file that cannot be opened gives
// an empty string.
std::string Bytes(const QString& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Each test loads the ledger first, then may replace its file behind the window's back, and then
// saves with Command5. The boxes shown on the way tell whether the save asked.
class ChangedElsewhereTest : public DayBookTest {
protected:
    // The ledger "家計" as another copy of the program saved it, with 480 on
    // 12 May, loaded into the window.
    void LoadLedger()
    {
        // Written straight to the folder and not through the window, which therefore meets the
        // file only by loading it. The entry indexes are month, day and row.
        Ledger stored;
        stored.LedgerName = "家計";
        stored.ClosingDay = 20;
        stored.ItemList = { "食費", "光熱費" };
        stored.EntryItem[5][12][1] = 1;
        stored.EntryAmount[5][12][1] = 480;
        ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), stored));
        form->openLedger.LoadName = "家計";
        ASSERT_TRUE(form->LoadLedger());
        ShowDay(5, 12);
    }

    // A sync program brings in the household's other entry for the day.
    void ChangeOnDisk()
    {
        Ledger other;
        // Starts from the file as it stands, so the 480 in row 1 survives and the new file differs
        // by the entry added in row 3.
        ASSERT_TRUE(ReadLedgerData(other, folder.path().toStdString(), "家計").has_value());
        other.EntryAmount[5][12][3] = 2500;
        other.EntryItem[5][12][3] = 2;
        other.LedgerName = "家計";
        const std::string bytes = EncodeLedgerData(other, "家計.ekb").value();
        // The unnamed stream closes at the end of this statement, so the bytes are written out
        // before the rename puts them under the ledger's name.
        std::ofstream(FilePath(QStringLiteral("家計.ekb.sync")).toStdString(), std::ios::binary) << bytes;
        ASSERT_TRUE(std::rename(FilePath(QStringLiteral("家計.ekb.sync")).toStdString().c_str(),
                        FilePath(QStringLiteral("家計.ekb")).toStdString().c_str())
            == 0);
        onDisk = bytes;
    }

    void ExpectAsked(const ShownBox& box)
    {
        EXPECT_EQ(box.text, QStringLiteral("ファイルが他で変更されています。上書きしますか？"));
        EXPECT_EQ(box.buttons, Buttons::YesNo);
        EXPECT_EQ(box.icon, Icon::Question);
    }

    // What ChangeOnDisk last wrote, for checking that a refused save left the file alone; empty
    // until then.
    std::string onDisk;
};

TEST_F(ChangedElsewhereTest, AnsweredNoLeavesTheFileAndTheWindowAsTheyAre)
{
    LoadLedger();
    ChangeOnDisk();
    TypeInto(2, QStringLiteral("980"));
    // Set by hand, since typing an amount marks just the data. Both flags must outlive the refused
    // save, or the changes would no longer count as unsaved.
    ledger.SettingsChanged = true;
    boxes.Reply(Answer::No);
    Click(ButtonNamed(*form, "Command5"));
    ASSERT_EQ(boxes.shown.size(), 1u) << "neither saved nor reported as saved";
    ExpectAsked(boxes.shown[0]);
    EXPECT_EQ(Bytes(FilePath(QStringLiteral("家計.ekb"))), onDisk);
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_TRUE(ledger.SettingsChanged);
    EXPECT_EQ(Amount(2), QStringLiteral("980"));
    // The typed amount has reached the ledger in memory even though the file was not written.
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 980.0f);
}

TEST_F(ChangedElsewhereTest, AnsweredYesSavesAndAsksNoMoreUntilTheNextChange)
{
    LoadLedger();
    ChangeOnDisk();
    TypeInto(2, QStringLiteral("980"));
    boxes.Reply(Answer::Yes);
    Click(ButtonNamed(*form, "Command5"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    ExpectAsked(boxes.shown[0]);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("ファイル名「家計」で保存しました"));
    EXPECT_FALSE(ledger.DataChanged);
    Ledger reread;
    ASSERT_TRUE(ReadLedgerData(reread, folder.path().toStdString(), "家計").has_value());
    EXPECT_EQ(reread.EntryAmount[5][12][2], 980.0f);
    // Saving replaces the file as a whole and merges nothing, so the 2500 from the other copy is
    // gone.
    EXPECT_EQ(reread.EntryAmount[5][12][3], 0.0f) << "the user chose the window's entries over the file's";

    // The file is now the window's own: the next save asks nothing.
    TypeInto(2, QStringLiteral("5"));
    // No reply is queued for this save. Two boxes were shown before, so a total of three means
    // that just the report was added.
    Click(ButtonNamed(*form, "Command5"));
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[2].text, QStringLiteral("ファイル名「家計」で保存しました"));
}

// The counterpart to the tests above: without a change on disk the one box shown is the report.
TEST_F(ChangedElsewhereTest, UnchangedFilesAreSavedWithoutAQuestion)
{
    LoadLedger();
    TypeInto(2, QStringLiteral("980"));
    Click(ButtonNamed(*form, "Command5"));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("ファイル名「家計」で保存しました"));
}

} // namespace
