// The amount boxes: Enter and the arrow keys move between rows, plus and
// minus work a small running calculator, and the day total follows every
// change of any box.
#include "form1.h"

#include "design.h"
#include "numbers.h"
#include "virtual_keys.h"

namespace {

bool Pending(const Calculator& calculator)
{
    return calculator.PlusPending != 0 || calculator.MinusPending != 0;
}

} // namespace

// Adds the waiting first operand to box i. The sign of the second operand
// is the one typed into the box, so one addition serves plus and minus. A box
// that holds no number (emptied again, a lone sign) counts as what it leads
// with, 0 when nothing, so the first amount is never lost.
static void CompletePending(TextBox& box, const Calculator& calculator)
{
    const std::string text = S(box.text());
    const double second = StrictNumber(text).value_or(LeadingNumber(text));
    box.setText(Q(NumberText(second + static_cast<double>(calculator.PendingOperand))));
}

static void StartPending(TextBox& box, Calculator& calculator, bool plus)
{
    calculator.PlusPending = plus ? True : False;
    calculator.MinusPending = plus ? False : True;
    calculator.PendingOperand = static_cast<Single>(LeadingNumber(S(box.text())));
    box.setText(QString());
}

void Form1::money_KeyDown(int index, int keyCode, int shift)
{
    TextBox& box = *money[index];
    switch (keyCode) {
    case VirtualKey::Up:
        if (index == 1) {
            return;
        }
        if (Pending(calculator)) {
            CompletePending(box, calculator);
            calculator.PlusPending = calculator.MinusPending = False;
        }
        money[index - 1]->selectAllAndFocus();
        return;
    case VirtualKey::Down:
        if (index >= ledger.RowCount) {
            return;
        }
        if (Pending(calculator)) {
            CompletePending(box, calculator);
            calculator.PlusPending = calculator.MinusPending = False;
        }
        money[index + 1]->selectAllAndFocus();
        return;
    case VirtualKey::Add:
    case VirtualKey::OemPlus:
    case VirtualKey::Subtract:
    case VirtualKey::OemMinus:
        if (Pending(calculator)) {
            CompletePending(box, calculator);
        }
        StartPending(box, calculator, keyCode == VirtualKey::Add || keyCode == VirtualKey::OemPlus);
        return;
    default:
        // Ctrl or Alt alone, and keys held with them, type nothing: a menu's
        // shortcut, Alt+F4 or opening a menu leaves an untouched day as it
        // was. Such a key that edits the box (paste, cut) comes to
        // money_ChordEdit.
        if (keyCode == VirtualKey::Control || keyCode == VirtualKey::Menu
            || (shift & (VirtualKey::CtrlMask | VirtualKey::AltMask)) != 0) {
            return;
        }
        ledger.DataChanged = True;
        return;
    }
}

void Form1::money_ChordEdit(int)
{
    ledger.DataChanged = True;
}

void Form1::money_KeyPress(int index, int& keyAscii)
{
    if (keyAscii != VirtualKey::Return) {
        return;
    }
    if (Pending(calculator)) {
        CompletePending(*money[index], calculator);
        calculator.PlusPending = calculator.MinusPending = False;
    } else if (index > 0 && index < ledger.RowCount) {
        money[index + 1]->selectAllAndFocus();
    }
    keyAscii = 0;
}

void Form1::money_Change(int)
{
    Label4->setCaption(QString());
    const int rows = ledger.RowCount;
    for (int r = 1; r <= rows; ++r) {
        if (money[r] == nullptr) {
            continue; // rows still being made when the window is built
        }
        const double sum = LeadingNumber(S(Label4->caption())) + LeadingNumber(S(money[r]->text()));
        Label4->setCaption(Q(NumberText(sum)));
    }
}
