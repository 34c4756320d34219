/*
 * Connects the window's signals to the totals and goal handlers, and keeps references to the form
 * and its ledger, so both must outlive this object.
 */
#include "totals_commands.h"

TotalsCommands::TotalsCommands(Form1& form)
    : form(form)
    , ledger(form.ledger)
{
    connect(&form, &Form1::totalsMenuOpening, this, &TotalsCommands::menu02_Click);
    connect(&form, &Form1::monthTotalsChosen, this, &TotalsCommands::menu2_Click);
    connect(&form, &Form1::yearTotalsChosen, this, &TotalsCommands::menu5_Click);
    connect(&form, &Form1::closingDayTotalsChosen, this, &TotalsCommands::menu8_Click);
    connect(&form, &Form1::periodTotalsChosen, this, &TotalsCommands::Command9_Click);
    connect(&form, &Form1::totalLineChanged, this, &TotalsCommands::Label4_Change);
    // Shares its handler with the menu choice, so both show the same month totals.
    connect(&form, &Form1::monthTotalsAsked, this, &TotalsCommands::menu2_Click);
    connect(&form, &Form1::goalLineAsked, this, &TotalsCommands::ShowGoalLine);
}
