// Whether the texts of a window fit their controls in the fonts installed
// here: every caption, button and check box text, every box's text and list
// entry, and sample texts a box is made to hold (the longest amount, a
// two-digit day). Italic overhangs are measured from the drawn pixels.
#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

// One line per text that does not fit: the control, the text and by how many
// pixels it is too wide or too tall. Empty when everything fits.
std::vector<std::string> ClippedTexts(const QWidget& window, const QHash<const QWidget*, QStringList>& samples = {});
