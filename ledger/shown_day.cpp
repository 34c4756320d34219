#include "shown_day.h"

#include "numbers.h"

namespace {

std::string SumFrom(std::string total, const ShownDayModel& shown, int rowCount)
{
    for (int r = 1; r <= rowCount; ++r) {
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

std::string DayTotalText(const ShownDayModel& shown, int rowCount)
{
    return SumFrom(std::string(), shown, rowCount);
}

std::string TotalLineText(const ShownDayModel& shown, int rowCount, bool totalsView)
{
    const bool beyond = totalsView && shown.totalBeyondRows != 0;
    return SumFrom(beyond ? NumberText(shown.totalBeyondRows) : std::string(), shown, rowCount);
}

bool HasAmountWithoutItem(const ShownRow& row)
{
    return row.item.empty() && LeadingNumber(row.amount) != 0;
}
