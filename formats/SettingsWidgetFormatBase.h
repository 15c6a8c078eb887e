#pragma once
#include "SettingsWidgetFormat.h"
#include "framework/SettingsWidgetBase.h"
#include "framework/SlotGuard.h"

namespace Orvex {
namespace Gui {

/// \brief What the four container format widgets share beyond the settings-widget
/// forwarding: the one format notification sink.
class SettingsWidgetFormatBase : public SettingsWidgetBase<ISettingsWidgetFormat>
{
public:
    SettingsWidgetFormatBase(const std::string& rootName, QWidget* self) : SettingsWidgetBase(rootName, self) {}

    void SetFormatNotificationSink(ISettingsWidgetFormatNotificationSink* sink) override { m_formatSink = sink; }
    void ResetFormatNotificationSink() override { m_formatSink = nullptr; }

protected:
    /// Tells the sink, if one is set, of the new stream count. The one way a
    /// format widget calls its sink: a host that rebuilds its panels may
    /// release the widget's last reference from the callback, and the widget
    /// then goes once control is back in the event loop, not under the slot
    /// still running on it. Whatever the sink throws is logged, not passed on.
    void NotifyStreamCountChanged(unsigned int count)
    {
        if (!m_formatSink)
            return;
        const NotifyingScope notifying(*this);
        GuardSlot("OnStreamCountChanged", [this, count] { m_formatSink->OnStreamCountChanged(count); });
    }

private:
    ISettingsWidgetFormatNotificationSink* m_formatSink = nullptr; // not owned; the host resets it
};

} // namespace Gui
} // namespace Orvex
