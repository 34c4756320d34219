/*
 * Runs the memo search on each change of the text box and leads from a listed day to the day book.
 * Refresh fills hits_ and hitList in the same order, so a row number in the list is also an index
 * into hits_; Choose relies on this to find the month and day it hands to the form.
 */
#include "memo_search_window.h"

#include "design.h"
#include "form1.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

MemoSearchWindow::MemoSearchWindow(Form1& form)
    : QWidget(&form, Qt::Tool)
    , form_(form)
{
    setWindowTitle(QStringLiteral("メモを探す"));
    auto* caption = new QLabel(QStringLiteral("探す言葉"), this);
    findBox = new QLineEdit(this);
    findBox->setAccessibleName(QStringLiteral("探す言葉"));
    caption->setBuddy(findBox);
    hitList = new QListWidget(this);
    hitList->setAccessibleName(QStringLiteral("見つかった日"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(findBox);
    layout->addWidget(hitList, 1);
    resize(fontMetrics().horizontalAdvance(QStringLiteral("１２月３１日　")) * 3, fontMetrics().height() * 20);

    connect(findBox, &QLineEdit::textChanged, this, &MemoSearchWindow::Refresh);
    // A single click and the Enter key come as different signals, so both are led to Choose.
    connect(hitList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { Choose(hitList->row(item)); });
    connect(hitList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Choose(hitList->row(item)); });
}

void MemoSearchWindow::Refresh()
{
    hits_ = FindMemos(form_.ledger, S(findBox->text()));
    hitList->clear();
    for (const MemoHit& hit : hits_) {
        hitList->addItem(Q(hit.caption));
    }
}

void MemoSearchWindow::Choose(int index)
{
    // QListWidget::row gives -1 for an item it does not hold, so the sign is checked before the
    // cast to an unsigned index.
    if (index < 0 || static_cast<std::size_t>(index) >= hits_.size()) {
        return;
    }
    form_.ShowChosenDay(hits_[static_cast<std::size_t>(index)].month, hits_[static_cast<std::size_t>(index)].day);
}

// The memos change while the window stands open; it lists them afresh
// whenever the user comes back to it.
void MemoSearchWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Refresh();
}

void MemoSearchWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // ActivationChange comes when the window loses the focus as well as when it gains it; only
    // gaining it calls for a new list.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Refresh();
    }
}
