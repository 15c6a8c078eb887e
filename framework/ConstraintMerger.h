#pragma once
#include "PropertyConstraint.h"
#include "presetui_export.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

namespace Orvex {
namespace Gui {

/// \brief Stands in front of one control so that several constraints can be
/// applied to it and the control receives only the values all of them allow.
///
/// Value lists are collected per FinishValues; ApplyConstraints then offers
/// the control the intersection, in the order of the shortest list. Ranges and
/// SetValue pass straight through to the control.
/// \code
/// auto merger = ConstraintMerger::Create(control);
/// first->Apply(merger);
/// second->Apply(merger);
/// const Core::Property value = control->GetValue();
/// control->Reset();
/// merger->ApplyConstraints();   // AddValue... FinishValues on the control
/// control->SetValue(value);
/// \endcode
class PRESETUI_EXPORT ConstraintMerger : public Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    /// target may be null: the merger then accepts every call and does nothing.
    static boost::intrusive_ptr<ConstraintMerger> Create(const boost::intrusive_ptr<Conf::IConstraintConsumer>& target);

    void Reset() override;
    void AddValue(const std::string& label, const Core::Property& value) override;
    void FinishValues() override;
    void SetMaximum(int64_t value) override;
    void SetMaximum(double value) override;
    void SetMinimum(int64_t value) override;
    void SetMinimum(double value) override;
    void SetStep(int64_t value) override;
    void SetStep(double value) override;
    Core::Property GetValue() override;
    void SetValue(const Core::Property& value) override;

    /// Offers the target the values common to every collected list, then
    /// FinishValues. Does nothing without a target or without a collected list.
    /// The lists are kept: a second call offers the same values again.
    void ApplyConstraints();

private:
    using ValueSet = std::vector<std::pair<std::string, Core::Property>>;

    explicit ConstraintMerger(const boost::intrusive_ptr<Conf::IConstraintConsumer>& target);
    ~ConstraintMerger() override;

    boost::intrusive_ptr<Conf::IConstraintConsumer> m_target; // shared with the widget that registered it
    std::list<ValueSet> m_sets;                               // one per finished constraint, in finishing order
    ValueSet m_open;                                          // offered since the last FinishValues
};

} // namespace Gui
} // namespace Orvex
