// "更新＆ＯＫ" copies the window into the ledger and the day book and closes
// the window; on a first set-up this is where the new ledger comes into
// being, and where its name is checked against every file it will make and
// locked against other windows. "キャンセル" and the close box keep only what
// the window did at once.
#include "form1.h"
#include "form2.h"

#include "design.h"
#include "goal_sentence.h"
#include "ledger_name.h"
#include "numbers.h"
#include "startup_file.h"
#include "write_guard.h"

#include <cmath>

namespace {

// A new ledger is locked from its apply on, before anything is saved, so that
// a second window can neither set up nor open the same name and save over it.
bool LockNewLedger(Form1& main, Form2& window, const std::string& name)
{
    if (main.openLedger.lock.Holds(name)) {
        return true;
    }
    auto lock = LedgerLock::Take(main.workFolder, name);
    if (!lock) {
        window.ShowError(lock.error().Text(QStringLiteral("帳簿「") + Q(name)
            + QStringLiteral("」は別のウィンドウで開かれています。\r\n別の名前を付けてください。")));
        return false;
    }
    main.openLedger.lock = std::move(*lock);
    return true;
}

// A set-up never takes the name of a ledger that is on disk: its first save
// would replace that ledger with an empty year.
bool IsNewLedgerName(const Form1& main, Form2& window, const std::string& name)
{
    if (auto fresh = CheckNewLedgerFiles(main.FolderPath(), name); !fresh) {
        window.ShowError(Q(fresh.error().message));
        return false;
    }
    return true;
}

} // namespace

void Form2::Command1_Click()
{
    if (RefusedInput()) {
        return;
    }
    if (!main.openLedger.LedgerOpen
        && (!IsNewLedgerName(main, *this, S(Text3->text())) || !LockNewLedger(main, *this, S(Text3->text())))) {
        return;
    }
    StoreFields();
    UpdateMainWindow();
    const bool firstSetUp = !main.openLedger.LedgerOpen;
    if (firstSetUp) {
        main.EnableLedgerCommands();
    }
    main.shown.LastItemIndex = static_cast<Byte>(List1->count() - 1);
    close();
    main.FocusFirstAmount();
    main.openLedger.LedgerOpen = true;
    main.openLedger.MarkSettingsChanged();
}

// Each refusal leaves the window as the user left it.
bool Form2::RefusedInput()
{
    auto refuse = [this](const QString& text) {
        ShowError(text);
        return true;
    };
    if (Text3->text().isEmpty()) {
        return refuse(QStringLiteral("ファイル名を入れて下さい"));
    }
    if (const auto name = CheckLedgerName(S(Text3->text())); !name) {
        return refuse(Q(name.error().message));
    }
    // An open ledger's name cannot be changed here; a new one must make its files.
    if (const auto name = CheckNewLedgerName(S(Text3->text())); !main.openLedger.LedgerOpen && !name) {
        return refuse(Q(name.error().message));
    }
    if (Combo1->currentText().isEmpty()) {
        return refuse(QStringLiteral("目標を入れて下さい"));
    }
    if (std::floor(LeadingNumber(S(Text1->text()))) < 0) {
        return refuse(QStringLiteral("スタート時の項目ボックスの数は0から10までにして下さい"));
    }
    if (List1->count() == 0) {
        return refuse(QStringLiteral("項目を1つ以上入れて下さい"));
    }
    return false;
}

void Form2::StoreFields()
{
    // A first set-up keeps the currency the box shows, also when the box was
    // never touched and its rule has not run yet.
    if (!main.openLedger.LedgerOpen) {
        Combo3_Change();
    }
    ledger.StartRows = static_cast<Byte>(std::floor(LeadingNumber(S(Text1->text()))));
    ledger.LeapYear = Check1->isChecked() ? 1 : 0;
    ledger.LedgerName = S(Text3->text());
    ledger.ClosingDay = static_cast<Byte>(RoundHalfEven(LeadingNumber(S(Text5->text()))));
}

void Form2::UpdateMainWindow()
{
    if (!main.openLedger.LedgerOpen) {
        main.EnableItemBox();
    }
    std::vector<std::string> names;
    for (int i = 0; i < List1->count(); ++i) {
        names.push_back(S(List1->item(i)->text()));
    }
    main.SetItemList(names);
    main.ShowItemPrompt();
    ledger.AutoLoad = Check2->isChecked() ? 1 : 0;
    const QPoint at = main.StoredFrameCorner();
    const auto written = WriteStartupFile(main.FolderPath(), ledger.AutoLoad, S(Text3->text()), at.x(), at.y());
    if (!written) {
        main.ShowError(Q(written.error().message));
    }
    main.ShowGoalLine(
        Q(GoalSentence(ledger.TargetPeriod, S(GoalItemWord()), ledger.TargetAmount, ledger.CurrencyText)));
}

// Past the goal list's end (items deleted after the goal was chosen) the
// goal names no item, as it reads when the ledger is next loaded.
QString Form2::GoalItemWord() const
{
    return ledger.TargetItem < Combo2->count() ? Combo2->itemText(ledger.TargetItem) : QString();
}

void Form2::Command2_Click()
{
    close();
    main.FocusFirstAmount();
}
