// A Form1 over a fresh ledger in a temporary working folder, with a fixed
// clock (12 May unless a test says otherwise) and scripted message boxes.
// The window stands alone here; the fixture of the commands builds it with
// them (program_fixture.h).
#pragma once

#include "control_named.h"
#include "form1.h"
#include "scripted_boxes.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class DayBookTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window; call again after changing the clock or the folder.
    void Open();
    // Makes the window and starts it; null until then.
    virtual Form1* Build();
    // Destroys what Build made.
    virtual void Destroy();

    // Shows month m, day d by writing the boxes and filling the rows.
    void ShowDay(int m, int d);
    // A ledger set up in this run as the first apply leaves it, not yet saved.
    void SetUpUnsavedLedger(const std::string& name);
    void Click(QWidget* widget);
    // Chooses an entry of the item list as a user's pick reports it.
    void ChooseItem(int entry);
    void TypeInto(int row, const QString& text);
    // Types any text, Japanese included, into the box with the focus.
    void TypeText(QWidget* box, const QString& text);
    void Key(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString Month() const
    {
        return BoxNamed(*form, "Text1")->text();
    }
    QString Day() const
    {
        return BoxNamed(*form, "Text2")->text();
    }
    QString Amount(int row) const
    {
        return RowAmount(*form, row)->text();
    }
    QString Total() const
    {
        return LabelNamed(*form, "Label4")->caption();
    }
    QString FilePath(const QString& name) const
    {
        return folder.filePath(name);
    }

    QTemporaryDir folder;
    Ledger ledger;
    ScriptedBoxes boxes;
    FixedClock clock { 5, 12 };
    Form1* form = nullptr;
    std::vector<QUrl> opened;

private:
    std::unique_ptr<Form1> window_;
};
