// The item column of the import preview: each cell looks like a drop-down
// box and becomes one only while it is edited, so that a year of rows needs
// one box, not a box for every row.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>

class ItemChoiceDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // items are the choices after the empty one; chosen hears the row and
    // the item the user picked.
    ItemChoiceDelegate(QStringList items, std::function<void(int, const QString&)> chosen, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    QStringList items_;
    std::function<void(int, const QString&)> chosen_;
};
