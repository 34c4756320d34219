// What a screen reader reads from the labels that show data: the shown text
// as the name and the label's place as the description, after a load, a day
// step and a totals view alike.
#include "day_steps.h"
#include "ledger_on_disk.h"
#include "totals_fixture.h"

#include <QAccessible>

namespace {

class SpokenTextTest : public TotalsTest {
protected:
    // Compares each label's accessible name with its caption at the time of the call, so it can be
    // repeated after any change of view. The trace text tells which call failed.
    void ExpectDataSpoken(const char* when)
    {
        SCOPED_TRACE(when);
        std::vector<std::pair<CaptionLabel*, QString>> labels {
            { LabelNamed(*form, "Label4"), QStringLiteral("合計金額") },
            { LabelNamed(*form, "Label7"), QStringLiteral("目標") },
        };
        // The row count is read anew on each call, because a totals view can show another number
        // of rows than a day.
        for (int r = 1; r <= form->shown.RowCount; ++r) {
            labels.emplace_back(RowLabel(*form, r), QStringLiteral("%1行目の項目").arg(r));
        }
        for (const auto& [label, place] : labels) {
            SCOPED_TRACE(place.toStdString());
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
            // Asserted because the next lines call through the pointer; this leaves the helper,
            // not the test that called it.
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->text(QAccessible::Name), label->caption());
            EXPECT_EQ(face->text(QAccessible::Description), place);
        }
    }
};

TEST_F(SpokenTextTest, LabelsSpeakTheirDataAndTellTheirPlace)
{
    Ledger stored;
    stored.LedgerName = "読み上げ";
    stored.StartRows = 5;
    stored.ClosingDay = 20;
    stored.CurrencyText = "円";
    stored.ItemList = { "食費", "光熱費" };
    stored.DefaultItem[2] = 2;
    // The goal is there to give Label7 a caption; with an empty one, name and caption would agree
    // without proving anything.
    stored.TargetPeriod = GoalPerMonth;
    stored.TargetItem = 0;
    stored.TargetAmount = 5000;
    stored.EntryItem[5][12][1] = 1;
    stored.EntryAmount[5][12][1] = 1200;
    stored.EntryItem[5][13][1] = 1;
    stored.EntryAmount[5][13][1] = 800;
    stored.EntryItem[5][20][1] = 2;
    stored.EntryAmount[5][20][1] = 300;
    // The ledger goes through files and LoadLedger, so the labels are filled the way a load fills
    // them. LoadName has to be set before the load.
    ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), stored));
    form->openLedger.LoadName = stored.LedgerName;
    ASSERT_TRUE(form->LoadLedger()) << (boxes.shown.empty() ? "" : boxes.shown.back().text.toStdString());
    ShowDay(5, 12);
    ASSERT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    ASSERT_EQ(Total(), QStringLiteral("1200"));
    ASSERT_FALSE(LabelNamed(*form, "Label7")->caption().isEmpty());
    ExpectDataSpoken("loaded");

    Click(Arrow(*form, DateArrow::DayForward));
    ASSERT_EQ(Total(), QStringLiteral("800"));
    ExpectDataSpoken("a day on");

    Choose(MenuAction(*form, "menu2"));
    // 1200 + 800 + 300 = 2300 over the three days. Row 2 now names the second item, so its label
    // has to speak new text under an unchanged place.
    ASSERT_EQ(Total(), QStringLiteral("2300"));
    ASSERT_EQ(RowLabel(*form, 2)->caption(), QStringLiteral("光熱費"));
    ExpectDataSpoken("month totals");
}

} // namespace
