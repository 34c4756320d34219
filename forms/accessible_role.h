// The role a top-level window shows to a screen reader. Qt gives a plain
// widget window the role of a client area (a "filler" to the desktop's
// accessibility tree); a window marked here shows as a dialog or a window.
#pragma once

#include <QAccessible>

class QWidget;

void SetAccessibleRole(QWidget* window, QAccessible::Role role);
