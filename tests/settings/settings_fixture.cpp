/*
 * Drives the day book's settings window through its own widgets, so that the program's handlers
 * run as they do for a user. The window is looked up among the main form's direct children, so a
 * helper that opens it must fire the menu entry first. Text and choices then go into the window
 * that was found.
 */
#include "settings_fixture.h"

#include <QApplication>
#include <QFile>

Form2* SettingsTest::Settings() const
{
    for (Form2* window : form->findChildren<Form2*>(Qt::FindDirectChildrenOnly)) {
        if (window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

Form2* SettingsTest::NewLedger()
{
    // The answer has to be waiting before the trigger, because the question is asked while the
    // menu entry runs. Clearing the shown boxes afterwards leaves a test with only the boxes it
    // causes itself.
    boxes.Reply(Answer::Yes);
    MenuAction(*form, "menu1")->trigger();
    boxes.shown.clear();
    return Activated(Settings());
}

// Focus moves, and the goal amount's lost-focus rule runs, only in the
// active window.
Form2* SettingsTest::Activated(Form2* window)
{
    if (window != nullptr) {
        QApplication::setActiveWindow(window);
    }
    return window;
}

void SettingsTest::OpenLedger(const std::string& name, const std::vector<std::string>& items)
{
    ledger.LedgerName = name;
    form->SetItemList(items);
    // Index of the last item, counted from 0: three items give 2. The list must hold at least one
    // item, since 0 - 1 wraps around.
    form->shown.LastItemIndex = static_cast<Byte>(items.size() - 1);
    ledger.StartRows = 5;
    ledger.ClosingDay = 20;
    form->openLedger.LedgerOpen = true;
}

// What choosing an entry from the drop-down list does.
void SettingsTest::Pick(QComboBox* box, int index)
{
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is sent
    // by hand.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

void SettingsTest::FillRequired(Form2* window, const QString& name)
{
    TypeText(window->Text3, name);
    Pick(window->Combo1, 1);
}

QByteArray SettingsTest::FileBytes(const QString& name) const
{
    QFile file(FilePath(name));
    // A file that cannot be opened reads as empty bytes, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly)) {
        return QByteArray();
    }
    return file.readAll();
}

void SettingsTest::WriteFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(FilePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A user's double click: the first click selects the entry.
void SettingsTest::DoubleClickEntry(QListWidget* list, int row)
{
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}
