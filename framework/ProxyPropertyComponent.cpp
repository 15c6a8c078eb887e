/*
 * Stands between a constraint pass and an inner control, holding offered values back until the
 * list is complete. AddValue fills a buffer, and FinishValues runs it through the list transform
 * and replays the result into the inner control. Bounds, steps and single values are forwarded at
 * once. A pass therefore needs Reset first, then the values, then FinishValues.
 */
#include "framework/ProxyPropertyComponent.h"

#include "framework/PropertyComboBox.h"

#include <glog/logging.h>

namespace Orvex {
namespace Gui {

boost::intrusive_ptr<Conf::IConstraintConsumer> ProxyPropertyComponent::Create(
    const boost::intrusive_ptr<Conf::IConstraintConsumer>& inner, ListTransform listTransform,
    ValueTransform writeTransform, ValueTransform readTransform)
{
    return new ProxyPropertyComponent(inner, std::move(listTransform), std::move(writeTransform),
                                      std::move(readTransform));
}

ProxyPropertyComponent::ProxyPropertyComponent(const boost::intrusive_ptr<Conf::IConstraintConsumer>& inner,
                                               ListTransform listTransform, ValueTransform writeTransform,
                                               ValueTransform readTransform)
    : m_inner(inner),
      m_listTransform(std::move(listTransform)),
      m_writeTransform(std::move(writeTransform)),
      m_readTransform(std::move(readTransform))
{
    if (!m_inner)
        LOG(WARNING) << "ProxyPropertyComponent created without an inner control; it will ignore every call";
}

ProxyPropertyComponent::~ProxyPropertyComponent() = default;

// Clears both sides, since FinishValues leaves the buffer filled: a second pass without Reset
// would add the earlier pairs again.
void ProxyPropertyComponent::Reset()
{
    if (m_inner)
        m_inner->Reset();
    m_values.clear();
}

void ProxyPropertyComponent::AddValue(const std::string& label, const Core::Property& value)
{
    m_values.emplace_back(label, value);
}

void ProxyPropertyComponent::FinishValues()
{
    if (!m_inner)
        return;
    // The transform may change this by reference; left alone, the first pair is selected.
    int selected = 0;
    // Without a list transform the values pass unchanged rather than throwing
    // std::bad_function_call into the constraint pass.
    const ValueList values = m_listTransform ? m_listTransform(m_values, selected) : m_values;
    int index = 0;
    for (const ValuePair& pair : values) {
        m_inner->AddValue(pair.first, pair.second);
        // With three pairs and selected = 2, the third is set once added; -1 or 3 matches no
        // index, so nothing is set here. The item is added untransformed, but SetValue applies the
        // write transform to its value.
        if (index == selected)
            SetValue(pair.second);
        ++index;
    }
    if (auto* box = dynamic_cast<PropertyComboBox*>(m_inner.get()))
        box->EndList();
}

// Bounds and steps bypass the value transforms, so they must already be in the inner control's
// units.
void ProxyPropertyComponent::SetMaximum(int64_t value)
{
    if (m_inner)
        m_inner->SetMaximum(value);
}

void ProxyPropertyComponent::SetMaximum(double value)
{
    if (m_inner)
        m_inner->SetMaximum(value);
}

void ProxyPropertyComponent::SetMinimum(int64_t value)
{
    if (m_inner)
        m_inner->SetMinimum(value);
}

void ProxyPropertyComponent::SetMinimum(double value)
{
    if (m_inner)
        m_inner->SetMinimum(value);
}

void ProxyPropertyComponent::SetStep(int64_t value)
{
    if (m_inner)
        m_inner->SetStep(value);
}

void ProxyPropertyComponent::SetStep(double value)
{
    if (m_inner)
        m_inner->SetStep(value);
}

Core::Property ProxyPropertyComponent::GetValue()
{
    if (!m_inner)
        return Core::Property();
    Core::Property value = m_inner->GetValue();
    return m_readTransform ? m_readTransform(value) : value;
}

void ProxyPropertyComponent::SetValue(const Core::Property& value)
{
    if (m_inner)
        m_inner->SetValue(m_writeTransform ? m_writeTransform(value) : value);
}

} // namespace Gui
} // namespace Orvex
