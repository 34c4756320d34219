// The settings window's field rules: the limits of the rows-at-start and
// closing-day boxes, the name box's warnings, Enter in the two name boxes,
// and the goal fields, which act on the ledger at once.
#include "form2.h"

#include "design.h"
#include "numbers.h"

namespace {

// Characters a Windows file name cannot hold. The box warns and still types
// them; the name is refused only where a file would be made with it.
bool IsFileNameWarning(int keyAscii)
{
    static const std::u16string warned = u"\"*+,/:<>?\\|";
    return keyAscii > 0 && keyAscii < 0x80 && warned.find(static_cast<char16_t>(keyAscii)) != std::u16string::npos;
}

constexpr int Enter = 13;

} // namespace

void Form2::Text1_Change()
{
    if (LeadingNumber(S(Text1->text())) > 10) {
        Text1->setText(QStringLiteral("10"));
    }
}

void Form2::Text5_Change()
{
    const double day = LeadingNumber(S(Text5->text()));
    if (day < 2 || day > 28) {
        Text5->setText(QStringLiteral("20"));
    }
}

void Form2::Text3_KeyPress(int& keyAscii)
{
    if (keyAscii == Enter) {
        Text4->setFocus();
        keyAscii = 0;
        return;
    }
    if (IsFileNameWarning(keyAscii)) {
        ShowError(QStringLiteral("それはファイル名に使えない文字です"));
    }
}

void Form2::Text4_KeyPress(int& keyAscii)
{
    if (keyAscii == Enter) {
        Command3_Click();
        keyAscii = 0;
    }
}

void Form2::Combo1_Click(int index)
{
    if (index >= 0) {
        ledger.TargetPeriod = static_cast<Byte>(index);
    }
}

void Form2::Combo2_Click(int index)
{
    if (index >= 0) {
        ledger.TargetItem = static_cast<Byte>(index);
    }
}

void Form2::Text2_LostFocus()
{
    ledger.TargetAmount = static_cast<Single>(LeadingNumber(S(Text2->text())));
}
