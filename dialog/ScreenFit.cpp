#include "dialog/ScreenFit_p.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

namespace {

// QDialog places a window whose frame it does not know as if the frame were
// this wide at the sides and this tall above and below together.
constexpr int kAssumedFrameWidth = 10;
constexpr int kAssumedFrameHeight = 40;

const QScreen* ScreenOf(const QWidget* window)
{
    if (window->isVisible() && window->screen())
        return window->screen();
    // Where QDialog will put it: over its parent, else where the pointer is.
    if (const QWidget* parent = window->parentWidget())
        return parent->window()->screen();
    if (const QScreen* under = QGuiApplication::screenAt(QCursor::pos()))
        return under;
    return QGuiApplication::primaryScreen();
}

} // namespace

ScreenFit::ScreenFit(QWidget* window) : QObject(window), m_window(window), m_floor(window->minimumWidth())
{
    window->installEventFilter(this);
}

QSize ScreenFit::Room(const QWidget* window)
{
    const QScreen* screen = ScreenOf(window);
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame(kAssumedFrameWidth, kAssumedFrameHeight);
    if (window->isVisible()) {
        const QSize known = window->frameGeometry().size() - window->size();
        if (known.width() > 0 || known.height() > 0)
            frame = known;
    }
    return screen->availableGeometry().size() - frame;
}

void ScreenFit::Fit()
{
    QLayout* layout = m_window->layout();
    if (!layout || m_fitting)
        return;
    m_fitting = true; // setFixedSize posts its own layout request
    const QSize least = layout->totalMinimumSize().expandedTo(QSize(m_floor, 0));
    // Never smaller than before, even where the least size of an earlier
    // preset went past a small screen: the buttons stay under the pointer.
    // Squeezed only where that makes it fit: on a screen smaller than even its
    // least size (a phone-sized test screen) it keeps the size it wants.
    const QSize room = Room(m_window);
    const bool canFit = least.width() <= room.width() && least.height() <= room.height();
    // The contents' preferred width, not their least one: buttons with a
    // minimum width below their text would let a row shrink until a longer
    // translation is cut. Where the window already takes the room's whole
    // height, the height the contents want cannot change its size, and is not
    // measured: that height for a width other than the window's lays out every
    // word-wrapped label anew (the summary line after each edit).
    QSize hint;
    if (canFit && room.height() <= std::max(least.height(), m_taken.height())) {
        const QMargins margins = m_window->contentsMargins();
        hint = QSize(layout->sizeHint().width() + margins.left() + margins.right(), 0);
    } else {
        hint = layout->totalSizeHint();
    }
    const QSize wanted = hint.expandedTo(least);
    const QSize size = (canFit ? wanted.boundedTo(room) : wanted).expandedTo(least).expandedTo(m_taken);
    if (m_window->minimumSize() != size || m_window->maximumSize() != size) {
        m_window->setFixedSize(size);
        // Whoever bounds a control by the window's width (the preset list)
        // hears of the new one.
        QCoreApplication::postEvent(m_window, new QEvent(QEvent::LayoutRequest));
    }
    m_taken = size;
    m_shown = true;
    m_fitting = false;
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event)
{
    // Not before the first show: the hints of a window that was never shown
    // are not all there yet (FitToScreen sends the pending requests first).
    if (watched == m_window && event->type() == QEvent::LayoutRequest && m_shown)
        Fit();
    return false;
}

void FitToScreen(QWidget* window)
{
    // Hints that changed (a panel placed, a page polished) reach the window's
    // layout through posted layout requests, one level per round.
    for (int round = 0; round < 8; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (window->layout())
        window->layout()->activate();
    for (QObject* child : window->children()) {
        if (auto* fit = dynamic_cast<ScreenFit*>(child))
            fit->Fit();
    }
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
