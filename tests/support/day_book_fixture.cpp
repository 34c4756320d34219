/*
 * Builds a Form1 over the fixture's ledger, clock, scripted boxes and temporary folder, and drives
 * it with the clicks and keys a user would give. SetUp goes through Open, which calls the virtual
 * Build and Destroy, so a derived fixture can put its own window in place. The form pointer owns
 * nothing here and is valid only between Build and Destroy.
 */
#include "day_book_fixture.h"

#include <QKeyEvent>
#include <QUrl>

void DayBookTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    Open();
}

void DayBookTest::TearDown()
{
    Destroy();
}

void DayBookTest::Open()
{
    // The old window goes before the new one is made; the ledger, the folder and the list of
    // opened URLs are kept.
    Destroy();
    form = Build();
    form->openDocument = [this](const QUrl& url) { opened.push_back(url); };
    form->show();
    QApplication::setActiveWindow(form);
}

Form1* DayBookTest::Build()
{
    window_ = std::make_unique<Form1>(ledger, boxes, clock, QDir(folder.path()));
    window_->Form_Load();
    return window_.get();
}

void DayBookTest::Destroy()
{
    form = nullptr;
    window_.reset();
}

void DayBookTest::ShowDay(int m, int d)
{
    BoxNamed(*form, "Text1")->setText(QString::number(m));
    BoxNamed(*form, "Text2")->setText(QString::number(d));
    form->ShowDayRows();
}

void DayBookTest::SetUpUnsavedLedger(const std::string& name)
{
    ledger.LedgerName = name;
    form->SetItemList({ "食費", "光熱費" });
    form->shown.LastItemIndex = 1;
    ledger.ClosingDay = 20;
    form->openLedger.LedgerOpen = true;
    MenuAction(*form, "menu3")->setEnabled(true);
    ButtonNamed(*form, "Command5")->setEnabled(true);
}

void DayBookTest::Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void DayBookTest::ChooseItem(int entry)
{
    QComboBox* list = ComboNamed(*form, "Combo1");
    list->setCurrentIndex(entry);
    // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so it is
    // emitted here.
    emit list->activated(entry);
}

void DayBookTest::TypeInto(int row, const QString& text)
{
    RowAmount(*form, row)->setFocus();
    QTest::keyClicks(RowAmount(*form, row), text);
}

void DayBookTest::Key(int row, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(RowAmount(*form, row), key, modifiers);
}

// QTest's key clicks carry Latin-1 text only; Japanese names need their
// characters sent as they come from the keyboard.
void DayBookTest::TypeText(QWidget* box, const QString& text)
{
    box->setFocus();
    QWidget* target = box->focusProxy() != nullptr ? box->focusProxy() : box;
    for (const QChar c : text) {
        // Qt's codes for ASCII letters are those of the capitals, so 'a' gives 0x41, Qt::Key_A; a
        // Japanese character gets Key_unknown and travels only in the event's text.
        const int key
            = c.unicode() < 0x80 ? static_cast<int>(c.toUpper().unicode()) : static_cast<int>(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &release);
    }
}
