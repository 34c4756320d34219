// What the day book's handlers share: the shown date, the item list, the
// error box, the working folder and the client area's height.
#include "form1.h"

#include "design.h"
#include "numbers.h"

Form1::~Form1() = default;

void Form1::setClientHeight(int twips)
{
    clientHeight_ = twips;
    client_->setFixedSize(Px(ClientWidth), Px(twips));
}

void Form1::moveTotalLine(int byTwips)
{
    for (CaptionLabel* label : { Label3, Label4 }) {
        label->move(label->x(), label->y() + Px(byTwips));
    }
}

int Form1::ShownMonth() const
{
    return ShownMonthOf(shown);
}

int Form1::ShownDay() const
{
    return ShownDayOf(shown);
}

void Form1::SetItemList(const std::vector<std::string>& names)
{
    ledger.ItemList = names;
    const QString text = Combo1->currentText();
    Combo1->clear();
    for (const std::string& name : names) {
        Combo1->addItem(Q(name));
    }
    // The box shows a prompt, not an entry: no entry is chosen, so the down
    // key starts at the first item.
    Combo1->setCurrentIndex(-1);
    Combo1->setEditText(text);
    emit ledgerChanged();
}

void Form1::ShowError(const QString& text)
{
    boxes.Show(this, text, QStringLiteral("エラー"), Buttons::Ok, Icon::Exclamation);
}

std::filesystem::path Form1::FolderPath() const
{
    return std::filesystem::path(workFolder.absolutePath().toStdString());
}
