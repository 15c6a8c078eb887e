#pragma once
// The resize widget's lock: a check box drawn as an open or closed padlock.
class QCheckBox;

namespace Orvex {
namespace Gui {

/// Draws box as the lock, from the widget's pictures (unlock-normal.png and
/// unlock-hovered.png unchecked, lock-normal.png and lock-hovered.png checked;
/// the normal picture while pressed; the "-dark" ones on a dark window), each
/// 7 x 16 pixels in the middle of a 16 x 16 box, all of which takes a click,
/// with no spacing to a text.
/// One style with the pictures loaded once serves every lock: a style sheet
/// loaded the pictures anew for each widget, and each load stayed in Qt's
/// pixmap cache.
void DrawAsLock(QCheckBox* box);

} // namespace Gui
} // namespace Orvex
