/*
 * Collects the value lists of several constraints and offers a control their intersection.
 * AddValue gathers pairs in m_open, FinishValues closes them into one entry of m_sets, and
 * ApplyConstraints compares the entries and feeds the target. Bounds, steps and the current value
 * bypass this collection, so their order of arrival at the target is the order of the calls.
 */
#include "framework/ConstraintMerger.h"

#include <algorithm>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

boost::intrusive_ptr<ConstraintMerger> ConstraintMerger::Create(
    const boost::intrusive_ptr<Conf::IConstraintConsumer>& target)
{
    return new ConstraintMerger(target);
}

ConstraintMerger::ConstraintMerger(const boost::intrusive_ptr<Conf::IConstraintConsumer>& target) : m_target(target)
{
}

ConstraintMerger::~ConstraintMerger() = default;

// Drops the collected lists as well as resetting the target, so to empty just the control before
// ApplyConstraints, reset the control itself.
void ConstraintMerger::Reset()
{
    if (m_target)
        m_target->Reset();
    m_open.clear();
    m_sets.clear();
}

void ConstraintMerger::AddValue(const std::string& label, const Core::Property& value)
{
    m_open.emplace_back(label, value);
}

void ConstraintMerger::FinishValues()
{
    // A constraint that offered nothing says nothing about the intersection.
    if (m_open.empty())
        return;
    m_sets.push_back(std::move(m_open));
    // Gives the moved-from vector a definite empty state before the next constraint adds to it.
    m_open.clear();
}

void ConstraintMerger::SetMaximum(int64_t value)
{
    if (m_target)
        m_target->SetMaximum(value);
}

void ConstraintMerger::SetMaximum(double value)
{
    if (m_target)
        m_target->SetMaximum(value);
}

void ConstraintMerger::SetMinimum(int64_t value)
{
    if (m_target)
        m_target->SetMinimum(value);
}

void ConstraintMerger::SetMinimum(double value)
{
    if (m_target)
        m_target->SetMinimum(value);
}

void ConstraintMerger::SetStep(int64_t value)
{
    if (m_target)
        m_target->SetStep(value);
}

void ConstraintMerger::SetStep(double value)
{
    if (m_target)
        m_target->SetStep(value);
}

Core::Property ConstraintMerger::GetValue()
{
    return m_target ? m_target->GetValue() : Core::Property();
}

void ConstraintMerger::SetValue(const Core::Property& value)
{
    if (m_target)
        m_target->SetValue(value);
}

// Walking the shortest list is enough, as a common pair must occur in it. For the lists 1, 2, 3
// and 3, 2 the second is walked, and the target receives 3 and then 2. Pairs still in m_open are
// not considered.
void ConstraintMerger::ApplyConstraints()
{
    if (m_sets.empty() || !m_target)
        return;

    // min_element keeps the first of equally short sets.
    const auto shortest = std::min_element(m_sets.begin(), m_sets.end(), [](const ValueSet& a, const ValueSet& b) {
        return a.size() < b.size();
    });

    bool forwarded = false;
    for (const auto& pair : *shortest) {
        const bool everywhere = std::all_of(m_sets.begin(), m_sets.end(), [&](const ValueSet& set) {
            if (&set == &*shortest)
                return true;
            return std::any_of(set.begin(), set.end(), [&](const std::pair<std::string, Core::Property>& other) {
                // Label and value must both match: the same value under another label does not
                // count as common.
                return other.first == pair.first && other.second == pair.second;
            });
        });
        if (!everywhere)
            continue;
        m_target->AddValue(pair.first, pair.second);
        forwarded = true;
    }
    // Called even when nothing was forwarded, so the target still sees the end of its list.
    m_target->FinishValues();

    if (!forwarded)
        LOG(ERROR) << "ConstraintMerger::ApplyConstraints: Constraints values does not have intersection.";
}

} // namespace Gui
} // namespace Orvex
