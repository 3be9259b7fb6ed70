#include "toolkit/interface_language.h"

namespace {

char interfaceLanguage = 0;

} // namespace

void SetInterfaceLanguage(char letter) {
    interfaceLanguage = letter;
}

bool CommaIsDecimalPoint() {
    return interfaceLanguage == 'F';
}

QChar DigitGroupSeparator() {
    return interfaceLanguage == 'F' ? QChar(0x202F) : QLatin1Char(',');
}
