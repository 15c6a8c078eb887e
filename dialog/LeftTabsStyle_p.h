#pragma once
// Left-aligned tabs without a style sheet: a sheet anywhere on the dialog puts
// every widget below it through Qt's style-sheet style, which made each
// widget placed in a tab page cost a style proxy and a polish, and each combo
// box build its drop-down at once.
class QTabWidget;

namespace Orvex {
namespace Gui {
namespace DialogDetail {

/// Gives tabs a style that puts its bar at the left whatever the application's
/// style does (macOS centres tab bars). The style draws as the application's
/// style, so the tabs look as before; it belongs to tabs.
void AlignTabBarLeft(QTabWidget* tabs);

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
