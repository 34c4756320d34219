// The one clock of the program: today's date for the day book, the time of
// day a kept version is stamped with, and the year the exports and next
// year's ledger count from. Tests and the picture programs fix it.
#pragma once

// A local date and time to the second.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const LocalTime&) const = default;
};

// The local date and time now, by the system's clock.
LocalTime SystemLocalTime();

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
    int Year() const
    {
        return Now().year;
    }
    int Month() const // 1..12
    {
        return Now().month;
    }
    int Day() const // 1..31
    {
        return Now().day;
    }
};

class SystemClock : public Clock {
public:
    LocalTime Now() const override
    {
        return SystemLocalTime();
    }
};

// A time that stays where it is put: tests, and the programs that take the
// pictures in docs/, show the same day whatever the day is.
class FixedClock : public Clock {
public:
    explicit FixedClock(const LocalTime& time)
        : time(time)
    {
    }
    // A morning of that day in 2025.
    FixedClock(int month, int day)
        : time { 2025, month, day, 9, 30, 5 }
    {
    }
    LocalTime Now() const override
    {
        return time;
    }
    void Set(int month, int day)
    {
        time.month = month;
        time.day = day;
    }

    LocalTime time;
};
