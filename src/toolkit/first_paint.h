#pragma once

class QWidget;

// The finishing line of the start-up benchmark: when the environment variable
// VK_FIRST_PAINT_MARKER is set, writes the line "first-paint" to standard output once the
// window's first paint has been handled. Without the variable it does nothing.
void MarkFirstPaintWhenAsked(QWidget* window);
