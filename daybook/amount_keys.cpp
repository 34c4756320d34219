// The amount boxes: Enter and the arrow keys move between rows, plus and
// minus work a small running shown.calculator, and the day total follows every
// change of any box.
#include "form1.h"

#include "calculator.h"
#include "design.h"
#include "numbers.h"
#include "virtual_keys.h"

namespace {

void CompletePending(TextBox& box, const Calculator& calculator)
{
    box.setText(Q(CompletedText(calculator, S(box.text()))));
}

bool IsPlusKey(int keyCode)
{
    return keyCode == VirtualKey::Add || keyCode == VirtualKey::OemPlus;
}

} // namespace

void Form1::money_KeyDown(int index, int keyCode, int shift)
{
    // Alt+Down and F4 open the item list for the box's row, as a click on
    // its label and then on the list do.
    if ((keyCode == VirtualKey::Down && shift == VirtualKey::AltMask) || (keyCode == VirtualKey::F4 && shift == 0)) {
        ChooseItemFor(index);
        return;
    }
    TextBox& box = *money[index];
    switch (keyCode) {
    case VirtualKey::Up:
        if (index == 1) {
            return;
        }
        if (OperationPending(shown.calculator)) {
            CompletePending(box, shown.calculator);
            EndOperation(shown.calculator);
        }
        money[index - 1]->selectAllAndFocus();
        return;
    case VirtualKey::Down:
        if (index >= shown.RowCount) {
            return;
        }
        if (OperationPending(shown.calculator)) {
            CompletePending(box, shown.calculator);
            EndOperation(shown.calculator);
        }
        money[index + 1]->selectAllAndFocus();
        return;
    case VirtualKey::Add:
    case VirtualKey::OemPlus:
    case VirtualKey::Subtract:
    case VirtualKey::OemMinus:
        // A waiting operation completes first, so operations chain from left
        // to right.
        if (OperationPending(shown.calculator)) {
            CompletePending(box, shown.calculator);
        }
        StartOperation(shown.calculator, IsPlusKey(keyCode) ? Operation::Plus : Operation::Minus, S(box.text()));
        box.setText(QString());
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
        MarkTyped();
        return;
    }
}

void Form1::money_ChordEdit(int)
{
    MarkTyped();
}

// What is typed into a totals view goes into the day-0 slots, which no file
// holds: there is nothing to save for it.
void Form1::MarkTyped()
{
    if (shown.ViewMode == DayView) {
        openLedger.MarkDataChanged();
    }
}

void Form1::money_KeyPress(int index, int& keyAscii)
{
    if (keyAscii != VirtualKey::Return) {
        return;
    }
    if (OperationPending(shown.calculator)) {
        CompletePending(*money[index], shown.calculator);
        EndOperation(shown.calculator);
    } else if (index > 0 && index < shown.RowCount) {
        money[index + 1]->selectAllAndFocus();
    }
    keyAscii = 0;
}

void Form1::money_Change(int)
{
    shown.dayTotal = TotalLineText(shown);
    Label4->setCaption(Q(shown.dayTotal));
}
