// Loading a ledger: the files of LoadName are read into a copy of the model,
// and only when all were read whole does the copy replace the model and the
// window turn to it. A failed read is shown and leaves everything as it was.
// A ledger open in another window is not read at all; the lock of the ledger
// shown so far is given up only once the new one is loaded.
#include "form1.h"

#include "currency_words.h"
#include "design.h"
#include "ledger_load.h"
#include "ledger_name.h"
#include "side_file.h"

#include <QTimer>
#include <QWindow>
#include <memory>
#include <optional>
#include <vector>

namespace {

// What was read besides the model: the number of items, and the files that
// were written in UTF-8, which the user is told will be saved otherwise.
struct ReadFacts {
    int itemCount = 0;
    std::vector<std::string> utf8Files;
};

// The model is large; the copy lives on the heap.
std::expected<std::unique_ptr<Ledger>, FileError> ReadLedgerCopy(
    const Ledger& ledger, const std::filesystem::path& folder, const std::string& loadName, ReadFacts& facts)
{
    auto copy = std::make_unique<Ledger>(ledger);
    if (auto read = ReadLedger(*copy, folder, loadName, &facts.utf8Files); !read) {
        return std::unexpected(read.error());
    }
    facts.itemCount = static_cast<int>(copy->ItemList.size());
    return copy;
}

} // namespace

bool Form1::LoadLedger()
{
    emit ledgerReplacing();
    // The lock file is named after the ledger: a name that is no plain file
    // name makes no file anywhere.
    if (auto name = CheckLedgerName(openLedger.LoadName); !name) {
        ShowError(Q(name.error().message));
        return false;
    }
    std::optional<LedgerLock> lock;
    if (!openLedger.lock.Holds(openLedger.LoadName)) {
        auto taken = LedgerLock::Take(workFolder, openLedger.LoadName);
        if (!taken) {
            ShowError(taken.error().Text(QStringLiteral("帳簿「") + Q(openLedger.LoadName)
                + QStringLiteral(
                    "」は別のウィンドウで開かれているため、読み込みませんでした。\r\n"
                    "同じ帳簿を二つのウィンドウで書き換えると、後から保存した方が先の内容を消してしまいます。")));
            return false;
        }
        lock = std::move(*taken);
    }
    ReadFacts facts;
    auto copy = ReadLedgerCopy(ledger, FolderPath(), openLedger.LoadName, facts);
    if (!copy) {
        ShowError(Q(copy.error().message));
        return false;
    }
    if (lock) {
        openLedger.lock = std::move(*lock);
    }
    ShowReadLedger(std::move(**copy), facts.itemCount);
    if (!facts.utf8Files.empty()) {
        boxes.Show(this, Q(ReadAsUtf8Notice(facts.utf8Files)), QStringLiteral("もくれん帳"), Buttons::Ok, Icon::None);
    }
    ReadSideFileOncePainted();
    return true;
}

// The side file's JSON is read once the window shows the loaded ledger, not
// before, unless something asks for its data first; a file that is not used
// is then said once.
void Form1::ReadSideFileOncePainted()
{
    QWindow* window = windowHandle();
    if (isVisible() && window != nullptr && window->isExposed()) {
        QTimer::singleShot(0, this, &Form1::ReadSideFile);
        return;
    }
    sideFileAfterPaint_ = true;
    if (window != nullptr) {
        window->installEventFilter(this);
    }
}

void Form1::ReadSideFile()
{
    ledger.Side.Read();
    emit sideFileRead();
    if (const std::string notice = SideFileNotice(ledger); !notice.empty()) {
        boxes.Show(this, Q(notice), QStringLiteral("もくれん帳"), Buttons::Ok, Icon::Exclamation);
    }
}

// Posted as the window is exposed, the read follows the paint of that
// expose.
void Form1::ReadSideFileAfterExpose(const QWindow& window)
{
    if (sideFileAfterPaint_ && window.isExposed()) {
        sideFileAfterPaint_ = false;
        if (!pendingFrameCorner_) {
            windowHandle()->removeEventFilter(this);
        }
        QTimer::singleShot(0, this, &Form1::ReadSideFile);
    }
}

void Form1::ShowReadLedger(Ledger&& read, int itemCount)
{
    ledger = std::move(read);
    // A copy of a ledger (backup.ekb beside kakei.ekb) holds the name of the
    // files it was copied from; it is saved into the files it was read from,
    // never over the ledger it is a copy of.
    ledger.LedgerName = openLedger.LoadName;
    ClearShownLedger();
    SetItemList(std::vector<std::string>(ledger.ItemList));
    setWindowTitle(QStringLiteral("もくれん帳　[") + Q(openLedger.LoadName) + QStringLiteral("]"));
    shown.CurrentRow = 1;
    shown.LastItemIndex = static_cast<Byte>(itemCount - 1);
    shown.RowCount = BaseRows;
    const int added = ledger.StartRows - BaseRows;
    for (int i = 0; i < added; ++i) {
        Command1_Click();
    }
    for (int r = 1; r <= shown.RowCount; ++r) {
        FillRow(r, RowBlanks::Kept);
    }
    emit goalLineAsked();
    Label3->setCaption(TotalCaption(Q(ledger.CurrencyText)));
    if (!openLedger.LedgerOpen) {
        for (QAction* action : { menu1, menu2, menu3, menu5, menu6, menu7, menu8, menu9 }) {
            action->setEnabled(true);
        }
        Combo1->setEnabled(true);
        Command5->setEnabled(true);
    }
    openLedger.LedgerOpen = true;
}

// The window as the load button leaves it before a ledger is shown: five
// empty rows and an empty item list. Done only once the files were read, so
// that a failed read leaves the old ledger on screen.
void Form1::ClearShownLedger()
{
    Combo1->clear();
    Combo1->setEditText(QStringLiteral("支出項目"));
    while (shown.RowCount > BaseRows) {
        Command2_Click();
    }
    for (int r = 1; r <= shown.RowCount; ++r) {
        Label[r]->setCaption(QString());
        money[r]->setText(QString());
    }
}
