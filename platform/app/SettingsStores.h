#pragma once
/// \brief Settings stores a host hands to the preset UI library.
/// \code
/// auto settings = Orvex::Platform::CreateIniSettingsManager(configDir + "/preset-host.ini");
/// settings->WriteBool("showAdvancedSettings", true);
/// \endcode
#include "SettingsManager.h"
#include "orvex_platform_export.h"

#include <string>

namespace Orvex {
namespace Platform {

/// A store on QSettings in the INI file at the path (created on first write).
/// Every write is synced at once; a failed sync is logged as a warning.
ORVEX_PLATFORM_EXPORT App::SettingsManagerPtr CreateIniSettingsManager(const std::string& filePath);

/// A store that lives in memory only (tests, hosts without persistence).
ORVEX_PLATFORM_EXPORT App::SettingsManagerPtr CreateMemorySettingsManager();

} // namespace Platform
} // namespace Orvex
