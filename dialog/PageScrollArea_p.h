#pragma once
// The scroll area of a tab page of the preset dialog. It asks for the whole of
// its page (QScrollArea caps its hint at 24 lines of text), so that the window
// takes the page's size wherever the screen has room for it, and it can be
// squeezed down to a few lines on a screen that has not: the page then
// scrolls, and the window's own buttons stay in view. Sideways likewise, on a
// screen narrower than the page (a large font on a small screen).
#include <QEvent>
#include <QFrame>
#include <QScrollArea>
#include <QScrollBar>
#include <QSize>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace Orvex {
namespace Gui {

class PageScrollArea : public QScrollArea
{
public:
    explicit PageScrollArea(QWidget* parent = nullptr) : QScrollArea(parent)
    {
        // The tab page shows through, as the page looked without a scroll area.
        viewport()->setAutoFillBackground(false);
        setFrameShape(QFrame::NoFrame);
        // Not a Tab stop: the page's controls are, and the area brings each into view.
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override
    {
        const QWidget* page = widget();
        if (!page)
            return QScrollArea::sizeHint();
        return page->sizeHint().expandedTo(page->minimumSizeHint()) + Frame() +
               QSize(Scrolls() ? ScrollBarExtent() : 0, 0);
    }

    QSize minimumSizeHint() const override
    {
        const QWidget* page = widget();
        if (!page)
            return QScrollArea::minimumSizeHint();
        const int line = fontMetrics().height();
        const QSize least = page->minimumSizeHint();
        return QSize(std::min(least.width(), 12 * line) + ScrollBarExtent(), std::min(least.height(), 4 * line)) +
               Frame();
    }

protected:
    // A page that grows or shrinks (another codec's panel, the advanced rows)
    // changes this area's hints: the window's layout must hear of it. Only
    // then: a request that changes no hint (a slider's value label) would
    // lay the area out and repaint its scroll bars for nothing.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget() && event->type() == QEvent::LayoutRequest) {
            const bool handled = QScrollArea::eventFilter(watched, event);
            const QSize hint = widget()->sizeHint();
            const QSize least = widget()->minimumSizeHint();
            if (hint != m_pageHint || least != m_pageLeast) {
                m_pageHint = hint;
                m_pageLeast = least;
                updateGeometry();
            }
            return handled;
        }
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize Frame() const { return QSize(2 * frameWidth(), 2 * frameWidth()); }

    int ScrollBarExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

    // The page is taller than the room it has now: the bar shows, and takes its width.
    bool Scrolls() const { return verticalScrollBar()->isVisible(); }

    QSize m_pageHint;
    QSize m_pageLeast;
};

} // namespace Gui
} // namespace Orvex
