/*
 * Adapts a check box to the constraint consumer interface as an unnamed Bool property. Only
 * GetValue and SetValue do any work, and both test the QPointer first, since the box may be
 * deleted before this object.
 */
#include "framework/PropertyCheckBox.h"

namespace Orvex {
namespace Gui {

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertyCheckBox::Create(QCheckBox* widget)
{
    return new PropertyCheckBox(widget);
}

PropertyCheckBox::PropertyCheckBox(QCheckBox* widget) : m_widget(widget) {}

PropertyCheckBox::~PropertyCheckBox() = default;

// Leaves the check state as it is, so a reset does not uncheck the box.
void PropertyCheckBox::Reset() {}
void PropertyCheckBox::AddValue(const std::string&, const Core::Property&) {}
void PropertyCheckBox::FinishValues() {}
void PropertyCheckBox::SetMaximum(int64_t) {}
void PropertyCheckBox::SetMaximum(double) {}
void PropertyCheckBox::SetMinimum(int64_t) {}
void PropertyCheckBox::SetMinimum(double) {}
void PropertyCheckBox::SetStep(int64_t) {}
void PropertyCheckBox::SetStep(double) {}

Core::Property PropertyCheckBox::GetValue()
{
    // Without its check box (the form went away first) there is no value to report.
    if (!m_widget)
        return Core::Property();
    // A partially checked box reads as false.
    return Core::Property(std::string(), m_widget->checkState() == Qt::Checked);
}

void PropertyCheckBox::SetValue(const Core::Property& value)
{
    // A value of another type is ignored and the box keeps its state.
    if (m_widget && value.Type() == PropertyTypes::Bool)
        m_widget->setChecked(value.GetBool());
}

} // namespace Gui
} // namespace Orvex
