#include "day_book_fixture.h"

#include "design.h"
#include "form3.h"
#include "text_fit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>

#include <QMenuBar>

namespace {

using LayoutTest = DayBookTest;

void ExpectAt(QWidget* widget, int left, int top, int width, int height)
{
    EXPECT_EQ(widget->geometry(), TwipsRect(left, top, width, height)) << widget->metaObject()->className();
}

TEST_F(LayoutTest, ControlsStandAtTheirDesignedPlaces)
{
    ExpectAt(form->Command[1], 120, 120, 375, 375);
    ExpectAt(form->Text1, 600, 120, 495, 405);
    ExpectAt(form->Command[4], 3600, 120, 375, 375);
    ExpectAt(form->Label7, 120, 600, 4095, 255);
    ExpectAt(form->Command4, 2400, 960, 1335, 375);
    ExpectAt(form->Combo1, 120, 1440, 2055, 300);
    ExpectAt(form->Command2, 3600, 1920, 495, 375);
    for (int r = 1; r <= 5; ++r) {
        ExpectAt(form->Label[r], 120, 2400 + 480 * (r - 1), 2055, 375);
        ExpectAt(form->money[r], 2280, 2400 + 480 * (r - 1), 1935, 375);
    }
    ExpectAt(form->Label3, 120, 4920, 1335, 375);
    // Grown for the installed fonts: the total by its italic overhang, which
    // it keeps as a right margin, and the chosen-period boxes by two pixels.
    ExpectAt(form->Label4, 1440, 4920, 2805, 375);
    EXPECT_EQ(form->Label4->contentsRect().right(), Px(2775) - 1);
    ExpectAt(form->Frame1, 120, 960, 4095, 4335);
    ExpectAt(form->Frame2, 120, 960, 4095, 4335);
    ExpectAt(form->Frame3, 75, 450, 4095, 1695);
    ExpectAt(form->File1, 240, 360, 3615, 2115);
    ExpectAt(form->Check[9], 360, 480 + 360 * 9, 1935, 255);
    ExpectAt(form->Text6, 1560, 840, 405, 375);
    EXPECT_EQ(form->centralWidget()->size(), QSize(Px(4335), Px(5430)));
    EXPECT_EQ(form->RowPitch, 480);
    EXPECT_EQ(form->pos(), QPoint(Px(5520), Px(3270)));
}

// A currency word wider than "￥" widens the total caption to the right; the
// total gives up as much on its left, keeps its right edge and room for
// twelve digits; a word too long even then is cut with "…".
TEST_F(LayoutTest, TotalCaptionGrowsForItsCurrencyWordAndTheTotalKeepsItsRightEdge)
{
    const QRect designedTotal = form->Label4->geometry();
    const int overlap = form->Label3->geometry().right() - designedTotal.left();
    int widestDigit = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        widestDigit = std::max(widestDigit, form->Label4->fontMetrics().horizontalAdvance(QLatin1Char(digit)));
    }
    const struct {
        const char16_t* word;
        bool whole;
    } words[] = { { u"￥", true }, { u"＄", true }, { u"ドル", true }, { u"ユーロ", true },
        { u"ニュージーランドドル", false } };
    for (const auto& [word, whole] : words) {
        const QString caption = QStringLiteral("合計 ") + QString::fromUtf16(word);
        SCOPED_TRACE(caption.toStdString());
        form->Label3->setCaption(caption);
        const QRect label = form->Label3->geometry();
        const QRect total = form->Label4->geometry();
        EXPECT_EQ(label.left(), Px(120));
        EXPECT_EQ(total.right(), designedTotal.right());
        EXPECT_EQ(label.right() - total.left(), overlap);
        EXPECT_GE(form->Label4->contentsRect().width(), 12 * widestDigit);
        EXPECT_EQ(form->Label3->caption(), caption);
        const QString shown = form->Label3->shownText();
        EXPECT_LE(form->Label3->fontMetrics().horizontalAdvance(shown), form->Label3->contentsRect().width());
        if (whole) {
            EXPECT_EQ(shown, caption);
        } else {
            EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
            EXPECT_TRUE(caption.startsWith(shown.chopped(1)));
        }
    }
    form->Label3->setCaption(QStringLiteral("合計 ￥"));
    EXPECT_EQ(form->Label3->geometry(), TwipsRect(120, 4920, 1335, 375));
    EXPECT_EQ(form->Label4->geometry(), designedTotal);
    // The grown line moves down with the rows as the designed one does.
    form->Label3->setCaption(QStringLiteral("合計 ドル"));
    Click(form->Command1);
    EXPECT_EQ(form->Label3->y(), form->Label4->y());
    EXPECT_EQ(form->Label4->geometry().right(), designedTotal.right());
    EXPECT_TRUE(ClippedTexts(*form).empty()) << testing::PrintToString(ClippedTexts(*form));
}

TEST_F(LayoutTest, CaptionsColoursAndStartState)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳"));
    EXPECT_EQ(form->Label6->caption(), QStringLiteral("↓クリックで選択  \u3000\u3000 \u3000ダブルクリックで削除"));
    EXPECT_EQ(form->Label3->caption(), QStringLiteral("合計 ￥"));
    EXPECT_EQ(Total(), QStringLiteral("0"));
    EXPECT_EQ(form->Label4->backColor(), QColor(255, 224, 192));
    EXPECT_EQ(form->Label8->foreColor(), QColor(255, 0, 0));
    EXPECT_TRUE(form->Label8->isHidden());
    EXPECT_EQ(form->Combo1->currentText(), QStringLiteral("支出項目"));
    EXPECT_FALSE(form->Combo1->isEnabled());
    EXPECT_FALSE(form->Command5->isEnabled());
    EXPECT_TRUE(form->Frame1->isHidden());
    EXPECT_TRUE(form->Frame2->isHidden());
    EXPECT_TRUE(form->Frame3->isHidden());
    EXPECT_EQ(Month(), QStringLiteral("5"));
    EXPECT_EQ(Day(), QStringLiteral("12"));
    EXPECT_TRUE(form->Text1->isReadOnly());
    EXPECT_EQ(form->money[1]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_TRUE(form->Label[r]->caption().isEmpty());
        EXPECT_TRUE(Amount(r).isEmpty());
        EXPECT_EQ(form->Label[r]->backColor(), QColor(255, 255, 255));
    }
    for (int r = 6; r <= 10; ++r) {
        EXPECT_EQ(form->money[r], nullptr);
    }
}

TEST_F(LayoutTest, MenusWithNamesSeparatorsAndEnabling)
{
    const QList<QAction*> top = form->menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), QStringLiteral("メニュー"));
    EXPECT_EQ(top[2]->menu(), form->menu02);
    const QList<QAction*> first = form->menu00->actions();
    ASSERT_EQ(first.size(), 6);
    EXPECT_EQ(first[0], form->menu1);
    EXPECT_TRUE(first[2]->isSeparator());
    EXPECT_EQ(first[3]->text(), QStringLiteral("ファイルに保存"));
    EXPECT_TRUE(first[4]->isSeparator());
    EXPECT_EQ(first[5]->text(), QStringLiteral("終了"));
    EXPECT_EQ(form->menu02->actions().size(), 4);
    EXPECT_EQ(form->menu8->text(), QStringLiteral("〆日で集計"));
    EXPECT_TRUE(form->menu03->actions()[1]->isSeparator());
    for (QAction* on : { form->menu1, form->menu4, form->end, form->menu10, form->menu11 }) {
        EXPECT_TRUE(on->isEnabled()) << on->text().toStdString();
    }
    for (QAction* off : { form->menu3, form->menu6, form->menu7, form->menu2, form->menu5, form->menu8, form->menu9 }) {
        EXPECT_FALSE(off->isEnabled()) << off->text().toStdString();
    }
}

// The next widget the Tab key reaches; the item box's own edit line counts
// as the item box.
QWidget* NextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    while ((next->focusPolicy() & Qt::TabFocus) == 0 || qobject_cast<QComboBox*>(next->parentWidget()) != nullptr) {
        next = next->nextInFocusChain();
    }
    return next;
}

TEST_F(LayoutTest, KeyboardOrderStartsAtTheFirstAmountBox)
{
    EXPECT_EQ(NextTabStop(form->money[1]), form->Combo1);
    EXPECT_EQ(NextTabStop(form->Combo1), form->Text1);
    EXPECT_EQ(NextTabStop(form->Command[4]), form->money[2]);
    EXPECT_EQ(NextTabStop(form->money[5]), form->Command1);
    EXPECT_EQ(NextTabStop(form->Command8), form->Check[1]);
}

// The designed sizes were made for other fonts; in the installed ones every
// caption and every text a box is made to hold must still show whole.
TEST_F(LayoutTest, EveryTextFitsItsControlInTheInstalledFonts)
{
    ShowDay(5, 12);
    for (int i = 0; i < 5; ++i) {
        Click(form->Command1);
    }
    QHash<const QWidget*, QStringList> samples;
    for (int r = 1; r <= 10; ++r) {
        samples[form->money[r]] = { QStringLiteral("9999999"), QStringLiteral("-999999") };
    }
    // Two seven-digit amounts give an eight-digit total.
    samples[form->Label4] = { QStringLiteral("19999998"), QStringLiteral("88888888") };
    for (QWidget* box : { static_cast<QWidget*>(form->Text1), static_cast<QWidget*>(form->Text3),
             static_cast<QWidget*>(form->Text5) }) {
        samples[box] = { QStringLiteral("12") };
    }
    for (QWidget* box : { static_cast<QWidget*>(form->Text2), static_cast<QWidget*>(form->Text4),
             static_cast<QWidget*>(form->Text6) }) {
        samples[box] = { QStringLiteral("31"), QStringLiteral("28") };
    }
    samples[form->Combo1] = { QStringLiteral("項目内容") };
    const auto clipped = ClippedTexts(*form, samples);
    EXPECT_TRUE(clipped.empty()) << testing::PrintToString(clipped);

    Click(form->Command4);
    ASSERT_NE(form->memoWindow, nullptr);
    const auto clippedMemo = ClippedTexts(*form->memoWindow);
    EXPECT_TRUE(clippedMemo.empty()) << testing::PrintToString(clippedMemo);
}

// The boxes lay themselves out; their texts and Japanese buttons must still
// show whole in the installed fonts.
TEST_F(LayoutTest, EveryMessageBoxTextFitsInTheInstalledFonts)
{
    const struct {
        const char* name;
        const char* text;
        const char* title;
        Buttons buttons;
        Icon icon;
    } cases[] = {
        { "save_question", "内容が変更されています\r\n保存しますか？", "保存確認", Buttons::YesNoCancel,
            Icon::Question },
        { "new_question", "現在の状態を初期化します", "確認", Buttons::YesNo, Icon::Question },
        { "list_full", "これ以上データは入りません\r必要ないものを削除してください", "エラー", Buttons::Ok,
            Icon::Exclamation },
        { "version", "「もくれん帳」 Ver 4.04\r制作：もくれん帳 開発チーム", "バージョン情報", Buttons::Ok,
            Icon::None },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QMessageBox box(form);
        ComposeMessageBox(box, QString::fromUtf8(c.text), QString::fromUtf8(c.title), c.buttons, c.icon);
        box.show();
        QCoreApplication::processEvents();
        const auto clipped = ClippedTexts(box);
        EXPECT_TRUE(clipped.empty()) << testing::PrintToString(clipped);
        // The buttons speak in the face of the text, not in a Latin fallback.
        const QLabel* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(text, nullptr);
        const QString face = QFontInfo(text->font()).family();
        EXPECT_TRUE(face.startsWith(QStringLiteral("IPA"))) << face.toStdString();
        for (const QAbstractButton* button : box.buttons()) {
            EXPECT_EQ(QFontInfo(button->font()).family(), face) << button->text().toStdString();
        }
        box.hide();
    }
}

} // namespace
