#pragma once

class QMenuBar;
class QWidget;

// No two visible child widgets of one parent anywhere in window overlap.
void ExpectNoWidgetCoversAnother(const QWidget* window);
// Every label of window is as wide and as tall as Qt's own measure of its text asks: a glyph
// taken from a fallback font makes a taller line than the label's font.
void ExpectLabelsHoldTheirTexts(const QWidget* window);
// No text of window is cut, in the widgets' own fonts and the room the style gives them: a label
// or panel holds its text (a word-wrapping one its lines, in its width), a push button its text
// beside its icon, a check box or radio button its caption beside the indicator. Hidden widgets
// count too: the program shows them with the texts they hold.
void ExpectNoTextIsCut(const QWidget* window);
// Every title of a shown bar stands within it, none in Qt's overflow menu behind the "»" button.
void ExpectEveryTitleInTheBar(const QMenuBar* bar);
