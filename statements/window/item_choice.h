// The item column of the import preview: each cell looks like a drop-down
// box and becomes one only while it is edited, so that a year of rows needs
// one box, not a box for every row.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

class ItemChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // items are the choices after the empty one; a pick goes to the model
    // as the cell's new text.
    ItemChoiceDelegate(QStringList items, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList items_;
};
