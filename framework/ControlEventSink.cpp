#include "framework/ControlEventSink.h"

#include "framework/SettingsWidgetImpl.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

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
    // Called from Qt's event loop: a throwing subscriber must not unwind through it.
    try {
        m_widget->NotifySettingChanged(m_tag);
    } catch (...) {
        LOG(ERROR) << "Notifying the change of '" << m_tag
                   << "' failed: " << boost::current_exception_diagnostic_information();
    }
}

} // namespace Gui
} // namespace Orvex
