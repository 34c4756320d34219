// An editable combo box that acts only on an entry the user chose from its
// list. Qt's editable box also activates an entry when its text is typed and
// confirmed with Enter, or when the box loses the focus; the windows' handlers
// then ran on a text the user never chose.
#pragma once

#include <QComboBox>

// Typing changes only the box's text; choosing from the drop-down list or
// with the arrow keys activates the entry as before.
void ActOnChosenEntriesOnly(QComboBox& box);
