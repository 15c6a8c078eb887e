/*
 * Keeps whole snapshots with a cursor: Record cuts what lies after the cursor and appends, while
 * Undo and Redo only move the cursor.
 */
#include "dialog/EditHistory.h"

namespace Orvex {
namespace Gui {
namespace DialogDetail {

void EditHistory::Start(State loaded)
{
    m_states.clear();
    m_states.push_back(std::move(loaded));
    m_current = 0;
}

bool EditHistory::Record(State state)
{
    if (m_states.empty()) {
        Start(std::move(state));
        return false;
    }
    // Only the trees are compared; a differing okEnabled alone adds no step.
    if (state.tree == m_states[m_current].tree)
        return false;
    m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(m_current) + 1, m_states.end());
    m_states.push_back(std::move(state));
    if (m_states.size() > LIMIT)
        m_states.erase(m_states.begin() + 1); // the oldest edit; the loaded state is what Revert needs
    // At the limit, the 201st state pushes out index 1, leaving 200 states and the cursor at 199.
    m_current = m_states.size() - 1;
    return true;
}

void EditHistory::SetCurrentOk(bool enabled)
{
    if (!m_states.empty())
        m_states[m_current].okEnabled = enabled;
}

const EditHistory::State* EditHistory::Undo()
{
    if (!CanUndo())
        return nullptr;
    --m_current;
    return &m_states[m_current];
}

const EditHistory::State* EditHistory::Redo()
{
    if (!CanRedo())
        return nullptr;
    ++m_current;
    return &m_states[m_current];
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
