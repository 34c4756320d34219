// The panel "いつも使う項目": an item ticked here becomes the default of the
// row with its own number, filled into every day shown while that row has
// no item yet.
#include "form1.h"

#include "design.h"

#include <algorithm>

namespace {
constexpr int PanelHeight = 4335;
}

void Form1::menu7_Click()
{
    Frame2->resize(Frame2->width(), Px(PanelHeight + (shown.RowCount - BaseRows) * RowPitch));
    Frame2->show();
    Frame2->raise();
    for (int i = 0; i < MaxItems; ++i) {
        if (i < shown.LastItemIndex + 1) {
            Check[i]->setEnabled(true);
            Check[i]->setText(Q(ItemNameOf(ledger, i + 1)));
            Check[i]->setChecked(ledger.DefaultItem[i] != 0);
        }
    }
}

void Form1::Command7_Click()
{
    const int last = std::min<int>(shown.LastItemIndex, MaxItems - 1);
    for (int i = 0; i <= last; ++i) {
        ledger.DefaultItem[i] = Check[i]->isChecked() ? static_cast<Byte>(i + 1) : 0;
    }
    CloseDefaultItemPanel();
    openLedger.MarkSettingsChanged();
}

void Form1::Command8_Click()
{
    CloseDefaultItemPanel();
}

void Form1::CloseDefaultItemPanel()
{
    for (QCheckBox* box : Check) {
        box->setText(QString());
        box->setEnabled(false);
    }
    Frame2->hide();
}
