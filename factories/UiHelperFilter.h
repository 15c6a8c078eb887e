#pragma once
#include "Localization.h"
#include "SettingsManager.h"
#include "UiHelper.h"
#include "presetui_export.h"

#include <memory>
#include <string>

namespace Orvex {
namespace Gui {

/// \brief The widget factory of one filter or codec (see CreateUiHelper).
class PRESETUI_EXPORT UiHelperFilter : public IUiHelper
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    UiHelperFilter(std::string filterId, std::string codecId, const std::string& localizationDomain,
                   std::shared_ptr<App::ISettingsManager> settingsManager);

    uint32_t GetVersion() const override;
    /// A new widget for versions 0 and 1; null for newer versions and for
    /// filters and codecs without a widget.
    boost::intrusive_ptr<ISettingsWidget> CreateSettingsWidget(uint32_t version) const override;
    /// Reads "<filter>.<codec>.<version>.json" in the working directory; an
    /// empty property when there is no such file, it is unreadable, or an
    /// identifier would make the name point anywhere else.
    Core::Property GetDefaultSettings(uint32_t version) const override;

private:
    ~UiHelperFilter() override;

    std::string m_filterId;
    std::string m_codecId;
    uint32_t m_version = 1;
    Core::DomainLocalizationManager m_localization;
    std::shared_ptr<App::ISettingsManager> m_settingsManager;
};

} // namespace Gui
} // namespace Orvex
