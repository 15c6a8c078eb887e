#include "framework/TabStops.h"

#include <QSet>
#include <QWidget>

namespace Orvex {
namespace Gui {

bool TakesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
}

QList<QWidget*> OwnTabStops(QWidget* container)
{
    // The walk ends once every stop inside is found: a settings widget's stops
    // follow it in the chain, and the rest of the window's chain (hundreds of
    // widgets in the preset dialog) has none of them.
    QSet<QWidget*> inside;
    const QWidget* window = container->window();
    for (QWidget* widget : container->findChildren<QWidget*>()) {
        if (TakesFocus(widget) && widget->window() == window)
            inside.insert(widget);
    }
    QList<QWidget*> stops;
    for (QWidget* widget = container->nextInFocusChain();
         widget && widget != container && stops.size() < inside.size(); widget = widget->nextInFocusChain()) {
        if (inside.contains(widget))
            stops.append(widget);
    }
    return stops;
}

} // namespace Gui
} // namespace Orvex
