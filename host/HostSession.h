#pragma once
// One run of the preset dialog as preset-host hosts it: the settings store and
// the preset storage at their folders, the list of presets, the dialog, and
// what the host does with the dialog's outcome.
#include "HostCommands.h"

#include "Preset.h"
#include "PresetStorage.h"
#include "SettingsManager.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Orvex {
namespace Gui {
class PresetDialog;
}
} // namespace Orvex

namespace PresetHost {

/// The preset folder and settings file of a run: the options' or the user's.
/// Needs the application name set (QStandardPaths).
std::string PresetsFolder(const Options& options);
std::string SettingsFile(const Options& options);

class HostSession
{
public:
    /// Opens the settings store, the preset storage and the dialog on the
    /// catalog's built-in presets followed by the stored user presets. With
    /// options.screenshot the settings are read and never written. Null,
    /// with a one-line reason in err, when a folder or file cannot be used or
    /// the start preset is not listed. Needs a QApplication.
    static std::unique_ptr<HostSession> Open(const Options& options, std::ostream& err);
    ~HostSession();

    Orvex::Gui::PresetDialog& Dialog() { return *m_dialog; }
    const std::vector<Orvex::Conf::ConstPresetPtr>& Presets() const { return m_presets; }

    /// Shows the dialog on the tab ("video", "audio"; empty: as it opened),
    /// renders it to the image file and hides it again.
    int Screenshot(const std::string& file, const std::string& tab, std::ostream& err);

    /// The host's answer to the dialog's result code: on Accepted the accepted
    /// preset goes to out whole, as its file in the preset folder reads
    /// (SerializePreset), and the result is Success; otherwise nothing is
    /// printed and the result is Failure.
    int Finish(int dialogResult, std::ostream& out, std::ostream& err) const;

private:
    HostSession() = default;

    std::shared_ptr<Orvex::App::ISettingsManager> m_settings;
    Orvex::ClientAPI::PresetStoragePtr m_storage;
    std::vector<Orvex::Conf::ConstPresetPtr> m_presets;
    std::unique_ptr<Orvex::Gui::PresetDialog> m_dialog;
};

} // namespace PresetHost
