/*
 * Takes the window from a Program that owns it, and clears the borrowed pointer before that
 * Program goes.
 */
#include "program_fixture.h"

Form1* ProgramTest::Build()
{
    program = std::make_unique<Program>(ledger, boxes, clock, QDir(folder.path()));
    return &program->window;
}

void ProgramTest::Destroy()
{
    DayBookTest::Destroy();
    program.reset();
}
