#pragma once

#include <QChar>

// The interface language as the toolkit's number edits follow it, by its letter ('F' French,
// 'E' English). The language set-up and the language switch tell it; until then the edits
// behave as in English.
void SetInterfaceLanguage(char letter);
// In French a ',' typed or pasted into a float edit is its decimal point; in English it is a
// character like any other that a float edit refuses.
bool CommaIsDecimalPoint();
// What groups the digits of a number an edit shows grouped: a narrow no-break space in French,
// as the French texts write it, and a ',' in English.
QChar DigitGroupSeparator();
