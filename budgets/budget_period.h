// The periods a budget is kept for: the calendar month, or the period that
// ends on the month's closing day. Unlike the closing-day totals, which count
// the closing day in both months, a budget period counts each day once: with
// closing day 20 the May period is 4月21日 to 5月20日. January's period starts
// on 1月1日, as the ledger holds no December of the year before, so the days
// after December's closing day fall in no period of this ledger.
#pragma once

#include "ledger.h"
#include "period.h"

#include <string>
#include <vector>

enum class BudgetPeriodKind { Month, ClosingDay };

struct DayOfYear {
    int month = 1;
    int day = 1;
    auto operator<=>(const DayOfYear&) const = default;
};

// The runs of days of period p (1..12), earliest first; February as the
// leap-year setting says.
std::vector<DayRange> BudgetPeriodDays(const Ledger& ledger, int period, BudgetPeriodKind kind);

// The period (1..12) a day belongs to, or 0 for a day after December's
// closing day.
int BudgetPeriodOf(const Ledger& ledger, DayOfYear day, BudgetPeriodKind kind);

// How many days of the period lie from the day on, the day itself counted:
// all of them before the period, none after it.
int DaysLeftInPeriod(const Ledger& ledger, int period, BudgetPeriodKind kind, DayOfYear from);

// Period p in words: "5月" for a calendar month, "4月21日～5月20日" for a
// period that ends on the closing day.
std::string BudgetPeriodName(const Ledger& ledger, int period, BudgetPeriodKind kind);
