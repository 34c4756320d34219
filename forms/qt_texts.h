// Qt's own texts in Japanese: the context menu of every text box, the file
// dialogs, the print preview and the print dialog speak English unless Qt's
// translation is installed. The program's own texts are Japanese whatever
// the system's language; Qt's follow the system where it names another
// language.
#pragma once

#include <QLocale>
#include <QString>

// Whether Qt's texts are wanted in Japanese: the system's language is
// Japanese, or no language is set (the C locale).
bool WantsJapaneseQtTexts(const QLocale& system);

// Installs Qt's Japanese texts from qtbase_ja.qm in the folder, for the rest
// of the run. Where the file is missing or unreadable, Qt's English stays
// and nothing changes; the answer says whether the texts were installed.
bool InstallJapaneseQtTexts(const QString& folder);

// The above for this system: Qt's own translation folder, when the system's
// language asks for it.
bool InstallJapaneseQtTextsForSystem();
