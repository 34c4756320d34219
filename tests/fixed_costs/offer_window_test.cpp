// The window "未確定の固定費" as a user meets it: it opens by itself once a
// loaded ledger is shown and when the date turns, and confirming, changing
// the amount, skipping and "すべて確定" write the day and the record through
// the open ledger. Nothing settled is offered again, after a restart, a
// restore of a kept version or in next year's ledger.
#include "backup_window.h"
#include "control_named.h"
#include "fixed_cost_json.h"
#include "ledger_load.h"
#include "ledger_on_disk.h"
#include "program_fixture.h"
#include "settle.h"
#include "side_members.h"
#include "window_place.h"

#include <QApplication>
#include <QPushButton>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono;

constexpr year_month_day Date(int y, unsigned m, unsigned d)
{
    return year_month_day { year { y }, month { m }, day { d } };
}

// Sets only the day of the rule and leaves its other fields at their defaults, which the tests
// take to mean monthly: the rent of 1 May comes again on 1 June. The start of 1 May 2026 keeps
// earlier months out of the offers.
FixedCost Cost(const char* item, const char* name, double amount, CostKind kind, int onDay)
{
    FixedCost cost;
    cost.item = item;
    cost.name = name;
    cost.amount = amount;
    cost.kind = kind;
    cost.rule.day = onDay;
    cost.start = Date(2026, 5, 1);
    return cost;
}

// On 12 May 2026: the rent of 1 May, the electricity and the phone of today.
const std::vector<FixedCost> Costs { Cost("住居", "家賃", 80000, CostKind::Fixed, 1),
    Cost("光熱費", "電気代", 9000, CostKind::Variable, 12), Cost("通信費", "携帯", 3000, CostKind::Fixed, 12) };

// Runs the whole program on a temporary ledger with a fixed clock. A test usually calls
// StoreLedger, then Load, then works the offer window by clicks. Results are read from three
// places that can differ: the window's lines, the open ledger in memory, and the files, which
// change only on a save.
class OfferWindowTest : public ProgramTest {
protected:
    void SetUp() override
    {
        // Set before the base class's SetUp, so that anything started there already sees 12 May
        // 2026.
        clock.time = { 2026, 5, 12, 9, 30, 0 };
        ProgramTest::SetUp();
    }
    // A ledger another run saved, with the costs and a food entry on 12 May.
    void StoreLedger(const std::string& name, const std::function<void(Ledger&)>& arrange = {})
    {
        Ledger stored;
        stored.LedgerName = name;
        stored.ClosingDay = 20;
        stored.StartRows = 5;
        // Entries refer to these names by position counted from 1, so 光熱費 is item 3 and 通信費 is
        // item 4 in the checks below.
        stored.ItemList = { "食費", "住居", "光熱費", "通信費" };
        // The indices are month, day and row, all counted from 1. This entry takes the first row
        // of 12 May, so the next cost confirmed for that day goes into row 2.
        stored.EntryItem[5][12][1] = 1;
        stored.EntryAmount[5][12][1] = 480;
        FixedCostData data;
        data.templates = Costs;
        ASSERT_TRUE(StoreSideMember(stored, FixedCostsMember, EncodeFixedCosts(data)));
        // Runs after the costs are stored and before the files are written, so a test can fill
        // days or replace the costs. The check is needed because calling an empty std::function
        // throws.
        if (arrange) {
            arrange(stored);
        }
        ASSERT_TRUE(WriteLedgerFiles(folder.path().toStdString(), stored));
    }
    // Loads the ledger as the file list does, and lets the window paint.
    void Load(const std::string& name)
    {
        form->openLedger.LoadName = name;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(form->LoadLedger());
        ShowDay(5, 12);
        // The offers open only once the ledger is on screen, so wait for the form to be exposed
        // and then run the pending events before looking for the window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        QCoreApplication::processEvents();
    }
    // Treats a window that was never created and one that is hidden alike, as null. Fetch it again
    // after a step that may close it.
    OfferWindow* Offers() const
    {
        OfferWindow* window = program->fixedCosts.offers->window;
        return window != nullptr && window->isVisible() ? window : nullptr;
    }
    // The offered lines as "date name item amount".
    std::vector<QString> Lines() const
    {
        std::vector<QString> lines;
        OfferWindow* window = Offers();
        // Without a visible window the loop does not run and the list is empty, so a test can
        // compare lines without checking for the window first.
        for (int row = 0; window != nullptr && row < window->table->rowCount(); ++row) {
            QStringList cells;
            for (int column : { OfferWindow::DateColumn, OfferWindow::NameColumn, OfferWindow::ItemColumn,
                     OfferWindow::AmountColumn }) {
                cells << window->table->item(row, column)->text();
            }
            lines.push_back(cells.join(QLatin1Char(' ')));
        }
        return lines;
    }
    // Rows count from 0 and move up as lines are settled: after row 2 is confirmed, rows 0 and 1
    // keep their places, but settling row 0 turns row 1 into row 0. The window must be open.
    void ClickLine(int row, const char* button)
    {
        QPushButton* pressed = Offers()->LineButton(row, button);
        ASSERT_NE(pressed, nullptr) << button;
        Click(pressed);
    }
    // Reads what the form displays, with rows counted from 1. The stored value is in
    // ledger.EntryAmount, and the tests compare both because a typed amount may not be stored yet.
    QString RowAmount(int row) const
    {
        return ControlNamed<QLineEdit>(*form, QStringLiteral("money(%1)").arg(row))->text();
    }
    // Decodes the record from the open ledger, so it includes settlements that are not saved yet.
    std::vector<SettledOccurrence> Record() const
    {
        const auto data = StoredFixedCosts(ledger);
        // The streamed error is evaluated only when the check fails, so error() is not called on a
        // valid result.
        EXPECT_TRUE(data) << data.error();
        return data ? data->settled : std::vector<SettledOccurrence> {};
    }
    // Reads in binary mode, so that no line ending is converted and two calls can be compared byte
    // for byte.
    std::string Bytes(const std::string& file) const
    {
        std::ifstream in(std::filesystem::path(folder.path().toStdString()) / file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    void Save()
    {
        Click(ControlNamed<QPushButton>(*form, QStringLiteral("Command5")));
    }
};

// Nothing may be visible before the load. Afterwards the three costs appear in order of date, with
// a mark on the variable one, and no message box has interrupted the user.
TEST_F(OfferWindowTest, ALoadOffersWhatIsDueBesideTheWindowWithoutAsking)
{
    StoreLedger("家計2026");
    EXPECT_EQ(Offers(), nullptr);
    Load("家計2026");
    OfferWindow* window = Offers();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("未確定の固定費"));
    EXPECT_EQ(Lines(),
        (std::vector<QString> { QStringLiteral("5月1日 家賃 住居 80000"),
            QStringLiteral("5月12日 電気代 光熱費 9000（変動）"), QStringLiteral("5月12日 携帯 通信費 3000") }));
    // An unshown widget of the same size goes through PlaceBeside as well, which gives the
    // expected position without fixed screen coordinates.
    QWidget beside;
    beside.resize(window->size());
    PlaceBeside(beside, *form);
    EXPECT_EQ(window->pos(), beside.pos());
    EXPECT_TRUE(boxes.shown.empty());
    for (const char* name : { "confirm", "skip", "changeAmount" }) {
        EXPECT_NE(window->LineButton(0, name), nullptr) << name;
    }
    EXPECT_EQ(window->LineButton(0, "changeAmount")->text(), QStringLiteral("金額を変えて確定"));
    EXPECT_EQ(window->confirmAllButton->text(), QStringLiteral("すべて確定"));
}

TEST_F(OfferWindowTest, ConfirmingWritesTheShownDayThroughTheOpenLedgerUntilTheSave)
{
    StoreLedger("家計2026");
    Load("家計2026");
    // Taken before the first change, for comparison after the confirmation.
    const std::string dayFile = Bytes("家計2026.ekb");
    // A typed, not yet stored amount stays and the entry goes beside it.
    ControlNamed<QLineEdit>(*form, QStringLiteral("money(1)"))->setFocus();
    // Typing "0" behind 480 shows 4800 in the row while the ledger still holds 480; the two checks
    // below make sure of that starting point.
    TypeInto(1, QStringLiteral("0"));
    ASSERT_EQ(RowAmount(1), QStringLiteral("4800"));
    ASSERT_EQ(ledger.EntryAmount[5][12][1], 480.0f);

    ClickLine(2, "confirm"); // 携帯
    EXPECT_EQ(ledger.EntryItem[5][12][2], 4);
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 3000.0f);
    // The confirmation must store the typed amount rather than drop it when the day is drawn
    // again, and must not write the cost over that row.
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 4800.0f);
    EXPECT_EQ(RowAmount(2), QStringLiteral("3000"));
    EXPECT_EQ(RowAmount(1), QStringLiteral("4800"));
    EXPECT_TRUE(form->openLedger.DataChanged());
    ASSERT_EQ(Record().size(), 1U);
    EXPECT_EQ(Record()[0].name, "携帯");
    EXPECT_EQ(Record()[0].state, SettledAs::Confirmed);
    EXPECT_EQ(Lines().size(), 2U);
    EXPECT_EQ(Bytes("家計2026.ekb"), dayFile) << "nothing reaches the files before the save";

    // The rent goes into 1 May, which is not the shown day.
    ClickLine(0, "confirm");
    EXPECT_EQ(ledger.EntryAmount[5][1][1], 80000.0f);
    // Row 3 of the shown 12 May stays blank, because the rent belongs to another day.
    EXPECT_EQ(RowAmount(3), QString());
    EXPECT_EQ(Lines(), (std::vector<QString> { QStringLiteral("5月12日 電気代 光熱費 9000（変動）") }));
    EXPECT_TRUE(boxes.shown.empty());
}

// The month view's rows show the month's totals; a confirmation leaves them
// until the user goes back to a day.
TEST_F(OfferWindowTest, ConfirmingLeavesATotalsViewAsItIs)
{
    StoreLedger("家計2026");
    Load("家計2026");
    // Emitted by hand because the test triggers the action directly instead of opening the menu
    // first.
    emit form->totalsMenuOpening();
    MenuAction(*form, "menu2")->trigger();
    const QString totalsRow = RowLabel(*form, 1)->caption();
    // Makes sure the view really changed; otherwise the checks after the confirmation would prove
    // nothing.
    ASSERT_NE(form->shown.ViewMode, DayView);
    ClickLine(2, "confirm"); // 携帯, into 12 May
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 3000.0f);
    EXPECT_EQ(RowLabel(*form, 1)->caption(), totalsRow);
    EXPECT_NE(form->shown.ViewMode, DayView);
}

// A variable cost is not written on the first click: the panel asks for the amount, with the
// template's as default. A fixed cost takes the same path only through "changeAmount".
TEST_F(OfferWindowTest, AVariableCostAndAChangedAmountAreAskedWithTheTemplatesAsDefault)
{
    StoreLedger("家計2026");
    Load("家計2026");
    ClickLine(1, "confirm"); // 電気代 is an estimate
    OfferWindow* window = Offers();
    ASSERT_TRUE(window->askPanel->isVisible());
    EXPECT_EQ(window->askAmount->text(), QStringLiteral("9000"));
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 0.0f) << "nothing is written before the amount is given";
    EXPECT_TRUE(Record().empty());

    // A full-width zero. It has to be read as the number 0 and refused with a message, leaving the
    // record empty.
    window->askAmount->setText(QStringLiteral("０"));
    Click(window->askConfirmButton);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("金額を 0 より大きい数で入れてください。"));
    EXPECT_TRUE(Record().empty());

    // Full-width digits with a thousands comma must be read as 8765. The panel is still usable
    // after the refusal.
    window->askAmount->setText(QStringLiteral("８,７６５"));
    Click(window->askConfirmButton);
    EXPECT_EQ(ledger.EntryItem[5][12][2], 3);
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 8765.0f);
    EXPECT_EQ(RowAmount(2), QStringLiteral("8765"));

    // A "固定" one changed once: the template keeps its amount.
    ClickLine(0, "changeAmount");
    ASSERT_TRUE(window->askPanel->isVisible());
    EXPECT_EQ(window->askAmount->text(), QStringLiteral("80000"));
    window->askAmount->setText(QStringLiteral("82000"));
    // The Return key in the amount field has to confirm just as the button does.
    QTest::keyClick(window->askAmount, Qt::Key_Return);
    EXPECT_EQ(ledger.EntryAmount[5][1][1], 82000.0f);
    // The changed amount belongs to this one occurrence; the next one is offered at 80000 again.
    EXPECT_EQ(StoredFixedCosts(ledger)->templates[0].amount, 80000);
    EXPECT_EQ(Lines(), (std::vector<QString> { QStringLiteral("5月12日 携帯 通信費 3000") }));
}

// Only amounts that are certain can be confirmed together. The estimate stays, and with nothing
// else left the button is disabled until that line is settled by itself.
TEST_F(OfferWindowTest, ConfirmAllTakesTheFixedOnesAndLeavesTheEstimates)
{
    StoreLedger("家計2026");
    Load("家計2026");
    Click(Offers()->confirmAllButton);
    EXPECT_EQ(ledger.EntryAmount[5][1][1], 80000.0f);
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 3000.0f);
    EXPECT_EQ(Record().size(), 2U);
    EXPECT_EQ(Lines(), (std::vector<QString> { QStringLiteral("5月12日 電気代 光熱費 9000（変動）") }));
    EXPECT_FALSE(Offers()->confirmAllButton->isEnabled());

    // Skipping the last one closes the window, and writes nothing.
    ClickLine(0, "skip");
    EXPECT_EQ(Offers(), nullptr);
    EXPECT_EQ(ledger.EntryAmount[5][12][3], 0.0f);
    ASSERT_EQ(Record().size(), 3U);
    // Records are appended in the order of settling, so the skipped line comes third, after the
    // two confirmed ones.
    EXPECT_EQ(Record()[2].state, SettledAs::Skipped);
}

TEST_F(OfferWindowTest, AFullDayIsRefusedNamingTheDayAndStaysOffered)
{
    StoreLedger("家計2026", [](Ledger& stored) {
        // StoreLedger gives a day five rows, so these five entries leave no room for the rent on 1
        // May.
        for (int r = 1; r <= 5; ++r) {
            stored.EntryItem[5][1][r] = 1;
            stored.EntryAmount[5][1][r] = 100;
        }
    });
    Load("家計2026");
    Click(Offers()->confirmAllButton);
    // One refusal means one message, and it must not stop the rest: the phone of 12 May is still
    // written and recorded, while the rent stays in the list without a record.
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("5月1日の行に空きがないため、「家賃」は確定しませんでした。"),
            QStringLiteral("未確定の固定費"), Icon::Exclamation, Buttons::Ok }));
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(ledger.EntryItem[5][1][r], 1);
        EXPECT_EQ(ledger.EntryAmount[5][1][r], 100.0f);
    }
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 3000.0f) << "the other day was written";
    EXPECT_EQ(Lines().front(), QStringLiteral("5月1日 家賃 住居 80000"));
    ASSERT_EQ(Record().size(), 1U);
    EXPECT_EQ(Record()[0].name, "携帯");
}

// The record travels with the ledger file. The saved phone payment stays settled after the
// restart, whereas the skipped rent was discarded on closing and is offered again.
TEST_F(OfferWindowTest, WhatWasSavedSettledIsNotOfferedAfterARestartAndWhatWasDiscardedIs)
{
    StoreLedger("家計2026");
    Load("家計2026");
    ClickLine(2, "confirm"); // 携帯
    Save();
    ClickLine(0, "skip"); // 家賃, never saved
    // The answer is queued before the close, because the question about unsaved changes comes up
    // during it.
    boxes.Reply(Answer::No);
    form->close();

    Open();
    Load("家計2026");
    EXPECT_EQ(Lines(),
        (std::vector<QString> {
            QStringLiteral("5月1日 家賃 住居 80000"), QStringLiteral("5月12日 電気代 光熱費 9000（変動）") }));
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 3000.0f);

    // A saved skip is as settled as a confirmation.
    ClickLine(1, "skip"); // 電気代
    Save();
    Open();
    Load("家計2026");
    EXPECT_EQ(Lines(), (std::vector<QString> { QStringLiteral("5月1日 家賃 住居 80000") }));
    // A skip is kept in the record only; it leaves no entry in the day.
    EXPECT_EQ(ledger.EntryAmount[5][12][3], 0.0f);
}

TEST_F(OfferWindowTest, ARestoredVersionBringsBackItsOwnRecord)
{
    StoreLedger("家計2026");
    Load("家計2026");
    ClickLine(2, "confirm"); // 携帯
    Save(); // keeps the version as another run left it
    // Moves the clock on so that the two saves do not happen at the same moment.
    clock.time.second = 30;
    ClickLine(0, "skip"); // 家賃
    Save(); // keeps the version with 携帯 confirmed
    EXPECT_EQ(Offers()->table->rowCount(), 1);

    // Stands in for opening the menu, which comes before choosing the restore action in real use.
    emit MenuNamed(*form, "menu00")->aboutToShow();
    program->keeping.restoreAction->trigger();
    BackupWindow* backups = program->keeping.backupWindow;
    ASSERT_NE(backups, nullptr);
    backups->list->setCurrentRow(0); // the newest
    boxes.Reply(Answer::Yes);
    Click(backups->restoreButton);
    QCoreApplication::processEvents();
    // The kept version dates from before the skip, so the rent is offered again, while the phone
    // payment is settled in it and stays away together with its entry.
    EXPECT_EQ(Lines(),
        (std::vector<QString> {
            QStringLiteral("5月1日 家賃 住居 80000"), QStringLiteral("5月12日 電気代 光熱費 9000（変動）") }));
    EXPECT_EQ(ledger.EntryAmount[5][12][2], 3000.0f);
}

TEST_F(OfferWindowTest, NextYearsLedgerOffersNothingThisYear)
{
    StoreLedger("家計2027", [](Ledger& stored) {
        FixedCostData data;
        data.templates = Costs;
        // With the starts moved to 1 January 2027, no occurrence is due on 12 May 2026, so the
        // window must not open even though the ledger holds costs.
        for (FixedCost& cost : data.templates) {
            cost.start = Date(2027, 1, 1);
        }
        ASSERT_TRUE(StoreSideMember(stored, FixedCostsMember, EncodeFixedCosts(data)));
    });
    Load("家計2027");
    EXPECT_EQ(Offers(), nullptr);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(OfferWindowTest, TheTurnOfTheDateOffersWhatFallsDueWhileTheProgramRuns)
{
    StoreLedger("家計2026");
    Load("家計2026");
    EXPECT_TRUE(program->fixedCosts.offers->dateTimer->isActive());
    // Confirm and skip together settle the three lines, so whatever appears later must come from
    // the new date.
    Click(Offers()->confirmAllButton);
    ClickLine(0, "skip");
    ASSERT_EQ(Offers(), nullptr);

    clock.time.hour = 23;
    // The handler is called directly, so the test does not wait for the timer. Only the hour has
    // changed here, so no offer may come back.
    program->fixedCosts.offers->DateTimer_Timer();
    EXPECT_EQ(Offers(), nullptr) << "the same day offers nothing new";
    // Twenty seconds into 1 June the rent is due again. The costs of the 12th are not, and those
    // of May remain settled.
    clock.time = { 2026, 6, 1, 0, 0, 20 };
    program->fixedCosts.offers->DateTimer_Timer();
    EXPECT_EQ(Lines(), (std::vector<QString> { QStringLiteral("6月1日 家賃 住居 80000") }));
    EXPECT_TRUE(boxes.shown.empty());
}

} // namespace
