#pragma once
// The context menu of the preset dialog's list. Each part of the dialog adds
// its entries once; every menu then shows them, part by part, in the order
// the parts added them, with a separator between parts.
#include <functional>
#include <vector>

class QMenu;

namespace Orvex {
namespace Gui {
namespace DialogDetail {

class PresetListMenu
{
public:
    /// Adds entries to a menu about to open: called each time, so the entries
    /// can say what applies to the current preset (disabled, hidden, checked).
    /// The actions belong to the menu and go with it.
    using Entries = std::function<void(QMenu& menu)>;

    void AddEntries(Entries entries) { m_parts.push_back(std::move(entries)); }
    /// Fills the menu with every part's entries.
    void Build(QMenu& menu) const;

private:
    std::vector<Entries> m_parts;
};

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
