// The goal's red marks as the window shows them: the text colour of the item
// labels of the rows shown and of the total line.
#include "form1.h"

void Form1::ShowGoalMarks(const GoalMarks& marks)
{
    shown.goalMarks = {};
    shown.goalMarks.total = marks.total;
    Label4->setForeColor(marks.total ? GoalRed : Black);
    for (int r = 1; r <= shown.RowCount; ++r) {
        const bool over = marks.row[static_cast<std::size_t>(r)];
        shown.goalMarks.row[static_cast<std::size_t>(r)] = over;
        Label[r]->setForeColor(over ? GoalRed : Black);
    }
}
