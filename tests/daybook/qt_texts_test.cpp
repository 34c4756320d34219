// Qt's own texts in a text box's context menu: Japanese where the system
// asks for them and Qt's translation is installed, Qt's English otherwise.
#include "day_book_fixture.h"
#include "form3.h"
#include "qt_texts_guard.h"
#include "table_rows.h"

#include <QMenu>
#include <memory>

namespace {

struct LanguageCase : NamedRow {
    const char* locale;
    bool japanese;
};

class QtTextsLanguageTest : public testing::TestWithParam<LanguageCase> { };

TEST_P(QtTextsLanguageTest, JapaneseOrUnsetLanguagesGetJapaneseQtTexts)
{
    EXPECT_EQ(WantsJapaneseQtTexts(QLocale(QString::fromLatin1(GetParam().locale))), GetParam().japanese);
}

INSTANTIATE_TEST_SUITE_P(Table, QtTextsLanguageTest,
    testing::Values(LanguageCase { "japanese", "ja_JP", true }, LanguageCase { "unset", "C", true },
        LanguageCase { "english", "en_US", false }, LanguageCase { "german", "de_DE", false },
        LanguageCase { "chinese", "zh_CN", false }),
    RowName());

using QtTextsTest = DayBookTest;

// The menu's entries as read, without the mnemonic and the shortcut.
QStringList MenuTexts(QMenu* made)
{
    std::unique_ptr<QMenu> menu(made);
    QStringList texts;
    for (QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts.push_back(action->text().section(QLatin1Char('\t'), 0, 0).remove(QRegularExpression(R"(\(&.\)|&)")));
        }
    }
    return texts;
}

TEST_F(QtTextsTest, ABoxsContextMenuSpeaksJapanese)
{
    const JapaneseQtTextsGuard texts;
    ASSERT_TRUE(texts.installed) << "qtbase_ja.qm is missing (scripts/install-deps)";
    Click(ButtonNamed(*form, "Command4"));
    for (QMenu* menu :
        { RowAmount(*form, 1)->createStandardContextMenu(), MemoWindow(*form)->Text1->createStandardContextMenu() }) {
        const QStringList entries = MenuTexts(menu);
        for (const char16_t* wanted : { u"元に戻す", u"切り取り", u"コピー", u"貼り付け" }) {
            EXPECT_TRUE(entries.contains(QString::fromUtf16(wanted)))
                << QString::fromUtf16(wanted).toStdString() << " not in " << entries.join(u' ').toStdString();
        }
    }
}

TEST_F(QtTextsTest, WithoutTheTranslationQtsEnglishStays)
{
    const QTemporaryDir empty;
    const JapaneseQtTextsGuard texts(empty.path());
    EXPECT_FALSE(texts.installed);
    EXPECT_TRUE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty());
    EXPECT_TRUE(MenuTexts(RowAmount(*form, 1)->createStandardContextMenu()).contains(QStringLiteral("Undo")));
}

} // namespace
