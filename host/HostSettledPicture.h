#pragma once
// The dialog's picture once it has settled.
#include <QImage>

class QWidget;

namespace PresetHost {

/// Runs the event loop until nothing that could still change widget's look is
/// pending (no posted or window-system event, no short timer of widget or of
/// a widget in it, such as a combo box's resize 20 ms after a change), then
/// pictures it. It sleeps in the event loop while it waits for a timer.
QImage SettledPicture(QWidget* widget);

} // namespace PresetHost
