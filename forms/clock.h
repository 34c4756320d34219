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
