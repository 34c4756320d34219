// The program as the benchmarks and the picture programs start it: the day
// book and its commands over a fresh temporary working folder, with the real
// message boxes and a clock that stays on the given date.
#pragma once

#include "clock.h"
#include "message_boxes.h"
#include "program.h"

#include <QDir>
#include <QTemporaryDir>

struct SampleProgram {
    SampleProgram(int month, int day)
        : clock(month, day)
        , program(ledger, boxes, clock, QDir(folder.path()))
    {
    }

    QTemporaryDir folder;
    Ledger ledger;
    QtMessageBoxes boxes;
    FixedClock clock;
    Program program;
};
