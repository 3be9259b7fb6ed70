#pragma once

#include <QChar>
#include <QString>

// The interface language as the toolkit follows it, by its letter ('F' French, 'E' English). The
// language set-up and the language switch tell it; until then the toolkit behaves as in English.
// Qt's own dialogs (the save dialog, the message boxes' buttons) take that language too, from
// Qt's translations folder; where it holds no French, they stay in English.
void SetInterfaceLanguage(char letter);
// Puts Qt's own dialogs in the language of letter with the translations of directory; false
// when directory holds none for it, the dialogs then in English.
bool UseQtTranslations(char letter, const QString& directory);
// In French a ',' typed or pasted into a float edit is its decimal point; in English it is a
// character like any other that a float edit refuses.
bool CommaIsDecimalPoint();
// What groups the digits of a number an edit shows grouped: a narrow no-break space in French,
// as the French texts write it, and a ',' in English.
QChar DigitGroupSeparator();
