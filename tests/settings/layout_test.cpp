/*
 * Holds the settings window against fixed tables: places, captions, typing limits, Tab order and
 * the fit of its texts. Places are written in twips and converted to pixels before they are
 * compared with the live widgets. Each test opens the window through New, so the expected texts
 * are those of a first set-up with no ledger open.
 */
#include "settings_fixture.h"

#include "design.h"
#include "text_fit.h"

namespace {

using SettingsLayoutTest = SettingsTest;

// One row of the design table, in twips. Left and top are compared with geometry(), which counts
// from the parent's corner, and the name only serves to tell the rows apart in a failure message.
struct Placed {
    const char* name;
    QWidget* widget;
    int left, top, width, height;
};

TEST_F(SettingsLayoutTest, ControlsStandAtTheirDesignedPlacesWithTheirTexts)
{
    Form2* w = NewLedger();
    ASSERT_NE(w, nullptr);
    const std::vector<Placed> table {
        { "Label1", w->Label1, 120, 120, 1095, 255 },
        { "Text3", w->Text3, 1560, 120, 2055, 375 },
        { "Check2", w->Check2, 3840, 120, 2175, 495 },
        { "Label3", w->Label3, 120, 840, 1215, 375 },
        { "Text4", w->Text4, 1560, 840, 1455, 375 },
        { "Command3", w->Command3, 3120, 840, 975, 375 },
        { "List1", w->List1, 4320, 840, 1695, 1860 },
        { "Label2", w->Label2, 1560, 1440, 2535, 810 },
        { "Command4", w->Command4, 3120, 2280, 975, 375 },
        { "Label4", w->Label4, 120, 2880, 1455, 375 },
        { "Text1", w->Text1, 1800, 3000, 375, 270 },
        { "Check1", w->Check1, 3960, 3000, 2055, 255 },
        { "Label5", w->Label5, 120, 3480, 495, 255 },
        { "Combo1", w->Combo1, 180, 3900, 1095, 300 },
        { "Label6", w->Label6, 1320, 3960, 255, 255 },
        { "Combo2", w->Combo2, 1560, 3900, 1335, 300 },
        { "Label7", w->Label7, 2940, 3960, 255, 255 },
        { "Text2", w->Text2, 3180, 3840, 1215, 375 },
        // Grown for the installed fonts, with the window.
        { "Label8", w->Label8, 4440, 3960, 1995, 255 },
        { "Label9", w->Label9, 120, 4560, 375, 255 },
        { "Text5", w->Text5, 720, 4560, 375, 270 },
        { "Label10", w->Label10, 1200, 4680, 255, 255 },
        { "Label11", w->Label11, 1650, 4560, 375, 255 },
        { "Combo3", w->Combo3, 2220, 4560, 780, 300 },
        { "Command1", w->Command1, 3240, 4800, 1335, 495 },
        { "Command2", w->Command2, 4800, 4800, 1215, 495 },
    };
    // An EXPECT and not an ASSERT, so one misplaced control does not hide the others.
    for (const Placed& p : table) {
        EXPECT_EQ(p.widget->geometry(), TwipsRect(p.left, p.top, p.width, p.height)) << p.name;
    }
    // The four dividing lines share their left edge and width; of their heights in the window,
    // only those of the first and the last are checked.
    for (QFrame* line : { w->Line1, w->Line2, w->Line3, w->Line4 }) {
        EXPECT_EQ(line->x(), Px(120));
        EXPECT_EQ(line->width(), Px(5880));
    }
    EXPECT_EQ(w->Line1->y(), Px(720));
    EXPECT_EQ(w->Line4->y(), Px(4320));

    EXPECT_EQ(w->windowTitle(), QStringLiteral("設定"));
    // The size has to hold the outermost controls: Label8 ends at 4440 + 1995 = 6435 of 6450
    // across, and the buttons end at 4800 + 495 = 5295 of 5385 down.
    EXPECT_EQ(w->size(), QSize(Px(6450), Px(5385)));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Not modal, so the main window can still be used while the settings are open.
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_EQ(w->Label1->caption(), QStringLiteral("ファイル名"));
    EXPECT_EQ(w->Check2Caption->caption(), QStringLiteral("起動時にこのファイルを読み込む"));
    // The caption is a widget of its own lying over the check box. The two rectangles can be
    // compared as they stand only while both widgets have the same parent.
    EXPECT_TRUE(w->Check2->geometry().contains(w->Check2Caption->geometry()));
    // Because the caption covers part of the box, a click on it has to reach the tick too.
    QTest::mouseClick(w->Check2Caption, Qt::LeftButton);
    EXPECT_TRUE(w->Check2->isChecked());
    EXPECT_EQ(w->Label3->caption(), QStringLiteral("項目ボックスの中身"));
    EXPECT_EQ(w->Command3->text(), QStringLiteral("書き込む"));
    // One caption holding two sentences; the seven full-width spaces between them belong to the
    // text.
    EXPECT_EQ(w->Label2->caption(),
        QStringLiteral("項目内容を書き込んでください（１０個まで）\u3000\u3000\u3000\u3000\u3000\u3000\u3000"
                       "また、リスト項目をダブルクリックすると削除します"));
    EXPECT_EQ(w->Command4->text(), QStringLiteral("全削除"));
    EXPECT_EQ(w->Label4->caption(), QStringLiteral("スタート時の項目ボックスの数"));
    EXPECT_EQ(w->Text1->text(), QStringLiteral("5"));
    EXPECT_EQ(w->Check1->text(), QStringLiteral("今年はうるう年"));
    EXPECT_EQ(w->Label5->caption(), QStringLiteral("目標"));
    EXPECT_EQ(w->Combo1->count(), 3);
    EXPECT_EQ(w->Combo1->itemText(0), QStringLiteral("１日"));
    EXPECT_EQ(w->Combo1->itemText(1), QStringLiteral("月"));
    EXPECT_EQ(w->Combo1->itemText(2), QStringLiteral("１年"));
    EXPECT_EQ(w->Label6->caption(), QStringLiteral("の"));
    EXPECT_EQ(w->Label7->caption(), QStringLiteral("は"));
    // This is the tail before the currency rule has run. Once it runs, the text ends in おさえるぞ！, as
    // in the samples of the fit test below.
    EXPECT_EQ(w->Label8->caption(), QStringLiteral("円以内におさえる！"));
    // alignment() also carries the vertical flags, so they are masked off before the comparison.
    EXPECT_EQ(w->Text2->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(w->Label9->caption(), QStringLiteral("〆日"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("20"));
    EXPECT_EQ(w->Label10->caption(), QStringLiteral("日"));
    EXPECT_EQ(w->Label11->caption(), QStringLiteral("通貨"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("円"));
    EXPECT_EQ(w->Combo3->itemText(0), QStringLiteral("＄"));
    EXPECT_EQ(w->Combo3->itemText(1), QStringLiteral("￥"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("更新＆ＯＫ"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("キャンセル"));
    for (CaptionLabel* grey : { w->Label1, w->Label3, w->Label4, w->Label5, w->Label9, w->Label11 }) {
        EXPECT_EQ(grey->backColor(), LightGrey) << grey->caption().toStdString();
    }
    EXPECT_EQ(w->Label2->backColor(), White);
}

TEST_F(SettingsLayoutTest, TypingLimitsAndFocusOrder)
{
    Form2* w = NewLedger();
    // Eight digits are typed and six stay: the box drops what goes past its limit.
    TypeText(w->Text2, QStringLiteral("12345678"));
    EXPECT_EQ(w->Text2->text(), QStringLiteral("123456"));
    // The box opens with 20 and is already full at two characters. Without selecting that text
    // first, the typed digits would be refused instead of replacing it; with it, 255 leaves 25.
    w->Text5->selectAll();
    TypeText(w->Text5, QStringLiteral("255"));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("25"));

    // The expected order is not that of the places on the window: both check boxes come after the
    // two buttons. Fifteen widgets give fourteen neighbouring pairs, and the step from the last
    // back to the first is not checked.
    const std::vector<QWidget*> order { w->Text3, w->Text4, w->Text1, w->Combo1, w->Combo2, w->Text2, w->Command1,
        w->Command2, w->Check1, w->Check2, w->List1, w->Command3, w->Command4, w->Text5, w->Combo3 };
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The chain holds every widget; Tab skips those it cannot stop at and
        // the parts of a compound control.
        QWidget* next = order[i - 1]->nextInFocusChain();
        // The focus chain is a ring. If no other widget took Tab, the walk would come back to its
        // starting widget and fail the comparison below instead of running on.
        while (order[i - 1]->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)) {
            next = next->nextInFocusChain();
        }
        EXPECT_EQ(next, order[i]) << i;
    }
}

// In the installed fonts every caption shows whole, also the goal line's
// tail once the currency box has changed it, and the currency box shows a
// two-character word beside its arrow.
TEST_F(SettingsLayoutTest, EveryTextFitsItsControlInTheInstalledFonts)
{
    Form2* w = NewLedger();
    // Texts the controls can come to hold but do not show on opening, such as six nines, which
    // fill the goal amount up to its typing limit, or the longer goal line after a change to ドル.
    QHash<const QWidget*, QStringList> samples;
    samples[w->Combo3] = { QStringLiteral("ドル"), QStringLiteral("円") };
    samples[w->Label8] = { QStringLiteral("円以内におさえるぞ！"), QStringLiteral("ドル以内におさえるぞ！") };
    samples[w->Text1] = { QStringLiteral("10") };
    samples[w->Text5] = { QStringLiteral("28") };
    samples[w->Text2] = { QStringLiteral("999999") };
    const auto clipped = ClippedTexts(*w, samples);
    // The failure message prints the whole result, so every text that did not fit is seen in one
    // run.
    EXPECT_TRUE(clipped.empty()) << testing::PrintToString(clipped);
}

} // namespace
