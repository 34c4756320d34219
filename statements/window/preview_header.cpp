#include "preview_header.h"

PreviewHeader::PreviewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
}

QSize PreviewHeader::sectionSizeFromContents(int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.section = logicalIndex;
    option.text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}
