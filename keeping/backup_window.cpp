/*
 * Shows kept versions as lines of text and hands the picked one to a callback. SetRows stores the
 * rows and fills the list in the same order, so a row number of the list is also an index into
 * rows_. The button and the activation of a line both end in Choose, which hides the window before
 * it calls chosen.
 */
#include "backup_window.h"

#include "numbers.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Room beside the longest line for the list's frame and its scroll bar.
constexpr int ScrollRoom = 24;

// "56194" as "56,194": the integer digits in threes, a sign, a fraction or an
// exponent left as they are.
QString Grouped(const std::string& number)
{
    const std::size_t start = number.starts_with('-') ? 1 : 0;
    // With nothing after the digits the search gives npos, which min turns into the length.
    const std::size_t end = std::min(number.find_first_not_of("0123456789", start), number.size());
    std::string grouped = number.substr(0, start);
    for (std::size_t at = start; at < end; ++at) {
        // A comma goes where a multiple of three digits remains: in "56194" at index 2, with 3
        // left. The test against start keeps "123456" from beginning with one.
        if (at > start && (end - at) % 3 == 0) {
            grouped += ',';
        }
        grouped += number[at];
    }
    return QString::fromStdString(grouped + number.substr(end));
}

QString SummaryText(const std::optional<VersionSummary>& summary)
{
    if (!summary) {
        return QStringLiteral("記入のある日 0日");
    }
    const QString days = QStringLiteral("記入のある日 %1日").arg(summary->daysWithEntries);
    const QString last = summary->lastMonth == 0
        ? QStringLiteral("最後の記入 なし")
        : QStringLiteral("最後の記入 %1月%2日").arg(summary->lastMonth).arg(summary->lastDay);
    return days + QStringLiteral("　") + last + QStringLiteral("　合計 ") + Grouped(NumberText(summary->yearTotal))
        + QString::fromStdString(summary->currency);
}

QString RowText(const BackupRow& row, bool showLedgerName)
{
    const LocalTime& t = row.version.savedAt;
    // Only the time is padded to two digits: 5 March, 9:05:03 ends in "3月5日 09:05:03".
    const QString when = QStringLiteral("%1年%2月%3日 %4:%5:%6")
                             .arg(t.year)
                             .arg(t.month)
                             .arg(t.day)
                             .arg(t.hour, 2, 10, QLatin1Char('0'))
                             .arg(t.minute, 2, 10, QLatin1Char('0'))
                             .arg(t.second, 2, 10, QLatin1Char('0'));
    // A second version of the same second shows its count.
    const QString count = row.version.sequence > 1 ? QStringLiteral("（%1）").arg(row.version.sequence) : QString();
    const QString line = when + count + QStringLiteral("　") + SummaryText(row.summary);
    return showLedgerName ? QString::fromStdString(row.version.ledgerName) + QStringLiteral("　") + line : line;
}

} // namespace

// The window flag makes this a window of its own even with a parent. The widgets made here are its
// children, and Qt deletes them with it.
BackupWindow::BackupWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("バックアップから戻す"));
    auto* caption = new QLabel(QStringLiteral("戻すバックアップを選んでください（新しい順）"), this);
    list = new QListWidget(this);
    list->setAccessibleName(QStringLiteral("バックアップの一覧"));
    restoreButton = new QPushButton(QStringLiteral("戻す"), this);
    closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(restoreButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list);
    layout->addLayout(buttons);
    resize(460, 320);

    restoreButton->setEnabled(false);
    // The row is -1 when the list has no current line, as after a clear, and that turns the button
    // off.
    connect(list, &QListWidget::currentRowChanged, this, [this](int row) { restoreButton->setEnabled(row >= 0); });
    connect(list, &QListWidget::itemActivated, this, &BackupWindow::Choose);
    connect(restoreButton, &QPushButton::clicked, this, &BackupWindow::Choose);
    // Closing only hides the window, so its rows stay until the next SetRows.
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);
}

void BackupWindow::SetRows(std::vector<BackupRow> rows, bool showLedgerName)
{
    // Moved first, because the loop and later Choose read rows_; the parameter is not to be used
    // after this.
    rows_ = std::move(rows);
    list->clear();
    for (const BackupRow& row : rows_) {
        list->addItem(RowText(row, showLedgerName));
    }
    // Wide enough for the longest line, within the screen.
    const QMargins margins = layout()->contentsMargins();
    const int wanted
        = list->sizeHintForColumn(0) + 2 * list->frameWidth() + margins.left() + margins.right() + ScrollRoom;
    const int most = screen() != nullptr ? screen()->availableGeometry().width() : wanted;
    // The window grows but never shrinks here: at width 460, a wanted 600 widens it if the screen
    // allows, while a wanted 300 leaves it at 460.
    resize(std::max(width(), std::min(wanted, most)), height());
    restoreButton->setEnabled(false);
}

void BackupWindow::Choose()
{
    const int row = list->currentRow();
    // Guards the index below, as the list may have no current row.
    if (row < 0 || row >= static_cast<int>(rows_.size())) {
        return;
    }
    hide();
    if (chosen) {
        // The callback gets a reference into rows_, which holds only until SetRows replaces them;
        // a callback that refills the list must copy the version first.
        chosen(rows_[row].version);
    }
}
