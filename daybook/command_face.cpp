// What the commands of the other folders ask of the day book: the texts of
// the total and goal lines, the commands a ledger enables, the item box's
// prompt, the focus, the date boxes and rows a totals view fills, and the
// requests of the menus they answer, so that none of them touches a control.
#include "form1.h"

QString Form1::TotalLine() const
{
    return Label4->caption();
}

QString Form1::GoalLine() const
{
    return Label7->caption();
}

void Form1::ShowGoalLine(const QString& sentence)
{
    Label7->setCaption(sentence);
}

void Form1::ShowTotalCaption(const QString& caption)
{
    Label3->setCaption(caption);
}

bool Form1::PeriodPanelShown() const
{
    return !Frame3->isHidden();
}

void Form1::EnableWith(EnabledWith which, QAction* command)
{
    const QAction* source = which == EnabledWith::Save ? menu3 : menu9;
    command->setEnabled(source->isEnabled());
    connect(source, &QAction::changed, command, [source, command] { command->setEnabled(source->isEnabled()); });
}

void Form1::EnableLedgerCommands()
{
    for (QAction* action : { menu3, menu6, menu7, menu2, menu5, menu9 }) {
        action->setEnabled(true);
    }
    Command5->setEnabled(true);
}

void Form1::EnableItemBox()
{
    Combo1->setEnabled(true);
}

void Form1::ShowItemPrompt()
{
    Combo1->setEditText(QStringLiteral("項目内容"));
}

void Form1::FocusFirstAmount()
{
    money[1]->setFocus();
}

void Form1::ConnectCommandRequests()
{
    connect(menu2, &QAction::triggered, this, &Form1::monthTotalsChosen);
    connect(menu5, &QAction::triggered, this, &Form1::yearTotalsChosen);
    connect(menu8, &QAction::triggered, this, &Form1::closingDayTotalsChosen);
    connect(Command9, &QPushButton::clicked, this, &Form1::periodTotalsChosen);
    connect(Label4, &CaptionLabel::captionChanged, this, &Form1::totalLineChanged);
    connect(menu6, &QAction::triggered, this, &Form1::settingsWindowChosen);
}

void Form1::SetMonthTotalsEnabled(bool enabled)
{
    menu2->setEnabled(enabled);
    menu8->setEnabled(enabled);
}

void Form1::SetMonthTotalsCaption(const QString& caption)
{
    menu2->setText(caption);
}

QString Form1::MonthBoxText() const
{
    return Text1->text();
}

void Form1::SetMonthBox(const QString& text)
{
    Text1->setText(text);
}

void Form1::SetDayBox(const QString& text)
{
    Text2->setText(text);
}

std::array<QString, 4> Form1::PeriodBoxTexts() const
{
    return { Text3->text(), Text4->text(), Text5->text(), Text6->text() };
}

void Form1::SetRowAmount(int row, const QString& text)
{
    money[row]->setText(text);
}

void Form1::SetRowItem(int row, const QString& caption)
{
    Label[row]->setCaption(caption);
}

void Form1::AddRow()
{
    Command1_Click();
}

void Form1::ShowTotalLine(const QString& text)
{
    Label4->setCaption(text);
}
