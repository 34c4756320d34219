/*
 * Marks a top-level window with a role kept in a dynamic property, which an accessibility factory
 * reads when Qt asks for the window's interface.
 */
#include "accessible_role.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

const char* const RoleProperty = "mokurenAccessibleRole";

QAccessibleInterface* MarkedWindow(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || !widget->isWindow()) {
        // Null leaves the object to the factories installed earlier and, after them, to Qt's own.
        return nullptr;
    }
    const QVariant role = widget->property(RoleProperty);
    if (!role.isValid()) {
        return nullptr;
    }
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void SetAccessibleRole(QWidget* window, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(MarkedWindow);
        return true;
    }();
    (void)installed;
    window->setProperty(RoleProperty, static_cast<int>(role));
}
