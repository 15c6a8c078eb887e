#include "dialog/TabLayoutGate_p.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

TabLayoutGate::TabLayoutGate(QTabWidget* tabs) : QObject(tabs), m_tabs(tabs)
{
    tabs->installEventFilter(this);
}

TabLayoutGate::Hints TabLayoutGate::Current() const
{
    return {m_tabs->sizeHint(), m_tabs->minimumSizeHint(), m_tabs->tabBar()->sizeHint()};
}

bool TabLayoutGate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_tabs || event->type() != QEvent::LayoutRequest)
        return false;
    const Hints now = Current();
    if (now == m_last)
        return true;
    m_last = now;
    return false;
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
