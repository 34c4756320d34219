// The printed page of what the main window shows, drawn with a painter on any
// paint device (a printer, a PDF writer, an image): the ledger's name, the
// view named in words, the goal line, the rows as a table with the goal's red
// marks and the total, the day's memo, and the charts of the period.
#pragma once

#include "print_preview.h"

#include <QRectF>

class QPainter;

// Fills the painter's device from its top left corner; the device is the
// page's printable area. Returns the rectangle the drawing took up, which
// lies inside the device whenever everything fitted.
QRectF DrawPrintPage(QPainter& painter, const Ledger& ledger, const PrintChoice& choice);
