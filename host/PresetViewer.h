#pragma once
// The preset viewer of preset-host: a built-in preset's container, codec and
// filter settings shown in the library's own settings widgets, made by its
// factories and driven as every user of a settings widget drives them
// (ResetControls, SetConstraints, SetData; GetData to read the result back).
#include <iosfwd>
#include <string>

namespace PresetHost {

/// Writes the built-in presets, one "id<TAB>name" line each.
int ListPresets(std::ostream& out);

struct ViewOptions {
    std::string presetId;   // empty: the first built-in preset
    std::string screenshot; // non-empty: render to this PNG and quit instead of waiting for the user
    std::string settingsFile; // the settings store (INI); empty: in memory
};

/// Shows the preset. On OK (or after the screenshot) the edited preset tree
/// goes to out, serialized; Cancel prints nothing. Needs a QApplication.
int ViewPreset(const ViewOptions& options, std::ostream& out, std::ostream& err);

} // namespace PresetHost
