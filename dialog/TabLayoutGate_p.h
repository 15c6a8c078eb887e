#pragma once
// A tab widget has no layout of its own: every layout request that reaches it
// from its pages (a label of one control got a new text) runs its setUpLayout,
// which repaints the whole tab widget with every page widget in it. A slider
// step repainted the codec chooser, every combo box and every label of the tab.
#include <QObject>
#include <QSize>

class QTabWidget;

namespace Orvex {
namespace Gui {
namespace DialogDetail {

/// Lets a layout request reach tabs only when it can change something: when the
/// tab widget's size hints or its bar's differ from those of the last request
/// let through. The pages' own layouts still run, so a control that grows is
/// laid out within its page; tab changes, resizes and the like lay the tab
/// widget out directly and are not touched. Owned by tabs.
class TabLayoutGate : public QObject
{
public:
    explicit TabLayoutGate(QTabWidget* tabs);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Hints
    {
        QSize size, minimum, bar;
        bool operator==(const Hints& other) const
        {
            return size == other.size && minimum == other.minimum && bar == other.bar;
        }
    };
    Hints Current() const;

    QTabWidget* m_tabs;
    Hints m_last;
};

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
