/*
 * Serves the preview table from the statement and plans it refers to, and keeps one check mark per
 * row. Edits arrive in setData: a check box changes the mark here, while a picked item is only
 * passed to itemChosen, whose owner changes the plan and then calls Replanned. The plans may be
 * assigned anew but must keep their number, since the marks are sized once, at construction.
 */
#include "import_rows_model.h"

namespace {

QString DateText(const std::chrono::year_month_day& date)
{
    // Month and day are padded to two digits: 5 January 2024 reads 2024/01/05.
    return QStringLiteral("%1/%2/%3")
        .arg(static_cast<int>(date.year()))
        .arg(static_cast<unsigned>(date.month()), 2, 10, QLatin1Char('0'))
        .arg(static_cast<unsigned>(date.day()), 2, 10, QLatin1Char('0'));
}

QString StateText(const RowPlan& plan)
{
    const std::string_view word = StateWord(plan.state);
    QString text = QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
    // Only this state names another row: a duplicateRow of 10 adds （10行目） after the word.
    if (plan.state == RowState::SuspectedDuplicate) {
        text += QStringLiteral("（%1行目）").arg(plan.duplicateRow);
    }
    return text;
}

} // namespace

ImportRowsModel::ImportRowsModel(const Statement& statement, const std::vector<RowPlan>& plans, QObject* parent)
    : QAbstractTableModel(parent)
    , statement_(statement)
    , plans_(plans)
    , checked_(plans.size())
{
    for (std::size_t row = 0; row < plans_.size(); ++row) {
        checked_[row] = CheckedAtFirst(plans_[row].state);
    }
}

int ImportRowsModel::rowCount(const QModelIndex& parent) const
{
    // Qt asks for the children of a cell too; a table has none, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(checked_.size());
}

int ImportRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ImportRowsModel::Text(int row, int column) const
{
    const StatementRow& line = statement_.rows[row];
    switch (column) {
    case DateColumn:
        return DateText(line.date);
    case StoreColumn:
        return QString::fromStdString(line.store);
    case AmountColumn:
        return QString::number(line.amount);
    case ItemColumn:
        return QString::fromStdString(plans_[row].item);
    default:
        return StateText(plans_[row]);
    }
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const
{
    // Turns away an index that is invalid, out of range or of another model, since the vectors
    // below are read without a bounds check.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return Text(index.row(), index.column());
    case Qt::CheckStateRole:
        if (index.column() == DateColumn) {
            return checked_[index.row()] ? Qt::Checked : Qt::Unchecked;
        }
        // An empty value, unlike Unchecked, keeps the view from drawing a check box in the other
        // columns.
        return {};
    case Qt::TextAlignmentRole:
        if (index.column() == AmountColumn) {
            return static_cast<int>(Qt::AlignRight | Qt::AlignVCenter);
        }
        return {};
    default:
        return {};
    }
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    // In the order of the Column enum, whose values index the array.
    static const QString titles[ColumnCount] = { QStringLiteral("日付"), QStringLiteral("店名"), QStringLiteral("金額"),
        QStringLiteral("項目"), QStringLiteral("状態") };
    return section >= 0 && section < ColumnCount ? titles[section] : QVariant();
}

Qt::ItemFlags ImportRowsModel::flags(const QModelIndex& index) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return Qt::NoItemFlags;
    }
    // No cell is ItemIsSelectable, so the table has a current cell but no selection.
    switch (index.column()) {
    case DateColumn:
        return Qt::ItemIsEnabled | Qt::ItemIsUserCheckable;
    case ItemColumn:
        return Qt::ItemIsEnabled | Qt::ItemIsEditable;
    default:
        return Qt::ItemIsEnabled;
    }
}

bool ImportRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) {
        return false;
    }
    if (index.column() == DateColumn && role == Qt::CheckStateRole) {
        // The value is a Qt::CheckState as a number; anything but Checked, partly checked
        // included, clears the mark.
        SetChecked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    // No dataChanged is sent here: the listener plans the row again and Replanned(row) sends it.
    // With no listener the edit is refused.
    if (index.column() == ItemColumn && role == Qt::EditRole && itemChosen) {
        itemChosen(index.row(), value.toString().toStdString());
        return true;
    }
    return false;
}

void ImportRowsModel::Replanned()
{
    for (std::size_t row = 0; row < plans_.size(); ++row) {
        // A mark set by hand gives way to what the new state says.
        checked_[row] = CheckedAtFirst(plans_[row].state);
    }
    // Without rows the last index below would be for row -1, which is no valid cell.
    if (checked_.empty()) {
        return;
    }
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

void ImportRowsModel::Replanned(int row)
{
    checked_[row] = CheckedAtFirst(plans_[row].state);
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

bool ImportRowsModel::IsChecked(int row) const
{
    return checked_[row];
}

void ImportRowsModel::SetChecked(int row, bool checked)
{
    // An unchanged mark sends no signal, so the views have nothing to redraw.
    if (checked_[row] == checked) {
        return;
    }
    checked_[row] = checked;
    emit dataChanged(index(row, DateColumn), index(row, DateColumn), { Qt::CheckStateRole });
}

const std::vector<bool>& ImportRowsModel::CheckedRows() const
{
    return checked_;
}
