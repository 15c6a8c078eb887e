#pragma once
// A base for a widget's own proxy style. A proxy owns its base, so it cannot
// draw through the application's style object itself.
class QStyle;

namespace Orvex {
namespace Gui {

/// A new instance of the application's style (the caller owns it); Fusion,
/// the preset dialog's style, when the application's is not one QStyleFactory
/// can make (a host's own class).
QStyle* NewApplicationStyle();

} // namespace Gui
} // namespace Orvex
