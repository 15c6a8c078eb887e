/*
 * Relays the change signals of an input to its settings widget: the slots all end in Notify, which
 * reports the stored tag inside GuardSlot.
 */
#include "framework/ControlEventSink.h"

#include "framework/SettingsWidgetImpl.h"
#include "framework/SlotGuard.h"

namespace Orvex {
namespace Gui {

// Has no QObject parent because DynamicSettingsWidget holds it in a unique_ptr; a parent would be
// a second owner.
ControlEventSink::ControlEventSink(SettingsWidgetImpl* widget, std::string tag)
    : QObject(nullptr), m_widget(widget), m_tag(std::move(tag))
{
}

void ControlEventSink::onComboCurrentIndexChanged(int)
{
    Notify();
}

void ControlEventSink::onEditTextChanged(const QString&)
{
    Notify();
}

void ControlEventSink::onSliderValueChanged(int)
{
    Notify();
}

void ControlEventSink::onSpinValueChanged(int)
{
    Notify();
}

void ControlEventSink::onCheckBoxValueChanged(int)
{
    Notify();
}

void ControlEventSink::Notify()
{
    GuardSlot("Notifying the change of '" + m_tag + "'", [this] { m_widget->NotifySettingChanged(m_tag); });
}

} // namespace Gui
} // namespace Orvex
