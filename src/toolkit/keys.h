#pragma once

class QKeyEvent;

// The toolkit's key codes as handlers receive them.
inline constexpr int KeyF1 = 0xE101;
inline constexpr int KeyReturn = 13;
inline constexpr int KeyKeypadEnter = 0xE20D;
inline constexpr int KeyEscape = 27;
inline constexpr int KeyUp = 0xE001;
inline constexpr int KeyDown = 0xE002;
inline constexpr int KeyLeft = 0xE003;
inline constexpr int KeyRight = 0xE004;

// The code of a key event: the constants above, the Unicode value of a printable character,
// otherwise 0x01000000 + Qt's key (so it never collides with a character).
int ToolkitKeyCode(const QKeyEvent& event);
