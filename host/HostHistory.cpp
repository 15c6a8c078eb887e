/*
 * Keeps accepted presets in the settings store as text: the last id with its type, and a list of
 * recent ids. RememberUsedPreset writes all three, building the list from what UsedPresetsHistory
 * and HistoryLength read back, and LastUsedPreset matches the stored id and type against its
 * caller's list. Nothing is held between calls, so the stored text is the only state.
 */
#include "HostHistory.h"

#include "PresetDialog.h"

#include <algorithm>
#include <glog/logging.h>
#include <sstream>

namespace PresetHost {

using Orvex::Gui::Settings;

// Both strings end up in the settings, so a changed value no longer matches types already stored.
const char* const USER_PRESET_TYPE = "user";
const char* const BUILT_IN_PRESET_TYPE = "builtIn";

namespace {

// One id a line: ids hold no line breaks (the storage's and the catalog's alike).
const char HISTORY_SEPARATOR = '\n';
constexpr int MAX_HISTORY_LENGTH = 100;

std::string TypeOf(const Orvex::Conf::IPreset& preset)
{
    return preset.HasTag(Orvex::Conf::IPreset::KEY_USER_PRESET) ? USER_PRESET_TYPE : BUILT_IN_PRESET_TYPE;
}

} // namespace

Orvex::Conf::ConstPresetPtr LastUsedPreset(const Orvex::App::ISettingsManager& settings,
                                           const std::vector<Orvex::Conf::ConstPresetPtr>& presets)
{
    const std::string id = settings.ReadString(Settings::lastUsedPresetId, std::string());
    if (id.empty())
        return nullptr;
    // With no stored type the id alone decides; if a built-in and a user preset share it, the one
    // listed later wins.
    const std::string type = settings.ReadString(Settings::lastUsedPresetType, std::string());
    Orvex::Conf::ConstPresetPtr found;
    for (const Orvex::Conf::ConstPresetPtr& preset : presets) {
        // The dialog picks the last preset of an id; so does the host. A user
        // preset and a built-in one may share an id: the type tells them apart.
        if (preset && preset->GetId() == id && (type.empty() || TypeOf(*preset) == type))
            found = preset;
    }
    if (!found)
        LOG(WARNING) << "The last used preset [" << id << "] is not listed any more; opening the first preset.";
    return found;
}

std::vector<std::string> UsedPresetsHistory(const Orvex::App::ISettingsManager& settings)
{
    std::vector<std::string> ids;
    std::istringstream lines(settings.ReadString(Settings::lastUsedPresetsHistory, std::string()));
    std::string id;
    // Stored lines a, blank, b, a yield a, b: blanks and repeats are dropped.
    while (std::getline(lines, id, HISTORY_SEPARATOR)) {
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    return ids;
}

int HistoryLength(const Orvex::App::ISettingsManager& settings)
{
    const std::string text = settings.ReadString(Settings::lastUsedPresetsHistoryLength, std::string());
    try {
        // stoi stops at the first character it cannot use: "12x" gives 12 with used 2 of 3 and is
        // refused. "500" parses but is replaced by the default, not cut to 100. Empty text throws
        // and gets the default without a warning.
        size_t used = 0;
        const int length = std::stoi(text, &used);
        if (used == text.size() && length >= 1 && length <= MAX_HISTORY_LENGTH)
            return length;
    } catch (const std::exception&) {
    }
    if (!text.empty())
        LOG(WARNING) << "The setting " << Settings::lastUsedPresetsHistoryLength << " '" << text
                     << "' is not a number from 1 to " << MAX_HISTORY_LENGTH << "; keeping "
                     << Settings::lastUsedPresetsHistoryLengthDefault << " presets.";
    return Settings::lastUsedPresetsHistoryLengthDefault;
}

void RememberUsedPreset(Orvex::App::ISettingsManager& settings, const Orvex::Conf::IPreset& preset)
{
    const std::string id = preset.GetId();
    settings.WriteString(Settings::lastUsedPresetId, id);
    settings.WriteString(Settings::lastUsedPresetType, TypeOf(preset));

    std::vector<std::string> ids = UsedPresetsHistory(settings);
    // Erasing first moves a known id instead of doubling it: a, b, c with c accepted becomes c, a,
    // b.
    ids.erase(std::remove(ids.begin(), ids.end(), id), ids.end());
    ids.insert(ids.begin(), id);
    // Without the min, resize would pad a shorter list with empty ids.
    ids.resize(std::min(ids.size(), size_t(HistoryLength(settings))));
    std::string joined;
    for (const std::string& each : ids) {
        if (!joined.empty())
            joined += HISTORY_SEPARATOR;
        joined += each;
    }
    settings.WriteString(Settings::lastUsedPresetsHistory, joined);
}

} // namespace PresetHost
