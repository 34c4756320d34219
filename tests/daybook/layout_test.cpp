/*
 * Checks the look of the main window in the installed fonts: where its controls stand, its start
 * state, menus, Tab order, and whether the texts fit. Positions are written in the design's units
 * and turned into pixels by TwipsRect and Px, so expected and actual values go through the same
 * rounding. Controls are fetched by name from the form that the fixture provides. The fitting
 * tests first bring the window into its fullest state, then let ClippedTexts list the texts that
 * are cut, so an empty list means success.
 */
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

// Compares against QWidget::geometry(), which counts from the widget's parent. The numbers for a
// control inside a panel are therefore measured from the panel's corner, not the window's. On
// failure the class name of the widget is printed.
void ExpectAt(QWidget* widget, int left, int top, int width, int height)
{
    EXPECT_EQ(widget->geometry(), TwipsRect(left, top, width, height)) << widget->metaObject()->className();
}

TEST_F(LayoutTest, ControlsStandAtTheirDesignedPlaces)
{
    ExpectAt(Arrow(*form, 1), 120, 120, 375, 375);
    ExpectAt(BoxNamed(*form, "Text1"), 600, 120, 495, 405);
    ExpectAt(Arrow(*form, 4), 3600, 120, 375, 375);
    ExpectAt(LabelNamed(*form, "Label7"), 120, 600, 4095, 255);
    ExpectAt(ButtonNamed(*form, "Command4"), 2400, 960, 1335, 375);
    ExpectAt(ComboNamed(*form, "Combo1"), 120, 1440, 2055, 300);
    ExpectAt(ButtonNamed(*form, "Command2"), 3600, 1920, 495, 375);
    for (int r = 1; r <= 5; ++r) {
        // Rows follow one another at a pitch of 480: row 1 stands at 2400 and row 5 at 2400 + 480
        // * 4 = 4320. Row 5 ends at 4695, above the total line at 4920.
        ExpectAt(RowLabel(*form, r), 120, 2400 + 480 * (r - 1), 2055, 375);
        ExpectAt(RowAmount(*form, r), 2280, 2400 + 480 * (r - 1), 1935, 375);
    }
    ExpectAt(LabelNamed(*form, "Label3"), 120, 4920, 1335, 375);
    // Grown for the installed fonts: the total by its italic overhang, which
    // it keeps as a right margin, and the chosen-period boxes by two pixels.
    ExpectAt(LabelNamed(*form, "Label4"), 1440, 4920, 2805, 375);
    // QRect::right() is the last pixel inside the rectangle, hence the minus one. The label is
    // 2805 wide but its contents end at 2775, which leaves 30 units as the right margin.
    EXPECT_EQ(LabelNamed(*form, "Label4")->contentsRect().right(), Px(2775) - 1);
    // Both panels cover the same area, so only one of them can be seen at a time; all panels start
    // hidden.
    ExpectAt(PanelNamed(*form, "Frame1"), 120, 960, 4095, 4335);
    ExpectAt(PanelNamed(*form, "Frame2"), 120, 960, 4095, 4335);
    ExpectAt(PanelNamed(*form, "Frame3"), 75, 450, 4095, 1695);
    ExpectAt(ListNamed(*form, "File1"), 240, 360, 3615, 2115);
    ExpectAt(DefaultItemCheck(*form, 9), 360, 480 + 360 * 9, 1935, 255);
    ExpectAt(BoxNamed(*form, "Text6"), 1560, 840, 405, 375);
    // The central widget is measured rather than the window, so the menu bar does not count
    // towards the height.
    EXPECT_EQ(form->centralWidget()->size(), QSize(Px(4335), Px(5430)));
    EXPECT_EQ(RowLabel(*form, 2)->y() - RowLabel(*form, 1)->y(), Px(480)); // the row pitch
    EXPECT_EQ(form->pos(), QPoint(Px(5520), Px(3270)));
}

// A currency word wider than "￥" widens the total caption to the right; the
// total gives up as much on its left, keeps its right edge and room for
// twelve digits; a word too long even then is cut with "…".
TEST_F(LayoutTest, TotalCaptionGrowsForItsCurrencyWordAndTheTotalKeepsItsRightEdge)
{
    // The designed geometry has to be read before the first setCaption, since changing the caption
    // moves both labels.
    const QRect designedTotal = LabelNamed(*form, "Label4")->geometry();
    // By design the caption ends at 120 + 1335 = 1455 and the total begins at 1440, so the two
    // overlap slightly. The loop expects this same overlap for every word: whatever the caption
    // gains on its right, the total loses on its left.
    const int overlap = LabelNamed(*form, "Label3")->geometry().right() - designedTotal.left();
    // Twelve times the widest digit is enough for a twelve-digit number, even in a face whose
    // digits differ in width.
    int widestDigit = 0;
    for (char digit = '0'; digit <= '9'; ++digit) {
        widestDigit
            = std::max(widestDigit, LabelNamed(*form, "Label4")->fontMetrics().horizontalAdvance(QLatin1Char(digit)));
    }
    const struct {
        const char16_t* word;
        bool whole;
    } words[] = { { u"￥", true }, { u"＄", true }, { u"ドル", true }, { u"ユーロ", true },
        { u"ニュージーランドドル", false } };
    for (const auto& [word, whole] : words) {
        const QString caption = QStringLiteral("合計 ") + QString::fromUtf16(word);
        SCOPED_TRACE(caption.toStdString());
        // The caption is not reset between words, so each layout must follow from the current word
        // alone and not build on the one before.
        LabelNamed(*form, "Label3")->setCaption(caption);
        const QRect label = LabelNamed(*form, "Label3")->geometry();
        const QRect total = LabelNamed(*form, "Label4")->geometry();
        EXPECT_EQ(label.left(), Px(120));
        EXPECT_EQ(total.right(), designedTotal.right());
        EXPECT_EQ(label.right() - total.left(), overlap);
        EXPECT_GE(LabelNamed(*form, "Label4")->contentsRect().width(), 12 * widestDigit);
        EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), caption);
        const QString shown = LabelNamed(*form, "Label3")->shownText();
        // shownText() is what is painted, while caption() keeps the full text. The painted text
        // must fit in both cases, whole or cut.
        EXPECT_LE(LabelNamed(*form, "Label3")->fontMetrics().horizontalAdvance(shown),
            LabelNamed(*form, "Label3")->contentsRect().width());
        if (whole) {
            EXPECT_EQ(shown, caption);
        } else {
            EXPECT_TRUE(shown.endsWith(QStringLiteral("…"))) << shown.toStdString();
            // Without the closing "…" the painted text must be an unchanged beginning of the
            // caption.
            EXPECT_TRUE(caption.startsWith(shown.chopped(1)));
        }
    }
    // Going back to the short word must undo the growth completely, down to the designed
    // rectangles.
    LabelNamed(*form, "Label3")->setCaption(QStringLiteral("合計 ￥"));
    EXPECT_EQ(LabelNamed(*form, "Label3")->geometry(), TwipsRect(120, 4920, 1335, 375));
    EXPECT_EQ(LabelNamed(*form, "Label4")->geometry(), designedTotal);
    // The grown line moves down with the rows as the designed one does.
    LabelNamed(*form, "Label3")->setCaption(QStringLiteral("合計 ドル"));
    Click(ButtonNamed(*form, "Command1"));
    EXPECT_EQ(LabelNamed(*form, "Label3")->y(), LabelNamed(*form, "Label4")->y());
    EXPECT_EQ(LabelNamed(*form, "Label4")->geometry().right(), designedTotal.right());
    EXPECT_TRUE(ClippedTexts(*form).empty()) << testing::PrintToString(ClippedTexts(*form));
}

TEST_F(LayoutTest, CaptionsColoursAndStartState)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("もくれん帳"));
    EXPECT_EQ(LabelNamed(*form, "Label6")->caption(),
        QStringLiteral("↓クリックで選択  \u3000\u3000 \u3000ダブルクリックで削除"));
    EXPECT_EQ(LabelNamed(*form, "Label3")->caption(), QStringLiteral("合計 ￥"));
    EXPECT_EQ(Total(), QStringLiteral("0"));
    EXPECT_EQ(LabelNamed(*form, "Label4")->backColor(), QColor(255, 224, 192));
    EXPECT_EQ(LabelNamed(*form, "Label8")->foreColor(), QColor(255, 0, 0));
    EXPECT_TRUE(LabelNamed(*form, "Label8")->isHidden());
    EXPECT_EQ(ComboNamed(*form, "Combo1")->currentText(), QStringLiteral("支出項目"));
    EXPECT_FALSE(ComboNamed(*form, "Combo1")->isEnabled());
    EXPECT_FALSE(ButtonNamed(*form, "Command5")->isEnabled());
    // isHidden() reports the panel's own state. isVisible() would also be false merely because a
    // parent is not shown.
    EXPECT_TRUE(PanelNamed(*form, "Frame1")->isHidden());
    EXPECT_TRUE(PanelNamed(*form, "Frame2")->isHidden());
    EXPECT_TRUE(PanelNamed(*form, "Frame3")->isHidden());
    EXPECT_EQ(Month(), QStringLiteral("5"));
    EXPECT_EQ(Day(), QStringLiteral("12"));
    EXPECT_TRUE(BoxNamed(*form, "Text1")->isReadOnly());
    // The mask drops the vertical flags, so only the horizontal alignment is compared.
    EXPECT_EQ(RowAmount(*form, 1)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_TRUE(RowLabel(*form, r)->caption().isEmpty());
        EXPECT_TRUE(Amount(r).isEmpty());
        EXPECT_EQ(RowLabel(*form, r)->backColor(), QColor(255, 255, 255));
    }
    for (int r = 6; r <= 10; ++r) {
        // Rows beyond the fifth do not exist at first, rather than being hidden. Clicks on
        // Command1 add them, which is why the fitting test clicks it five times before it uses
        // rows up to 10.
        EXPECT_EQ(FindControl<TextBox>(*form, RowAmountNamed(r)), nullptr);
    }
}

TEST_F(LayoutTest, MenusWithNamesSeparatorsAndEnabling)
{
    const QList<QAction*> top = form->menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), QStringLiteral("メニュー"));
    EXPECT_EQ(top[2]->menu(), MenuNamed(*form, "menu02"));
    const QList<QAction*> first = MenuNamed(*form, "menu00")->actions();
    // Separators count as actions: the six entries are four commands and two separators. The size
    // is asserted first because the entries are then read by index.
    ASSERT_EQ(first.size(), 6);
    EXPECT_EQ(first[0], MenuAction(*form, "menu1"));
    EXPECT_TRUE(first[2]->isSeparator());
    EXPECT_EQ(first[3]->text(), QStringLiteral("ファイルに保存"));
    EXPECT_TRUE(first[4]->isSeparator());
    EXPECT_EQ(first[5]->text(), QStringLiteral("終了"));
    EXPECT_EQ(MenuNamed(*form, "menu02")->actions().size(), 4);
    EXPECT_EQ(MenuAction(*form, "menu8")->text(), QStringLiteral("〆日で集計"));
    EXPECT_TRUE(MenuNamed(*form, "menu03")->actions()[1]->isSeparator());
    for (const char* name : { "menu1", "menu4", "end", "menu10", "menu11" }) {
        QAction* on = MenuAction(*form, name);
        EXPECT_TRUE(on->isEnabled()) << on->text().toStdString();
    }
    for (const char* name : { "menu3", "menu6", "menu7", "menu2", "menu5", "menu8", "menu9" }) {
        QAction* off = MenuAction(*form, name);
        EXPECT_FALSE(off->isEnabled()) << off->text().toStdString();
    }
}

// The next widget the Tab key reaches; the item box's own edit line counts
// as the item box.
QWidget* NextTabStop(QWidget* widget)
{
    QWidget* next = widget->nextInFocusChain();
    // The focus chain also holds widgets that Tab passes over, so those without the TabFocus bit
    // are skipped, as are children of a combo box. Enabled and visible states are not looked at:
    // Combo1 is disabled at the start and still counts as a stop. The chain is a ring, so the loop
    // relies on at least one widget in it qualifying.
    while ((next->focusPolicy() & Qt::TabFocus) == 0 || qobject_cast<QComboBox*>(next->parentWidget()) != nullptr) {
        next = next->nextInFocusChain();
    }
    return next;
}

TEST_F(LayoutTest, KeyboardOrderStartsAtTheFirstAmountBox)
{
    // The first amount box comes ahead of the controls at the top of the window; the remaining
    // rows follow after Arrow 4. Only the joints between these groups are checked.
    EXPECT_EQ(NextTabStop(RowAmount(*form, 1)), ComboNamed(*form, "Combo1"));
    EXPECT_EQ(NextTabStop(ComboNamed(*form, "Combo1")), BoxNamed(*form, "Text1"));
    EXPECT_EQ(NextTabStop(Arrow(*form, 4)), RowAmount(*form, 2));
    EXPECT_EQ(NextTabStop(RowAmount(*form, 5)), ButtonNamed(*form, "Command1"));
    EXPECT_EQ(NextTabStop(ButtonNamed(*form, "Command8")), DefaultItemCheck(*form, 1));
}

// The designed sizes were made for other fonts; in the installed ones every
// caption and every text a box is made to hold must still show whole.
TEST_F(LayoutTest, EveryTextFitsItsControlInTheInstalledFonts)
{
    ShowDay(5, 12);
    for (int i = 0; i < 5; ++i) {
        Click(ButtonNamed(*form, "Command1"));
    }
    // Sample texts stand for what a box may come to hold, since most boxes are empty or show short
    // values at this moment.
    QHash<const QWidget*, QStringList> samples;
    for (int r = 1; r <= 10; ++r) {
        samples[RowAmount(*form, r)] = { QStringLiteral("9999999"), QStringLiteral("-999999") };
    }
    // Two seven-digit amounts give an eight-digit total.
    samples[LabelNamed(*form, "Label4")] = { QStringLiteral("19999998"), QStringLiteral("88888888") };
    for (QWidget* box : { static_cast<QWidget*>(BoxNamed(*form, "Text1")),
             static_cast<QWidget*>(BoxNamed(*form, "Text3")), static_cast<QWidget*>(BoxNamed(*form, "Text5")) }) {
        // Text1, Text3 and Text5 hold months, so 12 is the largest value; the boxes in the next
        // loop hold days, up to 31.
        samples[box] = { QStringLiteral("12") };
    }
    for (QWidget* box : { static_cast<QWidget*>(BoxNamed(*form, "Text2")),
             static_cast<QWidget*>(BoxNamed(*form, "Text4")), static_cast<QWidget*>(BoxNamed(*form, "Text6")) }) {
        samples[box] = { QStringLiteral("31"), QStringLiteral("28") };
    }
    samples[ComboNamed(*form, "Combo1")] = { QStringLiteral("項目内容") };
    const auto clipped = ClippedTexts(*form, samples);
    EXPECT_TRUE(clipped.empty()) << testing::PrintToString(clipped);

    // The memo window is checked separately, after this click has opened it.
    Click(ButtonNamed(*form, "Command4"));
    ASSERT_NE(MemoWindow(*form), nullptr);
    const auto clippedMemo = ClippedTexts(*MemoWindow(*form));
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
        // show() returns at once, where exec() would wait for an answer. The events are then
        // processed so that the box is laid out before its texts are measured.
        box.show();
        QCoreApplication::processEvents();
        const auto clipped = ClippedTexts(box);
        EXPECT_TRUE(clipped.empty()) << testing::PrintToString(clipped);
        // The buttons speak in the face of the text, not in a Latin fallback.
        const QLabel* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(text, nullptr);
        // QFontInfo names the face actually used for drawing, while QFont::family() would only
        // repeat the one asked for.
        const QString face = QFontInfo(text->font()).family();
        EXPECT_TRUE(face.startsWith(QStringLiteral("IPA"))) << face.toStdString();
        for (const QAbstractButton* button : box.buttons()) {
            EXPECT_EQ(QFontInfo(button->font()).family(), face) << button->text().toStdString();
        }
        box.hide();
    }
}

} // namespace
