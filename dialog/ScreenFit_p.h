#pragma once
// The size of the preset dialog: what its contents ask for, within the screen
// it opens on, taken before it is shown so that it is placed for that size.
// It then only grows, when a preset or a codec needs more, and never beyond
// the screen: walking the list or switching tabs leaves OK and Cancel where
// they are. The window is not resizable (no maximise): its size is the one
// its contents want, and on a screen too small for that the tab pages scroll.
#include <QObject>
#include <QRect>
#include <QSize>

class QEvent;
class QWidget;

namespace Orvex {
namespace Gui {
namespace DialogDetail {

class ScreenFit : public QObject
{
public:
    /// Watches window (its parent) from now on; the window's minimum width is a floor.
    explicit ScreenFit(QWidget* window);

    /// Sizes the window now (the dialog calls it as it is shown).
    void Fit();

    /// The room a window has on its screen: the screen's available area less
    /// the frame a window manager adds (as QDialog assumes when it places a
    /// window whose frame it does not know yet).
    static QSize Room(const QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    int m_floor;
    QSize m_taken;
    bool m_fitting = false;
    bool m_shown = false; // fitted once, as the window was shown
};

/// Fit() of the window's ScreenFit, if it has one.
void FitToScreen(QWidget* window);

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
