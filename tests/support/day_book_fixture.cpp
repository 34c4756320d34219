#include "day_book_fixture.h"

#include <QUrl>

void DayBookTest::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    Open();
}

void DayBookTest::TearDown()
{
    form.reset();
}

void DayBookTest::Open()
{
    form.reset();
    form = std::make_unique<Form1>(ledger, boxes, clock, QDir(folder.path()));
    form->openDocument = [this](const QUrl& url) { opened.push_back(url); };
    form->show();
    QApplication::setActiveWindow(form.get());
}

void DayBookTest::ShowDay(int m, int d)
{
    form->Text1->setText(QString::number(m));
    form->Text2->setText(QString::number(d));
    form->ShowDayRows();
}

void DayBookTest::Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void DayBookTest::TypeInto(int row, const QString& text)
{
    form->money[row]->setFocus();
    QTest::keyClicks(form->money[row], text);
}

void DayBookTest::Key(int row, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(form->money[row], key, modifiers);
}
