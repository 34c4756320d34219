// Placeholders for the totals handlers; each is replaced by its real file.
#include "form1.h"

void Form1::menu02_Click() { }
void Form1::menu2_Click() { }
void Form1::menu5_Click() { }
void Form1::menu8_Click() { }
void Form1::menu9_Click() { }
void Form1::Text3_KeyPress(int&) { }
void Form1::Text4_KeyPress(int&) { }
void Form1::Text5_KeyPress(int&) { }
void Form1::Text6_KeyPress(int&) { }
void Form1::Command9_Click() { }
void Form1::Command10_Click() { }
void Form1::SumDays(int, int, int) { }
void Form1::ShowItemTotals() { }
void Form1::ShowGoalLine() { }
void Form1::Label4_Change() { }
void Form1::MarkTotalsOverTarget() { }
