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
/// Every write is synced at once; a write that fails is logged as
/// "cannot write setting '<key>' to '<path>'" and its value kept for the
/// session. A file that QSettings cannot parse whole (or cannot read) is
/// reported once by name and never rewritten: it still reads as far as it
/// parses, and changes are kept in memory for the session.
///
/// Both stores refuse an empty key (or one of separators only) with a warning.
ORVEX_PLATFORM_EXPORT App::SettingsManagerPtr CreateIniSettingsManager(const std::string& filePath);

/// A store that lives in memory only (tests, hosts without persistence).
ORVEX_PLATFORM_EXPORT App::SettingsManagerPtr CreateMemorySettingsManager();

} // namespace Platform
} // namespace Orvex
