#pragma once
// The commands of preset-host, apart from main() so that they stay small and testable.
#include <iosfwd>
#include <string>
#include <vector>

namespace PresetHost {

/// Exit codes: 0 success (the dialog: OK), 1 the command failed or the dialog
/// was cancelled, 2 bad usage.
enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

/// What the command line asks for.
struct Options {
    enum class Mode { Dialog, Help, List, Print, Export, ExportAll, Import };
    Mode mode = Mode::Dialog;
    std::string printFile;    // --print FILE
    std::string presetsDir;   // --presets DIR (dialog, --list); empty: the user's data folder
    std::string settingsFile; // --settings FILE; empty: the user's config folder
    std::string presetId;     // --preset ID; empty: the first listed preset
    bool debug = false;       // --debug
    std::string screenshot;   // --screenshot PNG; empty: run the dialog
    std::string tab;          // --tab video|audio, with --screenshot; empty: video
    std::string language;     // --language NAME ("de", "de_DE", "C"); empty: the system locale
    std::string fontFamily;   // --font FAMILY,POINTS; empty: the platform's font
    int fontPoints = 0;       // the POINTS of --font
    std::string exportId;                // --export ID FILE
    std::vector<std::string> files;      // --export ID FILE, --export-all FILE, --import FILE...
    std::string takenNames = "keep";     // --taken-names replace|keep|skip, with --import
};

/// The options, or false with a one-line reason (without the program name).
bool ParseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error);

std::string HelpText();

/// The language and number format of the run: --language, or the system
/// locale. Needs the QApplication.
void ApplyLanguage(const Options& options);

/// The dialog's font of the run: --font, or the platform's. Needs the
/// QApplication.
void ApplyFont(const Options& options);

/// Reads the property tree file and writes it back serialized to out; on a
/// missing, unreadable or malformed file a one-line reason goes to err.
int PrintTree(const std::string& file, std::ostream& out, std::ostream& err);

/// Writes the built-in presets, then the user presets of the preset folder
/// (options.presetsDir or the user's), one "id<TAB>name<TAB>built-in|user"
/// line each. Creates no folder. Needs the application name set.
int ListPresets(const Options& options, std::ostream& out, std::ostream& err);

/// Writes the built-in or user preset with the id (the last listed of that
/// id, as the dialog picks) to options.files[0] as a preset file.
int ExportPreset(const Options& options, std::ostream& out, std::ostream& err);

/// Writes every user preset of the preset folder to options.files[0] as one bundle.
int ExportUserPresets(const Options& options, std::ostream& out, std::ostream& err);

/// Imports the presets of options.files into the preset folder with the
/// dialog's checks: a refused file is refused whole with one line in err, the
/// others are stored (fresh ids; taken names as options.takenNames says) and
/// listed in out as "id<TAB>name" lines. Success only when no file was refused.
int ImportPresets(const Options& options, std::ostream& out, std::ostream& err);

/// Runs the command line (without the program name). Starts Qt itself for the
/// dialog when no QApplication exists.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace PresetHost
