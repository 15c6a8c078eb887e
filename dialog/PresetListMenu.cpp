#include "dialog/PresetListMenu.h"

#include <QAction>
#include <QMenu>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

void PresetListMenu::Build(QMenu& menu) const
{
    for (const Entries& entries : m_parts) {
        const int before = menu.actions().size();
        if (before > 0)
            menu.addSeparator();
        entries(menu);
        // A part that added nothing leaves no empty section behind.
        if (before > 0 && menu.actions().size() == before + 1)
            menu.removeAction(menu.actions().constLast());
    }
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
