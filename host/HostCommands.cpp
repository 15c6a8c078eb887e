/*
 * Turns the command line of preset-host into one run and its exit code. Run() has ParseOptions()
 * fill an Options, or a one-line reason, and then goes by the mode to printing, listing,
 * exporting, importing or the dialog. Only the dialog run starts QApplication, and its order
 * matters: file checks, display choice and environment come before Qt, language and font after it
 * but before the session makes its widgets. Results go to the out stream and reasons for failure
 * to err, while Qt's own messages are written straight to stderr.
 */
#include "HostCommands.h"

#include "HostEnvironment.h"
#include "HostSession.h"

#include "Exception.h"
#include "PresetDialog.h"
#include "PresetStorage.h"
#include "PropertySerializer.h"
#include "Translation.h"
#include "catalog/Catalog.h"
#include "dialog/FileChecks.h"

#include <QApplication>
#include <QByteArray>
#include <QFileInfo>
#include <QFont>
#include <QImageWriter>
#include <QLocale>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace PresetHost {

namespace {

// Said by the offscreen platform at every show of a window: noise on a headless run.
void HeadlessMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    // An installed handler replaces Qt's own output, so the message has to be formatted and
    // written here or it would be lost.
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// While Qt starts: its messages are held back, and a fatal one (no platform
// plugin could start, e.g. DISPLAY names no reachable X server) ends the run
// with one line instead of Qt's abort and its plugin listing.
std::vector<std::string>& StartupMessages()
{
    // Made at first use and shared by StartupMessageHandler, which fills it, and EndStartup, which
    // prints and empties it.
    static std::vector<std::string> messages;
    return messages;
}

// Ends the phrase "Qt cannot start on ...", for example "the display ':99' (DISPLAY)". RunDialog
// sets it before it installs StartupMessageHandler, as a message handler gets no argument of the
// caller's.
std::string g_startupDisplay;

void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Anything short of fatal is kept already formatted, because the context's pointers need not
    // outlive this call.
    if (type != QtFatalMsg) {
        StartupMessages().push_back(qFormatLogMessage(type, context, message).toStdString());
        return;
    }
    // The platform's first held-back warning names the cause ("qt.qpa.xcb:
    // could not connect to display :99"); else the first sentence of Qt's own.
    std::string cause = message.section(QLatin1Char('.'), 0, 0).toStdString();
    for (const std::string& held : StartupMessages()) {
        // The test sees the category only because the held text was formatted with it. Where a
        // message pattern puts something else in front, no line matches and Qt's own first
        // sentence is used.
        if (held.rfind("qt.qpa", 0) == 0) {
            cause = held;
            break;
        }
    }
    std::fprintf(stderr, "preset-host: Qt cannot start on %s: %s\n", g_startupDisplay.c_str(), cause.c_str());
    std::fflush(stderr);
    // Returning from a fatal message would let Qt abort the process. _Exit() ends it at once with
    // the exit code of a failure and need not flush stdio, hence the flush before it.
    std::_Exit(Failure);
}

// Qt is up: what it said while starting goes out now, through the handler of the run.
void EndStartup(bool headless)
{
    // The handler is changed before the list is printed, so nothing more is added to it meanwhile.
    // A null handler brings back Qt's default one.
    qInstallMessageHandler(headless ? HeadlessMessageHandler : nullptr);
    // These lines were formatted when they were held back and go to stderr as they are; a headless
    // run leaves out the same noise that HeadlessMessageHandler drops.
    for (const std::string& held : StartupMessages())
        if (!headless || held.find("propagateSizeHints") == std::string::npos)
            std::fprintf(stderr, "%s\n", held.c_str());
    StartupMessages().clear();
}

// What the user typed, fit for a one-line message.
std::string Quoted(const std::string& text)
{
    return Orvex::Gui::FileChecks::QuoteControls(text);
}

// The file arguments of a dialog run, checked before Qt or anything else
// starts: a FIFO would block the run where it is opened, a device be replaced.
bool CheckFileArguments(const Options& options, std::ostream& err)
{
    using namespace Orvex::Gui::FileChecks;
    const std::pair<const char*, const std::string*> files[] = {{"--settings", &options.settingsFile},
                                                                 {"--screenshot", &options.screenshot}};
    // An option that was not given has an empty path and is skipped. kind and problem are read
    // only after CheckWritableTarget() has returned false. The first bad file ends the check, so
    // the user sees one reason at a time; a folder is refused here for --screenshot but let
    // through for --settings.
    for (const auto& file : files) {
        FileProblem kind;
        std::string problem;
        if (file.second->empty() || CheckWritableTarget(*file.second, kind, problem))
            continue;
        // A folder as --settings has its own message where the settings are opened.
        if (kind == FileProblem::Folder && file.first == std::string("--settings"))
            continue;
        err << "preset-host: " << file.first << " '" << Quoted(*file.second) << "': " << problem << "\n";
        return false;
    }
    return true;
}

// Two leading dashes make an option, so "-x" counts as a value. A file whose name begins with "--"
// has to be written as "./--name".
bool IsOption(const std::string& argument)
{
    return argument.rfind("--", 0) == 0;
}

// The point sizes --font takes: from a small desktop font to a large one.
constexpr int kMinFontPoints = 4;
// Both limits are themselves allowed. ParseOptions builds its error text from them, so a change
// here shows there too.
constexpr int kMaxFontPoints = 96;

// "DejaVu Sans,10": the family before the last comma, the points after it.
bool ParseFont(const std::string& text, Options& options)
{
    // Splitting at the last comma keeps a family with a comma whole: "A, B,10" gives "A, B" and
    // 10.
    const std::string::size_type comma = text.rfind(',');
    if (comma == std::string::npos)
        return false;
    const QString family = QString::fromStdString(text.substr(0, comma)).trimmed();
    bool ok = false;
    const int points = QString::fromStdString(text.substr(comma + 1)).trimmed().toInt(&ok);
    // Options is written only once family and size have both passed. "Sans,10.5" fails in toInt(),
    // "Sans,3" at the lower limit and ",10" for its empty family.
    if (family.isEmpty() || !ok || points < kMinFontPoints || points > kMaxFontPoints)
        return false;
    options.fontFamily = family.toStdString();
    options.fontPoints = points;
    return true;
}

// An image suffix that QImage::save() can write, so a picture is not lost to
// a typo after the whole dialog was built.
bool HasImageSuffix(const std::string& file)
{
    // Only the part after the last dot counts, in lower case as Qt lists its formats:
    // "shot.old.PNG" is looked up as "png". A name without a dot has no suffix and is refused.
    const QByteArray suffix = QFileInfo(QString::fromUtf8(file.c_str())).suffix().toLower().toLatin1();
    return !suffix.isEmpty() && QImageWriter::supportedImageFormats().contains(suffix);
}

// Runs the dialog or renders its picture and returns the exit code. The steps that can fail return
// Failure early, and the objects made so far are then destroyed in reverse order.
int RunDialog(const Options& options, std::ostream& out, std::ostream& err)
{
    if (!CheckFileArguments(options, err))
        return Failure;
    // Declared in this order: the session goes before Qt, Qt before its runtime folder.
    RuntimeFolder runtime;
    // Stays null when the process already has an application: that one is used as it is, its owner
    // keeps it, and neither the environment nor the message handler is touched.
    std::unique_ptr<QApplication> app;
    if (!QApplication::instance()) {
        // Read before anything is set below, so the choice rests on the environment the user
        // started the program with.
        const DisplayEnvironment environment = DisplayEnvironment::FromProcess();
        const DisplayChoice choice = ChooseDisplay(environment, !options.screenshot.empty());
        if (!choice.ok) {
            err << "preset-host: " << choice.error << "\n";
            return Failure;
        }
        // Has to happen before QApplication is constructed, which is when Qt picks its platform
        // plugin. An empty setPlatform leaves the variable alone.
        if (!choice.setPlatform.empty())
            setenv("QT_QPA_PLATFORM", choice.setPlatform.c_str(), 1);
        // Without it Qt warns at every start (headless, or on a display from
        // a root shell, which sets no runtime folder) and falls back to a
        // shared folder under /tmp.
        if (environment.runtimeDir.empty() && !runtime.Create(err))
            return Failure;
        // Names what Qt is about to try, the most particular first: a platform, then the Wayland
        // display, then the X one. With no platform, no Wayland display and ":99" for X, this
        // gives "the display ':99' (DISPLAY)".
        const std::string platform = choice.setPlatform.empty() ? environment.platform : choice.setPlatform;
        g_startupDisplay = !platform.empty() ? "the platform '" + platform + "'"
                           : !environment.waylandDisplay.empty()
                               ? "the display '" + environment.waylandDisplay + "' (WAYLAND_DISPLAY)"
                               : "the display '" + environment.x11Display + "' (DISPLAY)";
        // Goes in after g_startupDisplay is set, since the handler prints it, and just before
        // QApplication, whose construction may send the fatal message.
        qInstallMessageHandler(StartupMessageHandler);
        // QApplication keeps a reference to argc and the argv pointer for as long as it lives, so
        // they are static. The name is an array of its own because argv wants writable characters.
        static int argc = 1;
        static char name[] = "preset-host";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        // Must follow the construction directly: until then messages are only collected, and a
        // later fatal one would be reported as a failed start.
        EndStartup(choice.headless);
        QCoreApplication::setApplicationName(QStringLiteral("preset-host"));
    }
    // Both come after QApplication and before Open(), because widgets take locale and font when
    // they are made.
    ApplyLanguage(options);
    ApplyFont(options);
    // Open() is handed err for its reasons; a null session adds no message here and just ends the
    // run.
    const std::unique_ptr<HostSession> session = HostSession::Open(options, err);
    if (!session)
        return Failure;
    if (!options.screenshot.empty())
        return session->Screenshot(options.screenshot, options.tab, err);
    // exec() blocks until the dialog is closed, and Finish() turns its result into output and exit
    // code. The screenshot branch above never gets here.
    return session->Finish(session->Dialog().exec(), out, err);
}

// --export ID FILE, --export-all FILE and --import FILE..., each with --presets
// DIR and the import with --taken-names, in any order.
bool ParseTransferOptions(const std::vector<std::string>& arguments, Options& options, std::string& error)
{
    // Indexed by the command numbers used below: 0 for --export, 1 for --export-all, 2 for
    // --import. A new command needs its text at the same place.
    const char* const usage[] = {"--export needs a preset id (see --list) and a FILE",
                                 "--export-all needs one FILE", "--import needs one or more FILEs"};
    // No command seen yet. ParseOptions calls this function only when one of the three is among
    // the arguments, so a parse that succeeds has set it.
    int command = -1;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const int which = argument == "--export" ? 0 : argument == "--export-all" ? 1 : argument == "--import" ? 2 : -1;
        if (which >= 0) {
            if (command >= 0) {
                error = "--export, --export-all and --import go one at a time";
                return false;
            }
            command = which;
            // Takes the values up to the next option. For "--import a b --presets d" they are a
            // and b, next stops at 3 and i becomes 2, so the loop's own step lands on --presets.
            size_t next = i + 1;
            std::vector<std::string> values;
            while (next < arguments.size() && !IsOption(arguments[next]))
                values.push_back(arguments[next++]);
            i = next - 1;
            // --export takes an id and a file, --export-all one file, --import at least one; a
            // wrong number gives the usage text of that command.
            const bool counted = which == 0 ? values.size() == 2 : which == 1 ? values.size() == 1 : !values.empty();
            if (!counted) {
                error = usage[which];
                return false;
            }
            // The id moves out of the values, which leaves files with the one target. For an
            // import the same field holds the sources.
            if (which == 0) {
                options.exportId = values[0];
                values.erase(values.begin());
            }
            options.files = values;
            continue;
        }
        std::string* slot = argument == "--presets" ? &options.presetsDir
                            : argument == "--taken-names" ? &options.takenNames
                                                          : nullptr;
        // Also catches a file that stands apart from its command: in "--import a --presets d b"
        // the b belongs to nothing and is refused.
        if (!slot) {
            error = IsOption(argument) ? "--export, --export-all and --import take no option '" + Quoted(argument)
                                             + "' (only --presets DIR, and --taken-names with --import)"
                                       : "unexpected argument '" + Quoted(argument) + "'";
            return false;
        }
        // The value must be there and must not look like an option, or "--presets --import" would
        // take the command for a folder.
        if (i + 1 >= arguments.size() || IsOption(arguments[i + 1])) {
            error = Quoted(argument) + (slot == &options.presetsDir ? " needs a folder for the user presets"
                                                                     : " needs 'replace', 'keep' or 'skip'");
            return false;
        }
        *slot = arguments[++i];
    }
    // Checked for exports too, where the value is the default, so the default in Options has to be
    // one of these three words.
    if (options.takenNames != "replace" && options.takenNames != "keep" && options.takenNames != "skip") {
        error = "--taken-names '" + Quoted(options.takenNames) + "': needs 'replace', 'keep' or 'skip'";
        return false;
    }
    // Looks at the raw arguments, because the value alone cannot tell a default from the same word
    // typed by the user.
    const bool namesGiven = std::find(arguments.begin(), arguments.end(), "--taken-names") != arguments.end();
    if (namesGiven && command != 2) {
        error = "--taken-names goes with --import";
        return false;
    }
    // The last case needs no test, as command can only be 2 there.
    options.mode = command == 0 ? Options::Mode::Export : command == 1 ? Options::Mode::ExportAll : Options::Mode::Import;
    return true;
}

} // namespace

// Reads the arguments from left to right and stops at the first fault, with the reason in error;
// options may then be partly filled and should not be used. --help, --list, --print and the
// transfer commands return from inside the loop, so the checks after it concern the dialog run
// alone.
bool ParseOptions(const std::vector<std::string>& arguments, Options& options, std::string& error)
{
    // Starts from the defaults, which also lets the lambda below take a filled slot as a sign that
    // the option was given before.
    options = Options();
    std::string font; // --font as given
    const size_t count = arguments.size();
    // The value after option i; false with the reason when it is missing or given twice.
    auto value = [&](size_t& i, const char* needs, std::string& slot) {
        const std::string& option = arguments[i];
        if (i + 1 >= count || IsOption(arguments[i + 1])) {
            error = Quoted(option) + " needs " + needs;
            return false;
        }
        if (!slot.empty()) {
            error = Quoted(option) + " is given twice";
            return false;
        }
        // Moves the caller's i on to the value, so the loop goes on behind it.
        slot = arguments[++i];
        return true;
    };

    for (size_t i = 0; i < count; ++i) {
        const std::string& argument = arguments[i];
        // Wins over what follows but not over what came before: "--help --bogus" shows the help,
        // "--bogus --help" is an unknown option.
        if (argument == "--help" || argument == "-h") {
            options.mode = Options::Mode::Help;
            return true;
        }
        if (argument == "--list") {
            // The one option --list takes names the folder whose user presets it lists.
            std::vector<std::string> rest(arguments);
            // With --list taken out, what is left must be nothing or exactly "--presets DIR", so
            // --list may stand on either side of it. The folder is then read from this copy.
            rest.erase(rest.begin() + std::ptrdiff_t(i));
            if (!rest.empty() && (rest.size() != 2 || rest[0] != "--presets" || IsOption(rest[1]))) {
                error = "--list takes no argument and no other option than --presets DIR";
                return false;
            }
            options.mode = Options::Mode::List;
            options.presetsDir = rest.empty() ? std::string() : rest[1];
            return true;
        }
        // Hands over the whole list, not the rest of it, so that earlier arguments meet the
        // transfer rules as well: "--presets d --export-all f" passes, "--debug --export-all f" is
        // refused.
        if (argument == "--export" || argument == "--export-all" || argument == "--import") {
            return ParseTransferOptions(arguments, options, error);
        }
        if (argument == "--print") {
            // The count is tested first because arguments[1] exists only when there are two.
            if (count != 2u || i != 0 || IsOption(arguments[1])) {
                error = "--print needs exactly one FILE and no other option";
                return false;
            }
            options.mode = Options::Mode::Print;
            options.printFile = arguments[1];
            return true;
        }
        // Stays true for --debug, which takes no value; for the others value() clears it after
        // setting error.
        bool ok = true;
        if (argument == "--presets")
            ok = value(i, "a folder for the user presets", options.presetsDir);
        else if (argument == "--settings")
            ok = value(i, "an INI file for the settings", options.settingsFile);
        else if (argument == "--preset")
            ok = value(i, "a preset id (see --list)", options.presetId);
        else if (argument == "--screenshot")
            ok = value(i, "an image file to write (a .png file)", options.screenshot);
        else if (argument == "--tab")
            ok = value(i, "'video' or 'audio'", options.tab);
        else if (argument == "--language")
            ok = value(i, "a language such as 'de'", options.language);
        else if (argument == "--font")
            ok = value(i, "a family and a point size such as 'DejaVu Sans,10'", font);
        else if (argument == "--debug")
            options.debug = true;
        else if (argument == "--show") {
            error = "--show is gone: preset-host without options opens the preset dialog "
                    "(--preset ID picks the preset, --screenshot PNG renders it)";
            return false;
        } else if (IsOption(argument)) {
            error = "unknown option '" + Quoted(argument) + "'";
            return false;
        } else {
            error = "unexpected argument '" + Quoted(argument) + "'";
            return false;
        }
        if (!ok)
            return false;
    }
    // The checks between options wait until the whole line is read, so "--tab audio --screenshot
    // a.png" works in this order too.
    if (!options.tab.empty() && options.tab != "video" && options.tab != "audio") {
        error = "--tab '" + Quoted(options.tab) + "': needs 'video' or 'audio'";
        return false;
    }
    if (!options.tab.empty() && options.screenshot.empty()) {
        error = "--tab needs --screenshot: it picks the tab of the picture";
        return false;
    }
    // QLocale answers an unknown name with the C locale, so C is an error unless it was asked for
    // by name. An empty language means the system's and is not checked.
    if (!options.language.empty() && options.language != "C" &&
        QLocale(QString::fromStdString(options.language)).language() == QLocale::C) {
        error = "--language '" + Quoted(options.language) + "': not a language (use a name such as 'de' or 'de_DE')";
        return false;
    }
    // The text was kept apart until now so that value() could notice a second --font; only here is
    // it split into family and points.
    if (!font.empty() && !ParseFont(font, options)) {
        error = "--font '" + Quoted(font) + "': needs a family and a point size from " +
                std::to_string(kMinFontPoints) + " to " + std::to_string(kMaxFontPoints) + " such as 'DejaVu Sans,10'";
        return false;
    }
    if (!options.screenshot.empty() && !HasImageSuffix(options.screenshot)) {
        error = "--screenshot '" + Quoted(options.screenshot) + "' has no known image suffix (use .png)";
        return false;
    }
    return true;
}

// Written by hand and tied to nothing in the parser: an option, default or exit code changed
// elsewhere has to be changed here as well.
std::string HelpText()
{
    return "Usage: preset-host [--preset ID] [--presets DIR] [--settings FILE] [--debug]\n"
           "                   [--language NAME] [--font FAMILY,POINTS]\n"
           "                   [--screenshot PNG [--tab video|audio]]\n"
           "       preset-host --list [--presets DIR] | --print FILE | --help\n"
           "       preset-host --export ID FILE | --export-all FILE [--presets DIR]\n"
           "       preset-host --import FILE... [--presets DIR] [--taken-names replace|keep|skip]\n"
           "\n"
           "Without --list, --print, --export, --export-all, --import or --help, opens the\n"
           "preset dialog on the built-in presets followed by the user presets of the\n"
           "preset folder. On OK the accepted preset is printed whole (id, name, short\n"
           "name, tags and data, as --print prints its file in the preset folder) and the\n"
           "exit code is 0; on Cancel nothing is printed and the exit code is 1. Presets\n"
           "saved or deleted in the dialog stay so in the preset folder. A --screenshot run\n"
           "reads the settings and writes nothing to them.\n"
           "\n"
           "  --preset ID       start on this preset (default: the first listed)\n"
           "  --presets DIR     the folder of the user presets\n"
           "                    (default: the user's data folder, .../preset-host/presets)\n"
           "  --settings FILE   the INI file of the settings; its folder must exist\n"
           "                    (default: preset-host.ini in the user's config folder)\n"
           "  --debug           show the debug panel with the preset's data\n"
           "  --language NAME   the language and number format of the dialog, e.g. de or\n"
           "                    de_DE (default: the system's; texts the library has no\n"
           "                    translation for stay English)\n"
           "  --font FAMILY,POINTS\n"
           "                    the dialog's font, e.g. 'DejaVu Sans,10' (default: the\n"
           "                    platform's, which on a desktop is not that of --screenshot)\n"
           "  --screenshot PNG  render the dialog after loading to the image file and exit;\n"
           "                    needs no display\n"
           "  --tab video|audio with --screenshot: the tab to render (default: video)\n"
           "  --list            list the built-in presets, then the user presets of the\n"
           "                    preset folder: id, name and 'built-in' or 'user', one\n"
           "                    tab-separated line each\n"
           "  --print FILE      read a property tree file and print it back serialized\n"
           "  --export ID FILE  write the built-in or user preset ID to a preset file\n"
           "  --export-all FILE write every user preset of the preset folder to one file\n"
           "  --import FILE...  check the preset files and store their presets, with fresh\n"
           "                    ids, in the preset folder; prints 'id<TAB>name' of each and\n"
           "                    one line per refused file (nothing of it is stored)\n"
           "  --taken-names replace|keep|skip\n"
           "                    with --import, for a name a preset has already: replace\n"
           "                    the user presets of that name, keep both (the import is\n"
           "                    numbered 'Name (2)'; the default), or skip the import;\n"
           "                    built-in presets are never replaced\n"
           "  --help            show this text\n"
           "\n"
           "Exit codes: 0 OK or success, 1 Cancel or a failure, 2 bad usage.\n";
}

// Needs to run before the first widget is made. The result of SetLanguage() is left unused on
// purpose of the help text's promise: a language without translation is no error, and its number
// format still applies.
void ApplyLanguage(const Options& options)
{
    const QLocale locale =
        options.language.empty() ? QLocale::system() : QLocale(QString::fromStdString(options.language));
    // Numbers too: widgets take the default locale when they are made.
    QLocale::setDefault(locale);
    Orvex::Gui::SetLanguage(locale);
}

// An empty family means that --font was not given, since ParseFont() refuses one; the points have
// no meaning then.
void ApplyFont(const Options& options)
{
    if (options.fontFamily.empty())
        return;
    QApplication::setFont(QFont(QString::fromStdString(options.fontFamily), options.fontPoints));
}

// Reads a property tree and writes it out again, so the output is the serializer's form of the
// tree and not a copy of the file's bytes.
int PrintTree(const std::string& file, std::ostream& out, std::ostream& err)
{
    using namespace Orvex::Gui::FileChecks;
    // Read whole and within the preset limit before parsing: --print is for
    // preset trees, and a device or an endless file must end the run at once.
    const FileContent content = ReadRegularFile(file, MAX_PRESET_FILE_SIZE);
    if (!content.ok) {
        err << "preset-host: cannot read file '" << Quoted(file) << "': " << content.problem << "\n";
        return Failure;
    }
    try {
        Orvex::Core::Property tree;
        Orvex::Core::PropertySerializer::Deserialize(tree, FileInput(file, content.bytes), true);
        // Serialized into a string first: if that throws, nothing has gone to out and a reader of
        // the output never gets half a tree.
        std::string text;
        Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
        out << text;
        return Success;
    } catch (const Orvex::Exception& e) {
        // The full diagnostics show only at a high glog verbosity; the user gets one line on err.
        VLOG(50) << boost::diagnostic_information(e);
        err << "preset-host: " << Quoted(e.what()) << "\n";
        return Failure;
    } catch (const std::exception& e) {
        // Such as memory running out on a tree that is small on disk.
        err << "preset-host: cannot print the file '" << Quoted(file) << "': " << Quoted(e.what()) << "\n";
        return Failure;
    }
}

// Prints the built-in presets first and the user presets after them, one line each with tabs
// between id, name and origin.
int ListPresets(const Options& options, std::ostream& out, std::ostream& err)
{
    // Only looks: a folder that does not exist yet holds no presets and is not made.
    const std::string folder = PresetsFolder(options);
    const QFileInfo info(QString::fromStdString(folder));
    // Something that exists under that name but is no folder is an error, while a missing folder
    // passes and leaves the user list empty.
    if (info.exists() && !info.isDir()) {
        err << "preset-host: the preset folder '" << Quoted(folder) << "' is not a folder\n";
        return Failure;
    }
    // Read before the first line is printed, so trouble with the folder cannot leave half a list
    // on out.
    std::vector<Orvex::Conf::ConstPresetPtr> user;
    if (info.isDir())
        user = Orvex::ClientAPI::PresetStorage::Create(folder)->GetUserPresets();
    for (const auto& preset : Orvex::Platform::ActiveCatalog()->Presets())
        out << preset->GetId() << '\t' << preset->GetName() << "\tbuilt-in\n";
    for (const auto& preset : user)
        out << preset->GetId() << '\t' << preset->GetName() << "\tuser\n";
    return Success;
}

// Entry point for a whole run. A fault in the arguments returns Usage with a hint at --help,
// before any file or display is touched.
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    Options options;
    std::string error;
    if (!ParseOptions(arguments, options, error)) {
        err << "preset-host: " << error << "\nRun 'preset-host --help' for the options.\n";
        return Usage;
    }
    // Each mode but Dialog returns from inside the switch; Dialog breaks out of it to the guarded
    // call below.
    switch (options.mode) {
    case Options::Mode::Help:
        out << HelpText();
        return Success;
    case Options::Mode::List:
        // The default folder is named after the program, as in a dialog run.
        QCoreApplication::setApplicationName(QStringLiteral("preset-host"));
        return ListPresets(options, out, err);
    case Options::Mode::Print:
        // Needs no application name, as it reads the one file it is given and no preset folder.
        return PrintTree(options.printFile, out, err);
    case Options::Mode::Export:
    case Options::Mode::ExportAll:
    case Options::Mode::Import:
        // Set before the transfer functions run, for the same reason as with --list; it is a
        // static call that needs no application object.
        QCoreApplication::setApplicationName(QStringLiteral("preset-host"));
        if (options.mode == Options::Mode::Export)
            return ExportPreset(options, out, err);
        return options.mode == Options::Mode::ExportAll ? ExportUserPresets(options, out, err)
                                                        : ImportPresets(options, out, err);
    case Options::Mode::Dialog:
        break;
    }
    // By the time a handler runs, RunDialog's session, application and runtime folder are already
    // gone, so the report goes to the log and err and not to a window.
    try {
        return RunDialog(options, out, err);
    } catch (const std::exception& e) {
        // Nothing may end the process without a word.
        LOG(ERROR) << boost::diagnostic_information(e);
        err << "preset-host: " << Quoted(e.what()) << "\n";
        return Failure;
    }
}

} // namespace PresetHost
