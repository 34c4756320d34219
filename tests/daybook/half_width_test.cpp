// The boxes that take numbers: no input method inside them, and full-width
// digits and signs that still arrive become half-width ones.
#include "day_book_fixture.h"

#include "form3.h"
#include "half_width.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>

namespace {

class HalfWidthTest : public DayBookTest {
protected:
    // What the input method asks a box when it gets the focus.
    static bool TakesInputMethod(QWidget* box)
    {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(box, &query);
        return query.value(Qt::ImEnabled).toBool();
    }
    // Text committed by an input method that is on all the same.
    static void Commit(QWidget* box, const QString& text)
    {
        box->setFocus();
        QInputMethodEvent event;
        event.setCommitString(text);
        QApplication::sendEvent(box, &event);
    }
};

TEST(HalfWidthNumberText, FullWidthDigitsAndSignsOnly)
{
    const struct {
        const char* name;
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        { "digits", u"０１２３４５６７８９", u"0123456789" },
        { "signs_and_point", u"＋－．", u"+-." },
        { "mixed_with_half_width", u"１2３.５", u"123.5" },
        { "other_characters_stay", u"円，ａ あ", u"円，ａ あ" },
        { "empty", u"", u"" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HalfWidthNumberText(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected));
    }
}

TEST_F(HalfWidthTest, NumberBoxesRefuseTheInputMethodAndTheMemoTakesIt)
{
    const std::pair<const char*, QWidget*> refusing[] = {
        { "money 1", RowAmount(*form, 1) },
        { "money 5", RowAmount(*form, 5) },
        { "month box", BoxNamed(*form, "Text1") },
        { "day box", BoxNamed(*form, "Text2") },
        { "period from month", BoxNamed(*form, "Text3") },
        { "period from day", BoxNamed(*form, "Text4") },
        { "period to month", BoxNamed(*form, "Text5") },
        { "period to day", BoxNamed(*form, "Text6") },
    };
    for (const auto& [name, box] : refusing) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(TakesInputMethod(box));
    }
    Click(ButtonNamed(*form, "Command4"));
    EXPECT_TRUE(TakesInputMethod(MemoWindow(*form)->Text1));
}

// The day total counts a committed amount, and the next move stores it.
TEST_F(HalfWidthTest, CommittedFullWidthAmountIsStoredAsTyped)
{
    ShowDay(5, 12);
    Commit(RowAmount(*form, 1), QStringLiteral("１２００"));
    EXPECT_EQ(Amount(1), QStringLiteral("1200"));
    EXPECT_EQ(Total(), QStringLiteral("1200"));
    EXPECT_TRUE(ledger.DataChanged);
    Click(Arrow(*form, 4));
    EXPECT_EQ(ledger.EntryAmount[5][12][1], 1200.0f);
}

// A committed "＋" works the calculator as the plus key does.
TEST_F(HalfWidthTest, CommittedFullWidthPlusAddsTheNextAmount)
{
    ShowDay(5, 12);
    Commit(RowAmount(*form, 2), QStringLiteral("５０＋７"));
    Key(2, Qt::Key_Return);
    EXPECT_EQ(Amount(2), QStringLiteral("57"));
}

TEST_F(HalfWidthTest, PastedFullWidthTextBecomesHalfWidth)
{
    const struct {
        const char* name;
        const char16_t* pasted;
        const char16_t* shown;
    } cases[] = {
        { "amount", u"１２．５", u"12.5" },
        { "negative", u"－３００", u"-300" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RowAmount(*form, 3)->clear();
        QGuiApplication::clipboard()->setText(QString::fromUtf16(c.pasted));
        RowAmount(*form, 3)->setFocus();
        RowAmount(*form, 3)->paste();
        EXPECT_EQ(Amount(3), QString::fromUtf16(c.shown));
    }
    EXPECT_EQ(Total(), QStringLiteral("-300"));
}

} // namespace
