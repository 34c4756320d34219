// Key codes as the amount boxes' handlers expect them (the Windows virtual-key
// codes): the handlers compare against these numbers.
#pragma once

#include <QString>
#include <functional>
#include <optional>

class QKeyEvent;

namespace VirtualKey {
inline constexpr int Back = 8;
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Delete = 46;
inline constexpr int Digit0 = 48; // main keyboard digits run 48..57, as their characters
inline constexpr int LetterA = 65; // letters run 65..90, as their capitals
inline constexpr int Numpad0 = 96; // keypad digits run 96..105
inline constexpr int Add = 107; // keypad plus
inline constexpr int Subtract = 109; // keypad minus
inline constexpr int Decimal = 110; // keypad point
inline constexpr int OemPlus = 187; // main keyboard key carrying the plus sign
inline constexpr int OemMinus = 189; // main keyboard minus key
inline constexpr int OemPeriod = 190; // main keyboard point
}

// The virtual-key code of a Qt key event; 0 for keys without one.
int VirtualKeyOf(const QKeyEvent& event);

// The main keyboard's plus key is the key that types "+" with Shift: ";" on
// a Japanese layout, "=" on a US-style one. The keyboard layout tells which:
// the lookup answers what the key of an event types with Shift held (0 for
// nothing printable), or nothing where the platform cannot tell; then the
// Japanese layout is assumed for ";", and "=" typed without Shift counts,
// as only a US-style layout types it so.
using ShiftedCharacterLookup = std::function<std::optional<char32_t>(const QKeyEvent& event)>;
// Replaces the layout's answer; an empty lookup restores the platform's.
void SetShiftedCharacterLookup(ShiftedCharacterLookup lookup);

// Hands the character a key types to a key-press handler. Returns false when
// the handler swallowed it (set it to 0); the key then goes no further.
bool PassKeyPress(const QString& typed, const std::function<void(int& keyAscii)>& handler);
