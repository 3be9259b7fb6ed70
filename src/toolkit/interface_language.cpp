#include "toolkit/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

char interfaceLanguage = 0;

// Owned by the application, so that it goes with it.
QPointer<QTranslator> qtTranslator;
QString qtTranslatorDirectory;

} // namespace

void SetInterfaceLanguage(char letter) {
    interfaceLanguage = letter;
    UseQtTranslations(letter, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool UseQtTranslations(char letter, const QString& directory) {
    const bool french = letter == 'F';
    // Every change of translator sends every widget a language change: none is made when
    // nothing changes.
    if (french && qtTranslator && qtTranslatorDirectory == directory) {
        return true;
    }
    if (qtTranslator) {
        QCoreApplication::removeTranslator(qtTranslator);
        delete qtTranslator;
    }
    if (!french) {
        return true;
    }
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr) {
        return false;
    }
    auto* translator = new QTranslator(application);
    if (!translator->load(QStringLiteral("qtbase_fr"), directory)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    qtTranslator = translator;
    qtTranslatorDirectory = directory;
    return true;
}

bool CommaIsDecimalPoint() {
    return interfaceLanguage == 'F';
}

QChar DigitGroupSeparator() {
    return interfaceLanguage == 'F' ? QChar(0x202F) : QLatin1Char(',');
}
