/*
 * Walks Qt's circular focus chain once round from a container to collect the focusable widgets
 * inside it.
 */
#include "framework/TabStops.h"

#include <QWidget>

namespace Orvex {
namespace Gui {

bool TakesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
}

QList<QWidget*> OwnTabStops(QWidget* container)
{
    QList<QWidget*> stops;
    for (QWidget* widget = container->nextInFocusChain(); widget && widget != container;
         widget = widget->nextInFocusChain()) {
        // The chain runs through the whole window, so widgets outside the container turn up as
        // well.
        if (container->isAncestorOf(widget) && TakesFocus(widget))
            stops.append(widget);
    }
    return stops;
}

} // namespace Gui
} // namespace Orvex
