// Which shown amounts went over the spending goal: the item label of each
// entry row and the total line. The totals rule and the day-view check work
// them out; the window paints them red and the printed page prints them so,
// both from these marks rather than from each other.
#pragma once

#include "ledger.h"

#include <array>

struct GoalMarks {
    std::array<bool, RowSlots> row {}; // row[r] for r = 1..10; row 0 is never marked
    bool total = false;
    bool operator==(const GoalMarks&) const = default;
};
