#pragma once
// The presets the host was last used with: it reopens on the last one and
// keeps a short history, in its settings store under the keys the library
// publishes for it (Orvex::Gui::Settings).
#include "Preset.h"
#include "SettingsManager.h"

#include <string>
#include <vector>

namespace PresetHost {

/// lastUsedPresetType of a preset the user saved, and of a built-in one.
extern const char* const USER_PRESET_TYPE;
extern const char* const BUILT_IN_PRESET_TYPE;

/// The listed preset the settings name as the last used (its id and type), or
/// null: never used, or no longer listed, which is logged; the dialog then
/// opens on its first preset.
Orvex::Conf::ConstPresetPtr LastUsedPreset(const Orvex::App::ISettingsManager& settings,
                                           const std::vector<Orvex::Conf::ConstPresetPtr>& presets);

/// The ids of the presets used last, the latest first, each once.
std::vector<std::string> UsedPresetsHistory(const Orvex::App::ISettingsManager& settings);

/// How many ids the history keeps: lastUsedPresetsHistoryLength when it holds
/// a number from 1 to 100, else lastUsedPresetsHistoryLengthDefault.
int HistoryLength(const Orvex::App::ISettingsManager& settings);

/// Records the accepted preset as the last used one and puts it at the front
/// of the history.
void RememberUsedPreset(Orvex::App::ISettingsManager& settings, const Orvex::Conf::IPreset& preset);

} // namespace PresetHost
