#include "day_book_fixture.h"
#include "table_rows.h"

#include "design.h"
#include "form3.h"
#include "ledger_load.h"

#include <QInputMethodEvent>

namespace {

class MemoTest : public DayBookTest {
protected:
    MemoBox* Box() const
    {
        return MemoWindow(*form)->Text1;
    }
    void NewLine()
    {
        QTest::keyClick(Box(), Qt::Key_Return);
    }
    // Text committed by the input method, as Japanese is typed.
    void Compose(const QString& text)
    {
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(Box(), &event);
    }
};

TEST_F(MemoTest, ButtonOpensBesideTheWindowAndClosingStoresTheMemo)
{
    ShowDay(3, 5);
    Click(ButtonNamed(*form, "Command4"));
    ASSERT_NE(MemoWindow(*form), nullptr);
    Form3* window = MemoWindow(*form);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(ButtonNamed(*form, "Command4")->text(), QStringLiteral("メモを閉じる"));
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_EQ(window->size(), QSize(Px(3510), Px(3165)));
    EXPECT_EQ(Box()->geometry(), TwipsRect(120, 120, 3255, 2895));
    EXPECT_EQ(Box()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(Box()->testAttribute(Qt::WA_InputMethodEnabled));
    const QRect main = form->frameGeometry();
    EXPECT_EQ(window->pos(), QPoint(main.left() + main.width(), main.top() + main.height() / 2));
    EXPECT_FALSE(window->isModal());

    TypeText(Box(), QStringLiteral("病院"));
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ledger.DayMemo[3][5], "病院");
    EXPECT_EQ(ButtonNamed(*form, "Command4")->text(), QStringLiteral("一口メモ"));
    EXPECT_EQ(form->focusWidget(), RowAmount(*form, 1));
    EXPECT_TRUE(LabelNamed(*form, "Label8")->isHidden());
    // Made once, then only hidden and shown; it keeps its text.
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_EQ(MemoWindow(*form), window);
}

TEST_F(MemoTest, OpeningMarksAChangeOnlyWhenTheBoxTextChanges)
{
    ShowDay(3, 5);
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_FALSE(ledger.DataChanged);
    Click(ButtonNamed(*form, "Command4"));
    ledger.DayMemo[3][6] = "買い物";
    ShowDay(3, 6);
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_TRUE(ledger.DataChanged);
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("買い物"));
}

TEST_F(MemoTest, TwoLinesSurviveNavigationSaveAndReload)
{
    ledger.LedgerName = "家計";
    form->SetItemList({ "食費" });
    form->shown.LastItemIndex = 0;
    ledger.ClosingDay = 20;
    form->openLedger.LedgerOpen = true;
    ButtonNamed(*form, "Command5")->setEnabled(true);
    ShowDay(3, 5);
    Click(ButtonNamed(*form, "Command4"));
    TypeText(Box(), QStringLiteral("病院"));
    NewLine();
    TypeText(Box(), QStringLiteral("薬局 1200"));
    Click(Arrow(*form, 4));
    EXPECT_EQ(ledger.DayMemo[3][5], "病院\r\n薬局 1200");
    EXPECT_EQ(Box()->toPlainText(), QString());
    Click(Arrow(*form, 3));
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("病院\n薬局 1200"));
    EXPECT_FALSE(LabelNamed(*form, "Label8")->isHidden());

    // Typed on, not closed, then saved: the save takes the open window's text.
    QTest::keyClick(Box(), Qt::Key_End, Qt::ControlModifier);
    NewLine();
    TypeText(Box(), QStringLiteral("熱"));
    Click(ButtonNamed(*form, "Command5"));
    EXPECT_FALSE(ledger.DataChanged);
    Ledger reread;
    ASSERT_TRUE(ReadLedgerData(reread, folder.path().toStdString(), "家計").has_value());
    EXPECT_EQ(reread.DayMemo[3][5], "病院\r\n薬局 1200\r\n熱");

    ledger = Ledger {};
    Open();
    form->openLedger.LoadName = "家計";
    ASSERT_TRUE(form->LoadLedger());
    ShowDay(3, 5);
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("病院\n薬局 1200\n熱"));
}

// Opening the memo window hands its box the keyboard, with the cursor after
// the memo. (Which window is active, and the quote warning's handing the
// focus back, only a window manager shows: the X tests check those.)
TEST_F(MemoTest, OpeningPutsTheCursorAtTheEndOfTheMemo)
{
    ledger.DayMemo[3][5] = "病院";
    ShowDay(3, 5);
    RowAmount(*form, 1)->setFocus();
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_EQ(MemoWindow(*form)->focusWidget(), Box());
    EXPECT_TRUE(Box()->textCursor().atEnd());
    TypeText(MemoWindow(*form)->focusWidget(), QStringLiteral("、熱"));
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("病院、熱"));
}

// One way of entering text: composed sends it as a single input method commit instead of key by
// key, and warned tells whether the box about quotes must appear.
struct QuoteCase : NamedRow {
    const char16_t* typed;
    bool composed;
    bool warned;
};

class QuoteTest : public MemoTest, public testing::WithParamInterface<QuoteCase> { };

TEST_P(QuoteTest, DoubleQuotesAreWarnedAboutAndStillTyped)
{
    const QuoteCase& c = GetParam();
    Click(ButtonNamed(*form, "Command4"));
    const QString typed = QString::fromUtf16(c.typed);
    if (c.composed) {
        Compose(typed);
    } else {
        TypeText(Box(), typed);
    }
    EXPECT_EQ(Box()->toPlainText(), typed);
    if (!c.warned) {
        EXPECT_TRUE(boxes.shown.empty());
        return;
    }
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(IsBox(boxes.shown[0],
        { QStringLiteral("「\"」は使わないようにしてください"), QStringLiteral("注意"), Icon::Exclamation,
            Buttons::Ok }));
}

// The ASCII quote and the right double quote warn, the latter also at the end of a longer commit,
// which still gives a single box. The left double quote does not warn.
INSTANTIATE_TEST_SUITE_P(Table, QuoteTest,
    testing::Values(QuoteCase { "ascii_quote_key", u"\"", false, true },
        QuoteCase { "right_double_quote_key", u"\u201D", false, true },
        QuoteCase { "right_double_quote_from_the_input_method", u"「本」\u201D", true, true },
        QuoteCase { "left_double_quote", u"\u201C", false, false },
        QuoteCase { "japanese_without_quotes", u"日用品", true, false }),
    RowName());

} // namespace
