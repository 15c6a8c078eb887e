#include "framework/TabStops.h"

#include <QSet>
#include <QWidget>

namespace Orvex {
namespace Gui {

bool TakesFocus(const QWidget* widget)
{
    return widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
}

namespace {

// The widgets below widget that take the focus, within its window: a popup
// (a combo box's list) is a window of its own, and so is all below it.
void CollectStops(const QWidget* widget, QSet<QWidget*>& stops)
{
    for (QObject* child : widget->children()) {
        if (!child->isWidgetType())
            continue;
        auto* inner = static_cast<QWidget*>(child);
        if (inner->isWindow())
            continue;
        if (TakesFocus(inner))
            stops.insert(inner);
        CollectStops(inner, stops);
    }
}

} // namespace

QList<QWidget*> OwnTabStops(QWidget* container)
{
    // The walk ends once every stop inside is found: a settings widget's stops
    // follow it in the chain, and the rest of the window's chain (hundreds of
    // widgets in the preset dialog) has none of them.
    QSet<QWidget*> inside;
    CollectStops(container, inside);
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
