/*
 * Words the heading for each view, with Date and Span supplying the date parts.
 */
#include "period_title.h"

#include "period.h"

namespace {

std::string Date(int month, int day)
{
    return std::to_string(month) + "月" + std::to_string(day) + "日";
}

std::string Span(int fromMonth, int fromDay, int toMonth, int toDay)
{
    return "（" + Date(fromMonth, fromDay) + "～" + Date(toMonth, toDay) + "）";
}

} // namespace

std::string PeriodTitle(const ShownPeriod& period, int closingDay)
{
    switch (period.view) {
    case ShownView::Day:
        return Date(period.month, period.day);
    case ShownView::Month:
        return std::to_string(period.month) + "月の集計";
    case ShownView::Year:
        return "一年の集計";
    case ShownView::ClosingDay:
        // Month 1 with closing day 20 reads 12月20日 to 1月20日.
        return "〆日で集計" + Span(MonthBefore(period.month), closingDay, period.month, closingDay);
    case ShownView::ChosenPeriod:
        return "指定日集計" + Span(period.month, period.day, period.toMonth, period.toDay);
    }
    // The switch handles every ShownView enumerator, so only a value outside them gets this empty
    // heading.
    return {};
}
