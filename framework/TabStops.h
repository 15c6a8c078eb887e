#pragma once
// The Tab stops inside a widget, for code that places widgets after their
// forms were built and must put their stops where they stand.
#include <QList>

class QWidget;

namespace Orvex {
namespace Gui {

/// Whether widget takes the focus itself; one whose focus goes to a proxy (a
/// spin box's inner line edit) moves with the widget it belongs to.
bool TakesFocus(const QWidget* widget);

/// The controls inside container that take the focus, in the order of the
/// focus chain, which is the order of its own form's tab stops. Popups (a
/// combo box's list) are windows of their own and stay out.
QList<QWidget*> OwnTabStops(QWidget* container);

} // namespace Gui
} // namespace Orvex
