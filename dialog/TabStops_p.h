#pragma once
// The Tab order of the preset dialog, which the forms alone cannot give: its
// panels are placed by code, and a widget placed later (a new codec's widget)
// would otherwise join the end of the window's focus chain.
class QWidget;

namespace Orvex {
namespace Gui {
namespace DialogDetail {

/// Puts the Tab order of window in reading order: its layouts are followed in
/// their order (a tab widget's bar, then each page's layout), and a placed
/// settings widget keeps the order its own form gives its controls.
void OrderTabStops(QWidget* window);

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
