#pragma once
// What preset-host settles before Qt starts: which platform plugin to use and,
// where XDG_RUNTIME_DIR is unset, a runtime folder of its own.
#include <iosfwd>
#include <string>

namespace PresetHost {

/// The environment variables that decide where a window can appear.
struct DisplayEnvironment {
    std::string platform;       // QT_QPA_PLATFORM
    std::string x11Display;     // DISPLAY
    std::string waylandDisplay; // WAYLAND_DISPLAY
    std::string runtimeDir;     // XDG_RUNTIME_DIR

    static DisplayEnvironment FromProcess();
};

/// The decision for one run.
struct DisplayChoice {
    bool ok = true;
    std::string error;        // when !ok: one line saying why nothing can be shown
    std::string setPlatform;  // non-empty: QT_QPA_PLATFORM to set before Qt starts
    bool headless = false;    // the platform shows nothing on a screen
};

/// Decides for an interactive run (renderOnly false) or a run that only
/// renders a picture. Pure: the caller applies the result.
DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, bool renderOnly);

/// A private runtime folder (mode 0700) for a run without XDG_RUNTIME_DIR
/// (headless, or a root shell on a display); removed again when the object goes.
class RuntimeFolder
{
public:
    RuntimeFolder() = default;
    ~RuntimeFolder();
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    /// Creates the folder and points XDG_RUNTIME_DIR at it; false (with a
    /// line in err) when no folder could be made.
    bool Create(std::ostream& err);
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace PresetHost
