// The rows of the import preview as a table: each cell's text, check box
// and alignment are worked out from the statement and the plans when the
// view asks for them, so that a year of rows costs nothing for the rows the
// user never scrolls to. It owns which rows are checked; the window owns the
// plans and tells it when they change.
#pragma once

#include "import_plan.h"
#include "statement.h"

#include <QAbstractTableModel>

#include <functional>

class ImportRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { DateColumn, StoreColumn, AmountColumn, ItemColumn, StateColumn, ColumnCount };

    // statement and plans outlive the model and hold a plan for each row.
    ImportRowsModel(const Statement& statement, const std::vector<RowPlan>& plans, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // The check box of the date column, or the item picked in the item column.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // Every row planned again: each is checked as its new state says.
    void Replanned();
    // One row planned again, as Replanned.
    void Replanned(int row);
    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    const std::vector<bool>& CheckedRows() const;

    // Hears the row and the item the user picked for it; "" for none.
    std::function<void(int, const std::string&)> itemChosen;

private:
    QString Text(int row, int column) const;

    const Statement& statement_;
    const std::vector<RowPlan>& plans_;
    std::vector<bool> checked_;
};
