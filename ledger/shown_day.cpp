#include "shown_day.h"

#include "numbers.h"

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
    std::string total;
    for (int r = 1; r <= shown.RowCount && r < RowSlots; ++r) {
        total = NumberText(LeadingNumber(total) + LeadingNumber(shown.rows[r].amount));
    }
    return total;
}

bool HasAmountWithoutItem(const ShownRow& row)
{
    return row.item.empty() && LeadingNumber(row.amount) != 0;
}
