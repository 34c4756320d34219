// Key codes as the amount boxes' handlers expect them (the Windows virtual-key
// codes): the handlers compare against these numbers.
#pragma once

class QKeyEvent;

namespace VirtualKey {
inline constexpr int Back = 8;
inline constexpr int Return = 13;
inline constexpr int Up = 38;
inline constexpr int Down = 40;
inline constexpr int Add = 107; // keypad plus
inline constexpr int Subtract = 109; // keypad minus
inline constexpr int OemPlus = 187; // main keyboard key carrying the plus sign
inline constexpr int OemMinus = 189; // main keyboard minus key
}

// The virtual-key code of a Qt key event; 0 for keys without one.
int VirtualKeyOf(const QKeyEvent& event);
