// Where a window opens that the program's design does not place (the chart
// window, the memo search, the backup list): beside the main window, so that
// it covers neither the main window nor the day it shows.
#pragma once

class QWidget;

// Gives window a place beside main: to its right where the screen has room,
// else to its left, else centred on it; and a size no larger than the
// screen's available area, frame included. Call before showing it.
void PlaceBeside(QWidget& window, const QWidget& main);
