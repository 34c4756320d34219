/*
 * Takes all six fields from one reading of the clock, so they agree.
 */
#include "clock.h"

#include <ctime>

LocalTime SystemLocalTime()
{
    const std::time_t seconds = std::time(nullptr);
    std::tm local {};
    localtime_r(&seconds, &local);
    return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec };
}
