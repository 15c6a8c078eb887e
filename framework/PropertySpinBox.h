#pragma once
#include "PropertyConstraint.h"
#include "presetui_export.h"

#include <QSpinBox>
#include <QPointer>

namespace Orvex {
namespace Gui {

/// \brief Binds a spin box to an Int64 property.
///
/// Qt's range is int: 64-bit bounds, steps and values are clamped to the int
/// range (a huge maximum becomes INT_MAX, never a wrapped negative number).
/// The double forms of the bounds and the step are ignored.
class PRESETUI_EXPORT PropertySpinBox : public Conf::IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    static boost::intrusive_ptr<Conf::IConstraintConsumer> Create(QSpinBox* widget);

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

private:
    explicit PropertySpinBox(QSpinBox* widget);
    ~PropertySpinBox() override;

    QPointer<QSpinBox> m_widget; // not owned: belongs to the widget's form
    Core::Property m_value; // unnamed cache of the last value read
};

} // namespace Gui
} // namespace Orvex
