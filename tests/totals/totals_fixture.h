// A day book with a ledger of ten items loaded: the totals commands enabled,
// closing day 20, currency 円. Entries are put straight into the year model.
#pragma once

#include "program_fixture.h"

class TotalsTest : public ProgramTest {
protected:
    void SetUp() override;

    void Put(int m, int d, int r, int code, Single amount);
    // Opens the "集計" menu from the menu bar as a user does, and closes it.
    void OpenTotalsMenu();
    // Opens the "集計" menu and chooses one of its commands.
    void Choose(QAction* command);
    QString Name(int row) const
    {
        return RowLabel(*form, row)->caption();
    }
    QColor Colour(int row) const
    {
        return RowLabel(*form, row)->foreColor();
    }
    int Rows() const
    {
        return form->shown.RowCount;
    }
};

// The names of the ten items, item code k at index k - 1.
extern const char* const ItemNames[10];
