#pragma once

class QWidget;

// No two visible child widgets of one parent anywhere in window overlap.
void ExpectNoWidgetCoversAnother(const QWidget* window);
// Every label of window is as wide and as tall as Qt's own measure of its text asks: a glyph
// taken from a fallback font makes a taller line than the label's font.
void ExpectLabelsHoldTheirTexts(const QWidget* window);
