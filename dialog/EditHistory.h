#pragma once
// The edits made to the loaded preset, as a list of whole states of its
// settings: undo and redo step through them, revert goes back to the first.
#include "Property.h"

#include <cstddef>
#include <deque>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

class EditHistory
{
public:
    /// One state: the working copy's tree after an edit (the rules' own
    /// changes included) and whether OK was enabled then.
    struct State
    {
        Core::Property tree;
        bool okEnabled = true;
    };

    /// The most states kept; the oldest edits go first, the loaded state stays.
    static constexpr size_t LIMIT = 200;

    /// A new history that starts at the loaded preset.
    void Start(State loaded);
    /// The state after an edit; the steps that could be redone go. A state
    /// equal to the current one is no step (a value set to what it was).
    /// Returns whether a step was added.
    bool Record(State state);
    /// OK of the current state (the dialog disables it once after opening).
    void SetCurrentOk(bool enabled);

    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current + 1 < m_states.size(); }
    /// Steps back (forward) and returns the state to show; null when there is none.
    const State* Undo();
    const State* Redo();

    bool IsEmpty() const { return m_states.empty(); }
    const State& Current() const { return m_states.at(m_current); }
    const State& Loaded() const { return m_states.front(); }
    /// The settings are those of the loaded preset.
    bool AtLoaded() const { return !m_states.empty() && m_states[m_current].tree == m_states.front().tree; }

private:
    // [0] the loaded preset. A deque: once the limit is reached, each step
    // drops the oldest edit after it, and a vector would move every state along.
    std::deque<State> m_states;
    size_t m_current = 0;
};

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
