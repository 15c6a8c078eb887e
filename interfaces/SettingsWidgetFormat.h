#pragma once
/// \brief The settings widget of a container format: a settings widget that also
/// says how many streams the container holds and tells one sink when that changes.
/// \code
/// boost::intrusive_ptr<Orvex::Gui::ISettingsWidgetFormat> w = CreateUiHelperFormat(format, "core")->CreateSettingsWidget();
/// if (w) {
///     w->SetFormatNotificationSink(this);   // not owned; reset before this goes away
///     unsigned streams = w->GetStreamCount();
/// }
/// \endcode
#include "SettingsWidget.h"
#include "orvex_platform_export.h"

namespace Orvex {
namespace Gui {

class ORVEX_PLATFORM_EXPORT ISettingsWidgetFormatNotificationSink
{
public:
    virtual ~ISettingsWidgetFormatNotificationSink();
    /// Called with the new count after the widget changed it.
    virtual void OnStreamCountChanged(unsigned int count) = 0;
};

class ORVEX_PLATFORM_EXPORT ISettingsWidgetFormat : public virtual ISettingsWidget
{
public:
    /// The number of streams the widget currently assumes for the container.
    virtual unsigned int GetStreamCount() const = 0;
    /// Remembers the one sink, replacing an earlier one; the widget does not own it.
    virtual void SetFormatNotificationSink(ISettingsWidgetFormatNotificationSink* sink) = 0;
    /// Forgets the sink.
    virtual void ResetFormatNotificationSink() = 0;
};

using SettingsWidgetFormatPtr = boost::intrusive_ptr<ISettingsWidgetFormat>;

} // namespace Gui
} // namespace Orvex
