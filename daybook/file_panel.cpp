// Open: the changed ledger is saved first if the user wants it, then the
// file panel lists the ledgers of the working folder and loads the chosen one.
#include "form1.h"

#include "design.h"
#include "disk_name.h"
#include "ledger_name.h"

namespace {
constexpr int PanelHeight = 4335;
const QString Extension = QString::fromUtf8(DataFileExtension.data(), DataFileExtension.size());
}

void Form1::menu4_Click()
{
    if (!openLedger.OfferToSave(OpenLedger::Asking::Open)) {
        return;
    }
    Frame1->resize(Frame1->width(), Px(PanelHeight + (shown.RowCount - BaseRows) * RowPitch));
    ListLedgerFiles();
    Frame1->show();
    Frame1->raise();
}

// Read afresh at each opening, so that a ledger saved in this run is listed.
// The names come from the file code, which decodes the names a Windows
// archive leaves in code page 932.
void Form1::ListLedgerFiles()
{
    File1->clear();
    QStringList names;
    for (const std::string& name : LedgerFileNames(FolderPath())) {
        names.append(Q(name));
    }
    names.sort(Qt::CaseSensitive);
    File1->addItems(names);
    Command3->setEnabled(false);
}

void Form1::File1_Click()
{
    Command3->setEnabled(true);
}

// Opens the file as "読み出す" does.
void Form1::File1_DblClick()
{
    File1_Click();
    Command3_Click();
}

void Form1::Command6_Click()
{
    Frame1->hide();
}

void Form1::Command3_Click()
{
    const QListWidgetItem* chosen = File1->currentItem();
    if (chosen == nullptr) {
        return;
    }
    const QString file = chosen->text();
    const std::string previous = openLedger.LoadName;
    openLedger.LoadName = S(file.left(file.size() - Extension.size()));
    // A failed read leaves the ledger shown and the panel open, so the user
    // can choose again or cancel.
    if (!LoadLedger()) {
        openLedger.LoadName = previous;
        return;
    }
    Frame1->hide();
    money[1]->setFocus();
}
