#include "virtual_keys.h"

#include <QKeyEvent>

int VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_Plus:
        return keypad ? VirtualKey::Add : VirtualKey::OemPlus;
    case Qt::Key_Minus:
        return keypad ? VirtualKey::Subtract : VirtualKey::OemMinus;
    // On a Japanese or US layout the plus sign shares its key with ";" or "=",
    // both of which arrive here without Shift.
    case Qt::Key_Semicolon:
    case Qt::Key_Equal:
        return VirtualKey::OemPlus;
    case Qt::Key_Up:
        return VirtualKey::Up;
    case Qt::Key_Down:
        return VirtualKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VirtualKey::Return;
    case Qt::Key_Backspace:
        return VirtualKey::Back;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_Shift:
        return 16;
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return keypad ? 96 + (key - Qt::Key_0) : key;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key;
    }
    if (key == Qt::Key_Period) {
        return keypad ? 110 : 190;
    }
    return 0;
}
