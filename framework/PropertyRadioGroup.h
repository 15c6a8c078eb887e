/*
 * Declares a control whose choices are fixed when it is created: the pairs given to Create are its
 * whole value list. Constraint calls for values, limits and steps therefore have empty bodies, and
 * only GetValue and SetValue touch the buttons.
 */
#pragma once
#include "PropertyConstraint.h"
#include "presetui_export.h"

#include <QAbstractButton>
#include <QPointer>
#include <utility>
#include <vector>

namespace Orvex {
namespace Gui {

/// \brief Binds a group of buttons to a property: each button stands for one value.
class PRESETUI_EXPORT PropertyRadioGroup : public Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    using Buttons = std::vector<std::pair<Core::Property, QAbstractButton*>>;
    static boost::intrusive_ptr<Conf::IConstraintConsumer> Create(const Buttons& buttons);

    void Reset() override {}
    void AddValue(const std::string&, const Core::Property&) override {}
    void FinishValues() override {}
    void SetMaximum(int64_t) override {}
    void SetMaximum(double) override {}
    void SetMinimum(int64_t) override {}
    void SetMinimum(double) override {}
    void SetStep(int64_t) override {}
    void SetStep(double) override {}
    Core::Property GetValue() override;
    void SetValue(const Core::Property& value) override;

private:
    explicit PropertyRadioGroup(const Buttons& buttons);
    ~PropertyRadioGroup() override;

    // QPointer becomes null when its button is destroyed, so an entry can outlive its button and
    // must be tested before use.
    std::vector<std::pair<Core::Property, QPointer<QAbstractButton>>> m_buttons; // buttons not owned
};

} // namespace Gui
} // namespace Orvex
