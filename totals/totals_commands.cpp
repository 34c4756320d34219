#include "totals_commands.h"

TotalsCommands::TotalsCommands(Form1& form)
    : form(form)
    , ledger(form.ledger)
{
    connect(&form, &Form1::totalsMenuOpening, this, &TotalsCommands::menu02_Click);
    connect(form.menu2, &QAction::triggered, this, &TotalsCommands::menu2_Click);
    connect(form.menu5, &QAction::triggered, this, &TotalsCommands::menu5_Click);
    connect(form.menu8, &QAction::triggered, this, &TotalsCommands::menu8_Click);
    connect(form.Command9, &QPushButton::clicked, this, &TotalsCommands::Command9_Click);
    connect(form.Label4, &CaptionLabel::captionChanged, this, &TotalsCommands::Label4_Change);
    connect(&form, &Form1::monthTotalsAsked, this, &TotalsCommands::menu2_Click);
    connect(&form, &Form1::goalLineAsked, this, &TotalsCommands::ShowGoalLine);
}
