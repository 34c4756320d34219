/*
 * Reads the date boxes as numbers and adds up the amounts shown; both totals go through SumFrom
 * and differ only in the text they start from.
 */
#include "shown_day.h"

#include "numbers.h"

namespace {

std::string SumFrom(std::string total, const ShownDayModel& shown)
{
    // Slot 0 is skipped, and the RowSlots bound keeps a larger RowCount inside the array.
    for (int r = 1; r <= shown.RowCount && r < RowSlots; ++r) {
        total = NumberText(LeadingNumber(total) + LeadingNumber(shown.rows[r].amount));
    }
    return total;
}

} // namespace

int ShownMonthOf(const ShownDayModel& shown)
{
    return WholeNumberOf(shown.monthText);
}

int ShownDayOf(const ShownDayModel& shown)
{
    return WholeNumberOf(shown.dayText);
}

std::string DayTotalText(const ShownDayModel& shown)
{
    return SumFrom(std::string(), shown);
}

std::string TotalLineText(const ShownDayModel& shown)
{
    // With nothing beyond the rows the start stays empty, so no rows still give an empty text.
    const bool beyond = shown.ViewMode != DayView && shown.totalBeyondRows != 0;
    return SumFrom(beyond ? NumberText(shown.totalBeyondRows) : std::string(), shown);
}

bool HasAmountWithoutItem(const ShownRow& row)
{
    return row.item.empty() && LeadingNumber(row.amount) != 0;
}
