#pragma once
#include "Localization.h"
#include "UiHelper.h"
#include "presetui_export.h"

#include <string>

namespace Orvex {
namespace Gui {

/// \brief The widget factory of one container format (see CreateUiHelperFormat).
class PRESETUI_EXPORT UiHelperFormat : public IUiHelperFormat
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    UiHelperFormat(std::string formatId, bool hasSettings, const std::string& localizationDomain);

    bool HasSettingsWidget() const override;
    boost::intrusive_ptr<ISettingsWidgetFormat> CreateSettingsWidget() const override;

private:
    ~UiHelperFormat() override;

    std::string m_formatId;
    bool m_hasSettings;
    Core::DomainLocalizationManager m_localization;
};

} // namespace Gui
} // namespace Orvex
