#pragma once

class ScrollBar;

// Clicks the arrow at the bottom (down) or top (up) of a vertical scroll bar, as a user does.
void ClickScrollArrow(ScrollBar* bar, bool down);
