/*
 * Translates Qt key events into virtual-key codes and shift-state bits, and lets a handler veto a
 * character. Most codes follow from the Qt key and the keypad flag alone. For "_", ";" and "=" the
 * physical key depends on the layout, so VirtualKeyOf asks the one shared lookup, which is the X
 * server's map unless SetKeyCharactersLookup replaced it. Where the lookup has no answer, the
 * Shift state decides.
 */
#include "virtual_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

// The X server's keyboard map: the first symbol of a key is the one it
// types alone, the second the one it types with Shift. Latin-1 symbols are
// their own characters.
std::optional<KeyCharacters> CharactersOnX11(const QKeyEvent& event)
{
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Key events built in code without a scan code, such as those TextBox makes from committed
    // text, end here and are judged by the Shift rules.
    if (x11 == nullptr || event.nativeScanCode() == 0) {
        return std::nullopt;
    }
    xcb_connection_t* connection = x11->connection();
    const auto keycode = static_cast<xcb_keycode_t>(event.nativeScanCode());
    // Waits for the server's answer about this one key. The reply is allocated by xcb and must be
    // released with free; the symbols read below point into it.
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> reply(
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, keycode, 1), nullptr),
        &std::free);
    if (reply == nullptr || reply->keysyms_per_keycode < 2) {
        return std::nullopt;
    }
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply.get());
    // Symbols outside 0x20 to 0xff count as nothing printable. A US-style minus key has 0x2d and
    // 0x5f, giving "-" and "_".
    const auto character
        = [](xcb_keysym_t symbol) { return symbol >= 0x20 && symbol <= 0xff ? static_cast<char32_t>(symbol) : U'\0'; };
    return KeyCharacters { character(symbols[0]), character(symbols[1]) };
}

// Returned by reference so that SetKeyCharactersLookup can assign to it; it is created on first
// use.
KeyCharactersLookup& Characters()
{
    static KeyCharactersLookup lookup = CharactersOnX11;
    return lookup;
}

bool IsMainPlusKey(const QKeyEvent& event)
{
    // An answer from the lookup is final even when it says no: a US-style ";" key types ":" with
    // Shift, so it is not the plus key.
    if (const auto characters = Characters()(event)) {
        return characters->shifted == U'+';
    }
    return event.key() == Qt::Key_Semicolon || !event.modifiers().testFlag(Qt::ShiftModifier);
}

bool IsMainMinusKey(const QKeyEvent& event)
{
    if (const auto characters = Characters()(event)) {
        return characters->plain == U'-';
    }
    return event.modifiers().testFlag(Qt::ShiftModifier);
}

} // namespace

void SetKeyCharactersLookup(KeyCharactersLookup lookup)
{
    // An empty std::function would throw when called, so it is never stored.
    Characters() = lookup ? std::move(lookup) : CharactersOnX11;
}

int VirtualKeyOf(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    switch (key) {
    case Qt::Key_Plus:
        return keypad ? VirtualKey::Add : VirtualKey::OemPlus;
    case Qt::Key_Minus:
        return keypad ? VirtualKey::Subtract : VirtualKey::OemMinus;
    case Qt::Key_Underscore:
        // On a Japanese layout the "_" key does not type "-" alone, so with the layout known it
        // gets 0.
        return !keypad && IsMainMinusKey(event) ? VirtualKey::OemMinus : 0;
    case Qt::Key_Semicolon:
    case Qt::Key_Equal:
        if (keypad) {
            return 0;
        }
        // Shift with the Japanese minus key arrives as "=", and its plain character "-" shows
        // which key it was. A US-style "=" key fails this test and goes on to the plus test.
        if (key == Qt::Key_Equal && IsMainMinusKey(event)) {
            return VirtualKey::OemMinus;
        }
        return IsMainPlusKey(event) ? VirtualKey::OemPlus : 0;
    case Qt::Key_Up:
        return VirtualKey::Up;
    case Qt::Key_Down:
        return VirtualKey::Down;
    case Qt::Key_F4:
        return VirtualKey::F4;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VirtualKey::Return;
    case Qt::Key_Backspace:
        return VirtualKey::Back;
    case Qt::Key_Left:
        return VirtualKey::Left;
    case Qt::Key_Right:
        return VirtualKey::Right;
    case Qt::Key_Delete:
        return VirtualKey::Delete;
    case Qt::Key_Shift:
        return VirtualKey::Shift;
    case Qt::Key_Control:
        return VirtualKey::Control;
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
        return VirtualKey::Menu;
    default:
        break;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Qt's digit keys are consecutive: 7 gives 48 + 7 = 55 on the main keyboard and 96 + 7 =
        // 103 on the keypad.
        return (keypad ? VirtualKey::Numpad0 : VirtualKey::Digit0) + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return VirtualKey::LetterA + (key - Qt::Key_A);
    }
    if (key == Qt::Key_Period) {
        return keypad ? VirtualKey::Decimal : VirtualKey::OemPeriod;
    }
    return 0;
}

int ShiftStateOf(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    // Each modifier has its own bit, so Shift with Ctrl gives 1 + 2 = 3.
    return (held.testFlag(Qt::ShiftModifier) ? VirtualKey::ShiftMask : 0)
        | (held.testFlag(Qt::ControlModifier) ? VirtualKey::CtrlMask : 0)
        | (held.testFlag(Qt::AltModifier) ? VirtualKey::AltMask : 0);
}

bool PassKeyPress(const QString& typed, const std::function<void(int& keyAscii)>& handler)
{
    if (typed.isEmpty() || !handler) {
        return true;
    }
    // The handler sees only the first UTF-16 unit, and only a zero matters afterwards: any other
    // value it sets does not change what is typed.
    int keyAscii = typed.at(0).unicode();
    handler(keyAscii);
    return keyAscii != 0;
}
