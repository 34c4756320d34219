// The item box puts an item on a row only when the user chooses one of its
// entries; typing into the box changes only the box's text.
#include "day_book_fixture.h"

#include <QApplication>
#include <QLineEdit>

namespace {

class TypedItemTest : public DayBookTest {
protected:
    void SetUp() override
    {
        DayBookTest::SetUp();
        form->SetItemList({ "食費", "光熱費", "交通費" });
        ComboNamed(*form, "Combo1")->setEnabled(true);
        form->shown.LastItemIndex = 2;
        form->openLedger.LedgerOpen = true;
        ShowDay(5, 12);
        Click(RowLabel(*form, 1));
    }

    // A key as the keyboard sends it: to the widget with the focus.
    void PressInItemBox(Qt::Key key)
    {
        ComboNamed(*form, "Combo1")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key);
    }

    void TypeIntoItemBox(const QString& text)
    {
        ComboNamed(*form, "Combo1")->setFocus();
        ComboNamed(*form, "Combo1")->lineEdit()->selectAll();
        TypeText(ComboNamed(*form, "Combo1"), text);
    }
};

TEST_F(TypedItemTest, TypedTextConfirmedWithEnterOrLeftChangesNoRow)
{
    const struct {
        const char* name;
        const char* typed;
    } cases[] = { { "text_of_no_entry", "a5" }, { "text_of_an_entry", "光熱費" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TypeIntoItemBox(QString::fromUtf8(c.typed));
        PressInItemBox(Qt::Key_Return);
        EXPECT_EQ(RowLabel(*form, 1)->caption(), QString());
        EXPECT_EQ(ledger.EntryItem[5][12][1], 0);
        EXPECT_EQ(ComboNamed(*form, "Combo1")->currentText(), QString::fromUtf8(c.typed));
        EXPECT_EQ(ComboNamed(*form, "Combo1")->count(), 3);
        // Leaving the box, as a click elsewhere does.
        RowAmount(*form, 2)->setFocus();
        EXPECT_EQ(RowLabel(*form, 1)->caption(), QString());
    }
}

TEST_F(TypedItemTest, ArrowKeysStillChooseAnEntry)
{
    PressInItemBox(Qt::Key_Down);
    EXPECT_EQ(RowLabel(*form, 1)->caption(), QStringLiteral("食費"));
    EXPECT_EQ(ledger.EntryItem[5][12][1], 1);
    Click(RowLabel(*form, 2));
    PressInItemBox(Qt::Key_Down);
    EXPECT_EQ(RowLabel(*form, 2)->caption(), QStringLiteral("光熱費"));
}

} // namespace
