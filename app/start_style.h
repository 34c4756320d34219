// The application's own style, drawn exactly as the desktop's: it holds back
// the icons of the menu bar's extension button, which the day book's menus
// never overflow into, until one is drawn. Made at once, they are read from
// image files while the menu bar is built, and reading them loads every
// image-format module just to learn the files' format.
#pragma once

#include <QProxyStyle>

class StartStyle : public QProxyStyle {
public:
    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;
};
