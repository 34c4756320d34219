/*
 * Reads the system's local date afresh at each call.
 */
#include "clock.h"

#include <QDate>

int SystemClock::Month() const
{
    return QDate::currentDate().month();
}

int SystemClock::Day() const
{
    return QDate::currentDate().day();
}
