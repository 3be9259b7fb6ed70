#pragma once

class QKeyEvent;

// The toolkit's key codes as handlers receive them.
inline constexpr int kKeyF1 = 0xE101;
inline constexpr int kKeyReturn = 13;
inline constexpr int kKeyKeypadEnter = 0xE20D;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeyUp = 0xE001;
inline constexpr int kKeyDown = 0xE002;
inline constexpr int kKeyLeft = 0xE003;
inline constexpr int kKeyRight = 0xE004;

// The code of a key event: the constants above, the Unicode value of a printable character,
// otherwise 0x01000000 + Qt's key (so it never collides with a character).
int ToolkitKeyCode(const QKeyEvent& event);
