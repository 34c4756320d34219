// The column titles of the import preview. A header measures its titles in
// bold, to leave room for a column shown as selected; the preview's cells
// are never selected, so its titles are measured in the face they are
// painted in, and the first opening does not load a bold face for that alone.
#pragma once

#include <QHeaderView>

class PreviewHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit PreviewHeader(QWidget* parent = nullptr);

protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
