#include "framework/PropertySlider.h"

#include <algorithm>
#include <limits>

namespace Orvex {
namespace Gui {

namespace {
// Qt ranges are int; a 64-bit bound is clamped so that a huge maximum stays the
// largest int instead of wrapping to a negative one.
int NarrowToInt(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertySlider::Create(QSlider* widget)
{
    return new PropertySlider(widget);
}

PropertySlider::PropertySlider(QSlider* widget) : m_widget(widget), m_value(std::string(), int64_t(0)) {}

PropertySlider::~PropertySlider() = default;

void PropertySlider::Reset() {}
void PropertySlider::AddValue(const std::string&, const Core::Property&) {}
void PropertySlider::FinishValues() {}

void PropertySlider::SetMaximum(int64_t value)
{
    if (m_widget)
        m_widget->setMaximum(NarrowToInt(value));
}

void PropertySlider::SetMaximum(double) {}

void PropertySlider::SetMinimum(int64_t value)
{
    if (m_widget)
        m_widget->setMinimum(NarrowToInt(value));
}

void PropertySlider::SetMinimum(double) {}

void PropertySlider::SetStep(int64_t value)
{
    if (m_widget)
        m_widget->setSingleStep(NarrowToInt(value));
}

void PropertySlider::SetStep(double) {}

Core::Property PropertySlider::GetValue()
{
    // Without its widget (the form went away first) there is no value to report.
    if (!m_widget)
        return Core::Property();
    m_value = int64_t(m_widget->value());
    return m_value;
}

void PropertySlider::SetValue(const Core::Property& value)
{
    if (m_widget)
        m_widget->setValue(NarrowToInt(value.GetInt64()));
}

} // namespace Gui
} // namespace Orvex
