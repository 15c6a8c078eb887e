// Out-of-line destructors anchor the vtables of the format-widget and factory
// interfaces in the platform library.
#include "SettingsWidgetFormat.h"
#include "UiHelper.h"

namespace Orvex {
namespace Gui {

ISettingsWidgetFormatNotificationSink::~ISettingsWidgetFormatNotificationSink() = default;

} // namespace Gui
} // namespace Orvex
