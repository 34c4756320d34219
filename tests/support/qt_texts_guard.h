// Qt's Japanese texts installed for one test as the program installs them at
// start, and taken away again, so that no other test meets them.
#pragma once

#include "qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

class JapaneseQtTextsGuard {
public:
    explicit JapaneseQtTextsGuard(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        : installed(InstallJapaneseQtTexts(folder))
    {
    }
    ~JapaneseQtTextsGuard()
    {
        // A translator taken away removes itself from the application.
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
    }
    JapaneseQtTextsGuard(const JapaneseQtTextsGuard&) = delete;
    JapaneseQtTextsGuard& operator=(const JapaneseQtTextsGuard&) = delete;

    const bool installed;
};
