#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool WantsJapaneseQtTexts(const QLocale& system)
{
    return system.language() == QLocale::Japanese || system.language() == QLocale::C;
}

bool InstallJapaneseQtTexts(const QString& folder)
{
    // The application owns the translator, so it lives as long as the
    // texts it translates.
    auto* texts = new QTranslator(QCoreApplication::instance());
    if (!texts->load(QStringLiteral("qtbase_ja"), folder) || !QCoreApplication::installTranslator(texts)) {
        delete texts;
        return false;
    }
    return true;
}

bool InstallJapaneseQtTextsForSystem()
{
    return WantsJapaneseQtTexts(QLocale::system())
        && InstallJapaneseQtTexts(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
