/*
 * Works out from the environment which Qt platform a run can use, and supplies a temporary runtime
 * folder when asked. ChooseDisplay judges a snapshot of the variables and changes nothing in the
 * process, while RuntimeFolder sets XDG_RUNTIME_DIR. Both belong before the start of Qt, which
 * reads these variables.
 */
#include "HostEnvironment.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>

namespace PresetHost {

namespace {

// An unset variable and an empty one give the same result, so DISPLAY="" counts as no display.
std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

DisplayEnvironment DisplayEnvironment::FromProcess()
{
    return DisplayEnvironment{Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"),
                              Variable("XDG_RUNTIME_DIR")};
}

DisplayChoice ChooseDisplay(const DisplayEnvironment& environment, bool renderOnly)
{
    DisplayChoice choice;
    // "offscreen:fontengine=..." and the like: the plugin is the part before ':'.
    const std::string plugin = environment.platform.substr(0, environment.platform.find(':'));
    const bool hasDisplay = !environment.x11Display.empty() || !environment.waylandDisplay.empty();
    // Returns a copy of choice, including a headless flag set before the call.
    auto fail = [&choice](std::string line) {
        choice.ok = false;
        choice.error = std::move(line);
        return choice;
    };

    if (plugin.empty()) {
        // Nothing is set here, so Qt picks the plugin for the display itself.
        if (hasDisplay)
            return choice;
        if (renderOnly) {
            // Qt would abort looking for an X server; a picture needs none.
            choice.setPlatform = "offscreen";
            choice.headless = true;
            return choice;
        }
        return fail("no display to show the dialog on (DISPLAY and WAYLAND_DISPLAY are not set); "
                    "--screenshot PNG renders it without one");
    }
    if (plugin == "offscreen" || plugin == "minimal") {
        choice.headless = true;
        if (!renderOnly) {
            // exec() would wait for clicks that can never come.
            return fail("the platform '" + plugin + "' (QT_QPA_PLATFORM) shows no window; "
                        "--screenshot PNG renders the dialog instead");
        }
        return choice;
    }
    if (plugin == "xcb" && environment.x11Display.empty())
        return fail("QT_QPA_PLATFORM is 'xcb' but DISPLAY is not set");
    // Tests the beginning only, so variants such as "wayland-egl" need WAYLAND_DISPLAY too.
    if (plugin.rfind("wayland", 0) == 0 && environment.waylandDisplay.empty())
        return fail("QT_QPA_PLATFORM is '" + plugin + "' but WAYLAND_DISPLAY is not set");
    return choice;
}

RuntimeFolder::~RuntimeFolder()
{
    // Empty when Create did not run or failed: there is nothing to delete.
    if (m_path.empty())
        return;
    // With an error_code, a failed removal is not thrown out of the destructor, which would end
    // the program.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

bool RuntimeFolder::Create(std::ostream& err)
{
    std::string base = Variable("TMPDIR");
    if (base.empty())
        base = "/tmp";
    std::string pattern = base + "/preset-host-runtime-XXXXXX";
    // mkdtemp replaces the six X in place and therefore needs a writable, null-terminated buffer.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkdtemp makes the folder with mode 0700, which Qt requires of a runtime folder.
    if (!mkdtemp(buffer.data())) {
        err << "preset-host: cannot create a runtime folder in '" << base << "': " << std::strerror(errno) << "\n";
        return false;
    }
    // Stored only on success, so the destructor removes just a folder made here.
    m_path = buffer.data();
    ::chmod(m_path.c_str(), S_IRWXU);
    setenv("XDG_RUNTIME_DIR", m_path.c_str(), 1);
    return true;
}

} // namespace PresetHost
