#pragma once
#include "SettingsWidgetFormat.h"
#include "framework/SettingsWidgetBase.h"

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
    ISettingsWidgetFormatNotificationSink* m_formatSink = nullptr; // not owned; the host resets it
};

} // namespace Gui
} // namespace Orvex
