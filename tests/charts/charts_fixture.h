// The program's day book with a ledger of ten items set up as loading leaves
// it (closing day 20, currency 円, the totals commands enabled), and the chart
// commands looking for the chart library of this build; entries go straight
// into the year model.
#pragma once

#include "program_fixture.h"

class ChartsTest : public ProgramTest {
protected:
    void SetUp() override;
    void Put(int m, int d, int r, int code, Single amount);
    // Shows rows until `rows` are shown.
    void ShowRows(int rows);
    void SetGoal(Byte period, Byte item, Single amount);
};

// Item code k is at index k - 1.
extern const char* const ItemNames[10];
