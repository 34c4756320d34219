/*
 * Answers a request for a tool bar extension icon made without a style option with an icon whose
 * engine knows only the base style and which icon to ask it for. The first paint, pixmap or size
 * request on that engine fetches the real icon, and later requests go to the same one. Other
 * requests pass straight on to the base class.
 */
#include "start_style.h"

#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace {

// Stands for one of the base style's icons and asks the base style for it
// the first time it is drawn or measured.
class HeldBackIcon : public QIconEngine {
public:
    HeldBackIcon(const QStyle& style, QStyle::StandardPixmap icon)
        : style_(style)
        , icon_(icon)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return real().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return real().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return real().availableSizes(mode, state);
    }

    QString key() const override
    {
        return QStringLiteral("HeldBackIcon");
    }

    QIconEngine* clone() const override
    {
        // A copy made after the first use shares the fetched icon; one made before it fetches its
        // own.
        auto* copy = new HeldBackIcon(style_, icon_);
        copy->real_ = real_;
        return copy;
    }

    // The base style's icons are never null; answering so draws nothing.
    bool isNull() override
    {
        return false;
    }

private:
    const QIcon& real()
    {
        if (!real_) {
            real_ = std::make_shared<QIcon>(style_.standardIcon(icon_));
        }
        return *real_;
    }

    // Kept as a reference: the base style has to outlive engines that have not fetched their icon
    // yet.
    const QStyle& style_;
    QStyle::StandardPixmap icon_;
    std::shared_ptr<QIcon> real_;
};

} // namespace

QIcon StartStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // A request with an option passes on at once, because the engine keeps no option to ask with
    // later.
    if ((icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
        && option == nullptr) {
        return QIcon(new HeldBackIcon(*baseStyle(), icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}
