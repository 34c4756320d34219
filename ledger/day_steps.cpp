/*
 * Works out the date a day book arrow leads to, on a copy of the two box texts, so the caller's
 * boxes stay as they were. The arrow picks either a month step, which wraps within the year, or a
 * day step, which uses that same wrap when it crosses the end of a month. The result then passes
 * one clamp that pulls the day back into its month.
 */
#include "day_steps.h"

#include "numbers.h"

int NeighbourMonth(std::string_view month, int arrow)
{
    if (arrow == DateArrow::MonthBack) {
        return month == "1" ? 12 : WholeNumberOf(month) - 1;
    }
    return month == "12" ? 1 : WholeNumberOf(month) + 1;
}

namespace {

constexpr int FirstDay = 1;

void StepDayBack(const Ledger& ledger, DateStep& step, int today)
{
    const int day = WholeNumberOf(step.boxes.day);
    if (day == FirstDay) {
        const int month = NeighbourMonth(step.boxes.month, DateArrow::MonthBack);
        step.boxes.month = std::to_string(month);
        step.boxes.day = std::to_string(MonthLength(ledger, month));
        return;
    }
    int from = day;
    if (step.boxes.day.empty()) {
        // One above today, so the shared subtraction below lands on today: with today 15, 16 - 1
        // gives 15.
        from = today + 1;
        step.toDayView = true;
    }
    step.boxes.day = std::to_string(from - 1);
}

void StepDayForward(const Ledger& ledger, DateStep& step, int today)
{
    const int day = WholeNumberOf(step.boxes.day);
    // 28 February also ends the month when LeapYear is 0, so the step gives 1 March.
    const bool lastDay = day == ledger.MonthDays[WholeNumberOf(step.boxes.month)]
        || (step.boxes.day == "28" && step.boxes.month == "2" && ledger.LeapYear == 0);
    if (lastDay) {
        step.boxes.month = std::to_string(NeighbourMonth(step.boxes.month, DateArrow::MonthForward));
        step.boxes.day = std::to_string(FirstDay);
        return;
    }
    int from = day;
    if (step.boxes.day.empty()) {
        from = today - 1;
        step.toDayView = true;
    }
    step.boxes.day = std::to_string(from + 1);
}

void KeepWithinMonth(const Ledger& ledger, DateBoxes& boxes)
{
    const int last = MonthLength(ledger, WholeNumberOf(boxes.month));
    // 31 March moved a month forward becomes 30 April; a day that fits keeps its text.
    if (WholeNumberOf(boxes.day) > last) {
        boxes.day = std::to_string(last);
    }
}

} // namespace

DateStep StepDate(const Ledger& ledger, const DateBoxes& shown, int arrow, int today)
{
    DateStep step { shown };
    switch (arrow) {
    case DateArrow::MonthBack:
    case DateArrow::MonthForward:
        step.boxes.month = std::to_string(NeighbourMonth(shown.month, arrow));
        break;
    case DateArrow::DayBack:
        StepDayBack(ledger, step, today);
        break;
    case DateArrow::DayForward:
        StepDayForward(ledger, step, today);
        break;
    default:
        return step;
    }
    KeepWithinMonth(ledger, step.boxes);
    return step;
}
