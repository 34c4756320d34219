// Today's month and day of the month; tests fix the date.
#pragma once

class Clock {
public:
    virtual ~Clock() = default;
    virtual int Month() const = 0; // 1..12
    virtual int Day() const = 0; // 1..31
};

class SystemClock : public Clock {
public:
    int Month() const override;
    int Day() const override;
};

// A date that stays where it is put: tests, and the programs that take the
// pictures in docs/, show the same day whatever the day is.
class FixedClock : public Clock {
public:
    FixedClock(int month, int day)
        : month_(month)
        , day_(day)
    {
    }
    int Month() const override
    {
        return month_;
    }
    int Day() const override
    {
        return day_;
    }
    void Set(int month, int day)
    {
        month_ = month;
        day_ = day;
    }

private:
    int month_;
    int day_;
};
