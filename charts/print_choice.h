// Reads what the main window shows into the choice the printed page draws:
// which view (the totals commands leave their marks on the window), the rows
// with the goal marks the window was given, the total, the goal line and the
// day's memo.
#pragma once

#include "print_preview.h"

class Form1;

PrintChoice ShownPrintChoice(const Form1& window);
