#pragma once
/// \brief Widget factories as the host sees them: a helper is created for one
/// filter/codec pair or one container format (CreateUiHelper,
/// CreateUiHelperFormat), then asked for a widget.
/// \code
/// boost::intrusive_ptr<Orvex::Gui::IUiHelper> helper = CreateUiHelper(settings, filter, codec, "core");
/// Orvex::Gui::SettingsWidgetPtr widget = helper->CreateSettingsWidget(0);  // null: no widget
/// Orvex::Core::Property defaults = helper->GetDefaultSettings(helper->GetVersion());
/// \endcode
#include "Property.h"
#include "RefCount.h"
#include "SettingsWidget.h"
#include "SettingsWidgetFormat.h"
#include "orvex_platform_export.h"

#include <cstdint>

namespace Orvex {
namespace Gui {

class ORVEX_PLATFORM_EXPORT IUiHelper : public virtual IRefCountable
{
public:
    /// The newest widget version the helper serves.
    virtual uint32_t GetVersion() const = 0;
    /// A new widget without parent, or null when there is none for this version.
    virtual boost::intrusive_ptr<ISettingsWidget> CreateSettingsWidget(uint32_t version) const = 0;
    /// The default settings of this version; an empty property when there are none.
    virtual Core::Property GetDefaultSettings(uint32_t version) const = 0;
};

class ORVEX_PLATFORM_EXPORT IUiHelperFormat : public virtual IRefCountable
{
public:
    virtual bool HasSettingsWidget() const = 0;
    /// A new widget without parent, or null when the format has none.
    virtual boost::intrusive_ptr<ISettingsWidgetFormat> CreateSettingsWidget() const = 0;
};

using UiHelperPtr = boost::intrusive_ptr<IUiHelper>;
using UiHelperFormatPtr = boost::intrusive_ptr<IUiHelperFormat>;

} // namespace Gui
} // namespace Orvex
