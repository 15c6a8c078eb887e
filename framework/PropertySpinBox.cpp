#include "framework/PropertySpinBox.h"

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

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertySpinBox::Create(QSpinBox* widget)
{
    return new PropertySpinBox(widget);
}

PropertySpinBox::PropertySpinBox(QSpinBox* widget) : m_widget(widget), m_value(std::string(), int64_t(0)) {}

PropertySpinBox::~PropertySpinBox() = default;

void PropertySpinBox::Reset() {}
void PropertySpinBox::AddValue(const std::string&, const Core::Property&) {}
void PropertySpinBox::FinishValues() {}

void PropertySpinBox::SetMaximum(int64_t value)
{
    if (m_widget)
        m_widget->setMaximum(NarrowToInt(value));
}

void PropertySpinBox::SetMaximum(double) {}

void PropertySpinBox::SetMinimum(int64_t value)
{
    if (m_widget)
        m_widget->setMinimum(NarrowToInt(value));
}

void PropertySpinBox::SetMinimum(double) {}

void PropertySpinBox::SetStep(int64_t value)
{
    if (m_widget)
        m_widget->setSingleStep(NarrowToInt(value));
}

void PropertySpinBox::SetStep(double) {}

Core::Property PropertySpinBox::GetValue()
{
    // Without its widget (the form went away first) there is no value to report.
    if (!m_widget)
        return Core::Property();
    m_value = int64_t(m_widget->value());
    return m_value;
}

void PropertySpinBox::SetValue(const Core::Property& value)
{
    if (m_widget)
        m_widget->setValue(NarrowToInt(value.GetInt64()));
}

} // namespace Gui
} // namespace Orvex
