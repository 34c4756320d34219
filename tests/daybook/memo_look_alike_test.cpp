#include "day_book_fixture.h"

#include "form3.h"
#include "ledger_load.h"

#include <QClipboard>
#include <QInputMethodEvent>

namespace {

// The memo "10時〜12時" as a Linux input method types it cannot be saved; the
// box shows and stores the full-width tilde the ledger's code page holds.
class MemoLookAlikeTest : public DayBookTest {
protected:
    MemoBox* OpenMemo()
    {
        ledger.LedgerName = "家計";
        form->openLedger.LedgerOpen = true;
        ShowDay(3, 5);
        Click(ButtonNamed(*form, "Command4"));
        return MemoWindow(*form)->Text1;
    }
    void SaveAndExpectMemo(const std::string& memo)
    {
        ASSERT_TRUE(form->SaveLedgerData());
        Ledger reread;
        ASSERT_TRUE(ReadLedgerData(reread, folder.path().toStdString(), "家計").has_value());
        EXPECT_EQ(reread.DayMemo[3][5], memo);
    }
};

TEST_F(MemoLookAlikeTest, ComposedTextShowsAndSavesTheCodePagesCharacters)
{
    MemoBox* box = OpenMemo();
    QInputMethodEvent composed;
    // Wave dash, minus sign and yen sign, written as escapes because they look like the full-width
    // forms expected below.
    composed.setCommitString(QStringLiteral("10時\u301C12時 \u2212500\u00A5"));
    QApplication::sendEvent(box, &composed);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("10時\uFF5E12時 \uFF0D500\uFFE5"));
    SaveAndExpectMemo("10時\uFF5E12時 \uFF0D500\uFFE5");
}

TEST_F(MemoLookAlikeTest, TypedKeysAndPastedTextAreMappedToo)
{
    MemoBox* box = OpenMemo();
    TypeText(box, QStringLiteral("a\u2014b"));
    QGuiApplication::clipboard()->setText(QStringLiteral("\u00A2\u00A3\u00AC\u2016"));
    box->paste();
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a\u2015b\uFFE0\uFFE1\uFFE2\u2225"));
    SaveAndExpectMemo("a\u2015b\uFFE0\uFFE1\uFFE2\u2225");
}

} // namespace
