/*
 * Defines the string keys and the default history length that Settings offers as static constants,
 * plus its defaulted assignment operators.
 */
#include "PresetDialog.h"

namespace Orvex {
namespace Gui {

const std::string Settings::lastUsedPresetId = "lastUsedPresetId";
const std::string Settings::lastUsedPresetType = "lastUsedPresetType";
const std::string Settings::lastUsedPresetsHistory = "lastUsedPresetsHistory";
const std::string Settings::lastUsedPresetsHistoryLength = "lastUsedPresetsHistoryLength";
const std::string Settings::showAdvancedSettings = "showAdvancedSettings";
// The value stands in the class; this line gives the constant storage.
const int Settings::lastUsedPresetsHistoryLengthDefault;

Settings& Settings::operator=(const Settings&) = default;
Settings& Settings::operator=(Settings&&) = default;

} // namespace Gui
} // namespace Orvex
