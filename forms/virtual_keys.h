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
inline constexpr int F4 = 115;
inline constexpr int Add = 107; // keypad plus
inline constexpr int Subtract = 109; // keypad minus
inline constexpr int Decimal = 110; // keypad point
inline constexpr int OemPlus = 187; // main keyboard key carrying the plus sign
inline constexpr int OemMinus = 189; // main keyboard minus key
inline constexpr int OemPeriod = 190; // main keyboard point
inline constexpr int Control = 17;
inline constexpr int Menu = 18; // Alt
// The shift-state bits handed to a key-down handler.
inline constexpr int ShiftMask = 1;
inline constexpr int CtrlMask = 2;
inline constexpr int AltMask = 4;
}

// The virtual-key code of a Qt key event; 0 for keys without one.
int VirtualKeyOf(const QKeyEvent& event);
// The Shift, Ctrl and Alt keys held with a key event, as shift-state bits.
int ShiftStateOf(const QKeyEvent& event);

// The main keyboard's plus key is the key that types "+" with Shift: ";" on
// a Japanese layout, "=" on a US-style one. Its minus key is the key that
// types "-" without Shift, whatever it types with Shift ("_" on a US-style
// layout, "=" on a Japanese one). The keyboard layout tells which: the
// lookup answers what the key of an event types without and with Shift held
// (0 for nothing printable), or nothing where the platform cannot tell; then
// the Japanese layout is assumed for ";", "=" typed without Shift is the plus
// key, as only a US-style layout types it so, and "_" or "=" typed with
// Shift is the minus key, as a US-style layout types "+" with Shift and "="
// and a Japanese one "_" only on its own key beside the right Shift.
struct KeyCharacters {
    char32_t plain;
    char32_t shifted;
};
using KeyCharactersLookup = std::function<std::optional<KeyCharacters>(const QKeyEvent& event)>;
// Replaces the layout's answer; an empty lookup restores the platform's.
void SetKeyCharactersLookup(KeyCharactersLookup lookup);

// Hands the character a key types to a key-press handler. Returns false when
// the handler swallowed it (set it to 0); the key then goes no further.
bool PassKeyPress(const QString& typed, const std::function<void(int& keyAscii)>& handler);
