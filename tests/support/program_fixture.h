// The day book as the program builds it: the window with the totals and
// settings commands connected, over the day book fixture's ledger, folder,
// clock and message boxes.
#pragma once

#include "day_book_fixture.h"
#include "program.h"

class ProgramTest : public DayBookTest {
protected:
    Form1* Build() override;
    void Destroy() override;

    std::unique_ptr<Program> program;
};
