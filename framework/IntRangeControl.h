#pragma once
#include "PropertyConstraint.h"

#include <QPointer>
#include <algorithm>
#include <limits>

namespace Orvex {
namespace Gui {

/// \brief The binding that a spin box and a slider share: an Int64 property on
/// a Qt input with an int range (setMinimum, setMaximum, setSingleStep, value,
/// setValue).
///
/// Qt's range is int: 64-bit bounds, steps and values are clamped to the int
/// range (a huge maximum becomes INT_MAX, never a wrapped negative number).
/// The double forms of the bounds and the step, and value lists, are ignored.
template <class Widget>
class IntRangeControl : public Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    void Reset() override {}
    void AddValue(const std::string&, const Core::Property&) override {}
    void FinishValues() override {}
    void SetMaximum(int64_t value) override
    {
        if (m_widget)
            m_widget->setMaximum(NarrowToInt(value));
    }
    void SetMaximum(double) override {}
    void SetMinimum(int64_t value) override
    {
        if (m_widget)
            m_widget->setMinimum(NarrowToInt(value));
    }
    void SetMinimum(double) override {}
    void SetStep(int64_t value) override
    {
        if (m_widget)
            m_widget->setSingleStep(NarrowToInt(value));
    }
    void SetStep(double) override {}
    Core::Property GetValue() override
    {
        // Without its widget (the form went away first) there is no value to report.
        if (!m_widget)
            return Core::Property();
        m_value = int64_t(m_widget->value());
        return m_value;
    }
    void SetValue(const Core::Property& value) override
    {
        if (m_widget)
            m_widget->setValue(NarrowToInt(value.GetInt64()));
    }

protected:
    explicit IntRangeControl(Widget* widget) : m_widget(widget), m_value(std::string(), int64_t(0)) {}
    ~IntRangeControl() override = default;

private:
    static int NarrowToInt(int64_t value)
    {
        return static_cast<int>(
            std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    QPointer<Widget> m_widget; // not owned: belongs to the widget's form
    Core::Property m_value;    // unnamed cache of the last value read
};

} // namespace Gui
} // namespace Orvex
