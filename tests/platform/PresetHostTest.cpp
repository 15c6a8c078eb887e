// preset-host: the binary run as a user would (options, errors, pictures,
// display handling) and its session run in-process (the dialog's list, what OK
// and Cancel print, what stays in the preset folder).
#include "AlertBox.h"
#include "HostCommands.h"
#include "HostEnvironment.h"
#include "HostSession.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "Preset.h"
#include "PresetDialog.h"
#include "PresetStorage.h"
#include "PropertySerializer.h"
#include "Localization.h"
#include "Translation.h"
#include "catalog/Catalog.h"
#include "storage/PresetText.h"
#include "tests/dialog/DialogTestSupport.h"

#include <QGuiApplication>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <fstream>
#include <sstream>
#include <tuple>

namespace {

using Orvex::Conf::ConstPresetPtr;
using Orvex::Conf::IPreset;

// What one run of the binary left behind. An exitCode of -1 stands for a run that did not start,
// crashed or took longer than a minute; err then holds QProcess's message instead of the program's
// output. No exit code of a finished run is negative, so the two cannot be confused.
struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

// Turns a tree into text, so that two trees can be compared with one string comparison and a
// failure prints both.
std::string Serialized(const Orvex::Core::Property& tree)
{
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
    return text;
}

// A file that cannot be opened gives an empty array, the same as an empty file. Tests for which
// the difference matters ask QFile::exists as well.
QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A user preset made from a built-in one, as the dialog's Save as stores it.
ConstPresetPtr UserPreset(const std::string& id, const std::string& name)
{
    // The data and short name are those of the first catalog preset; only the id, the name and the
    // user tag are new. Presets made here differ from one another in id and name alone, so a test
    // can tell them apart only by these.
    const ConstPresetPtr& source = Orvex::Platform::ActiveCatalog()->Presets().front();
    return Orvex::Conf::Preset::Create(source->GetPresetData(), id, name, source->GetShortName(),
                                       {IPreset::KEY_USER_PRESET});
}

// A home of its own for each run: data, config and temporary folders in a
// temporary directory, and no display unless a test sets one.
class HostHome
{
public:
    // Only the base folders are made. The preset folder and the settings file are left out, so
    // that tests can check whether a run creates them. The tmp folder has to exist, since TMPDIR
    // points a run there for its runtime folder.
    HostHome()
    {
        QDir root(m_dir.path());
        root.mkpath("data");
        root.mkpath("config");
        root.mkpath("tmp");
    }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QProcessEnvironment Headless() const
    {
        // Starts from the test's own environment, so search paths and sanitizer options still
        // reach the child. Then the variables go that could lend it the developer's display, Qt
        // platform or runtime folder; otherwise results would depend on where the tests are
        // started.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(name);
        // These three keep a run without --presets and --settings inside the home. The default
        // preset folder, for example, becomes data/preset-host/presets below it, which the listing
        // and default folder tests fill beforehand.
        environment.insert("XDG_DATA_HOME", Path("data"));
        environment.insert("XDG_CONFIG_HOME", Path("config"));
        environment.insert("TMPDIR", Path("tmp"));
        SuppressOffscreenLeak(environment);
        return environment;
    }

    Result Run(const QStringList& arguments) const { return Run(arguments, Headless()); }

    Result Run(const QStringList& arguments, const QProcessEnvironment& environment) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(PRESETUI_BINARY_DIR "/host/preset-host"), arguments);
        // waitForFinished is false both for a program that could not be started and for one still
        // running after 60 seconds. A crash does finish, so the exit status is asked separately. A
        // process still running is killed when the QProcess is destroyed at the return.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return {-1, "", process.errorString().toStdString()};
        return {process.exitCode(), process.readAllStandardOutput().toStdString(),
                process.readAllStandardError().toStdString()};
    }

    // The dialog options that keep a run inside this home.
    QStringList Folders() const { return {"--presets", Path("presets"), "--settings", Path("settings.ini")}; }

private:
    // Under LeakSanitizer: the offscreen platform, which the host picks for
    // itself without a display, never frees its screen objects (Qt's, see the
    // asan branch of ./dev); the tests' own suppressions plus that one.
    void SuppressOffscreenLeak(QProcessEnvironment& environment) const
    {
        const QString options = environment.value("LSAN_OPTIONS");
        const int at = options.indexOf("suppressions=");
        // Without a suppressions file in the options there is nothing to extend, and the
        // environment stays as it was. That is the case in a run without LeakSanitizer.
        if (at < 0)
            return;
        // 13 is the length of "suppressions=", and a colon ends the value. With
        // "exitcode=23:suppressions=/a/l.supp:verbosity=1", at is 12, mid(25) starts at
        // "/a/l.supp" and section cuts it before ":verbosity=1".
        const QString file = options.mid(at + 13).section(':', 0, 0);
        const QString own = Path("lsan.supp");
        QFile out(own);
        if (!out.open(QIODevice::WriteOnly))
            return;
        // The options name one file, so the tests' own suppressions are copied into the new one
        // and the extra rule is added below them. Pointing at a file with the new rule alone would
        // lose the others.
        out.write(ReadAll(file));
        // The line break in front keeps the rule on a line of its own even when the copied file
        // does not end with one.
        out.write("\nleak:libqoffscreen.so\n");
        out.close();
        QString replaced = options;
        // Only the path is exchanged; the options before and after it stay. In the example above,
        // 9 characters from position 25 give way to the new path, and ":verbosity=1" follows it
        // unchanged.
        replaced.replace(at + 13, file.size(), own);
        environment.insert("LSAN_OPTIONS", replaced);
    }

    // Removed with its contents when the home goes out of scope, so a test must do its file checks
    // while its HostHome still lives.
    QTemporaryDir m_dir;
};

} // namespace

// The input is one line and the expected output is indented, so the test shows that the file was
// parsed and written anew rather than copied. The ratio stays on one line and the umlauts come out
// as UTF-8 characters, not as escapes.
TEST(PresetHost, PrintsAGoodFileBackSerialized)
{
    HostHome home;
    const QString file = home.Path("preset.json");
    // The stream is a temporary: it is closed at the end of the statement, so the whole text is on
    // disk before the run starts.
    std::ofstream(file.toStdString()) << R"({"preset":{"bitrate":128000,"fps":{"$ratio":[25,1]},"name":"Größe"}})";
    const Result result = home.Run({"--print", file});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "{\n  \"preset\": {\n    \"bitrate\": 128000,\n    \"fps\": {\"$ratio\": [25, 1]},\n"
                          "    \"name\": \"Größe\"\n  }\n}\n");
}

TEST(PresetHost, PrintFailsClearlyOnBadFiles)
{
    HostHome home;
    const QString malformed = home.Path("malformed.json");
    // The number lies above 9223372036854775807, the largest signed 64-bit integer. It has to be
    // refused with its place in the tree, not rounded or wrapped to another value.
    std::ofstream(malformed.toStdString()) << R"({"preset": {"bitrate": 99999999999999999999}})";
    const QString missing = home.Path("missing.json");
    struct Row {
        const char* name;
        QStringList arguments;
        std::string message;
    };
    const Row rows[] = {
        {"malformed file", {"--print", malformed},
         "preset-host: cannot read property tree from file '" + malformed.toStdString() +
             "': integer 99999999999999999999 does not fit a 64-bit signed integer at 'preset/bitrate'\n"},
        {"missing file", {"--print", missing},
         "preset-host: cannot read file '" + missing.toStdString() + "': No such file or directory\n"},
    };
    for (const Row& row : rows) {
        const Result result = home.Run(row.arguments);
        // Exit code 1 stands for a command that was understood but failed on its file. Bad usage
        // ends with 2, as the next test checks, so scripts can tell the two apart.
        EXPECT_EQ(result.exitCode, 1) << row.name;
        EXPECT_EQ(result.err, row.message) << row.name;
        EXPECT_EQ(result.out, "") << row.name;
    }
}

TEST(PresetHost, BadUsageNamesTheOptionAndWhatItNeeds)
{
    HostHome home;
    struct Row {
        const char* name;
        QStringList arguments;
        std::string message;
    };
    // Several rows come in pairs that guard one rule from two sides. An option name after
    // --screenshot is not taken for its file, and --list is refused with a dialog option whether
    // that option stands before or after it. The font rows cover a missing size, a size that is no
    // number, one outside 4 to 96 and a blank family.
    const Row rows[] = {
        {"unknown option", {"--frobnicate"}, "unknown option '--frobnicate'"},
        {"stray argument", {"mp4"}, "unexpected argument 'mp4'"},
        {"the old viewer option", {"--show", "dvd-pal"},
         "--show is gone: preset-host without options opens the preset dialog "
         "(--preset ID picks the preset, --screenshot PNG renders it)"},
        {"screenshot without a file", {"--screenshot"}, "--screenshot needs an image file to write (a .png file)"},
        {"screenshot followed by an option", {"--screenshot", "--debug"},
         "--screenshot needs an image file to write (a .png file)"},
        {"screenshot without an image suffix", {"--screenshot", "shot"},
         "--screenshot 'shot' has no known image suffix (use .png)"},
        {"screenshot with an unknown suffix", {"--screenshot", "shot.txt"},
         "--screenshot 'shot.txt' has no known image suffix (use .png)"},
        {"tab without a value", {"--screenshot", "a.png", "--tab"}, "--tab needs 'video' or 'audio'"},
        {"tab with a bad value", {"--screenshot", "a.png", "--tab", "format"},
         "--tab 'format': needs 'video' or 'audio'"},
        {"tab without a screenshot", {"--tab", "audio"}, "--tab needs --screenshot: it picks the tab of the picture"},
        {"presets without a folder", {"--presets"}, "--presets needs a folder for the user presets"},
        {"settings without a file", {"--debug", "--settings"}, "--settings needs an INI file for the settings"},
        {"preset without an id", {"--preset"}, "--preset needs a preset id (see --list)"},
        {"preset given twice", {"--preset", "dvd-pal", "--preset", "dvd-ntsc"}, "--preset is given twice"},
        {"list with an argument", {"--list", "x"}, "--list takes no argument and no other option than --presets DIR"},
        {"list after a dialog option", {"--debug", "--list"},
         "--list takes no argument and no other option than --presets DIR"},
        {"list with a folder and a dialog option", {"--list", "--presets", "p", "--debug"},
         "--list takes no argument and no other option than --presets DIR"},
        {"list with presets but no folder", {"--list", "--presets"},
         "--list takes no argument and no other option than --presets DIR"},
        {"print without a file", {"--print"}, "--print needs exactly one FILE and no other option"},
        {"print with two files", {"--print", "a", "b"}, "--print needs exactly one FILE and no other option"},
        {"language without a name", {"--language"}, "--language needs a language such as 'de'"},
        {"language that is none", {"--language", "xx-nonsense"},
         "--language 'xx-nonsense': not a language (use a name such as 'de' or 'de_DE')"},
        {"font without a value", {"--font"}, "--font needs a family and a point size such as 'DejaVu Sans,10'"},
        {"font without a size", {"--font", "DejaVu Sans"},
         "--font 'DejaVu Sans': needs a family and a point size from 4 to 96 such as 'DejaVu Sans,10'"},
        {"font with a size that is no number", {"--font", "DejaVu Sans,big"},
         "--font 'DejaVu Sans,big': needs a family and a point size from 4 to 96 such as 'DejaVu Sans,10'"},
        {"font too large", {"--font", "DejaVu Sans,400"},
         "--font 'DejaVu Sans,400': needs a family and a point size from 4 to 96 such as 'DejaVu Sans,10'"},
        {"font without a family", {"--font", " ,10"},
         "--font ' ,10': needs a family and a point size from 4 to 96 such as 'DejaVu Sans,10'"},
    };
    for (const Row& row : rows) {
        const Result result = home.Run(row.arguments);
        EXPECT_EQ(result.exitCode, 2) << row.name;
        // The whole of stderr is compared, so nothing else may be printed. These runs have no
        // display either: getting the usage message instead of the one about the display shows
        // that the options are checked first.
        EXPECT_EQ(result.err, "preset-host: " + row.message + "\nRun 'preset-host --help' for the options.\n")
            << row.name;
        EXPECT_EQ(result.out, "") << row.name;
    }
}

TEST(PresetHost, HelpGoesToStandardOutputAndNamesEveryOption)
{
    HostHome home;
    const Result result = home.Run({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    // HelpText() is called in the test process and compared with what the binary printed, so
    // nothing may be added around it on standard output.
    EXPECT_EQ(result.out, PresetHost::HelpText());
    // The comparison above would still hold if an option vanished from the text, because both
    // sides come from the same function. This list is written by hand and catches that.
    for (const char* option :
         {"--preset ID", "--presets DIR", "--settings FILE", "--debug", "--screenshot PNG", "--tab video|audio",
          "--language NAME", "--font FAMILY,POINTS", "--list", "--print FILE"})
        EXPECT_NE(result.out.find(option), std::string::npos) << option;
}

// --language switches the library's texts, the catalog's and the number
// format together; without it the system's locale decides.
TEST(PresetHost, LanguageOptionSetsTextsAndNumbers)
{
    // The default locale belongs to the whole process. It is saved here and put back at the end,
    // so that later tests do not run with German texts and numbers.
    const QLocale previous;
    PresetHost::Options options;
    std::string error;
    ASSERT_TRUE(PresetHost::ParseOptions({"--language", "de"}, options, error)) << error;
    PresetHost::ApplyLanguage(options);
    // Three separate sources have to follow the option: Qt's translations, the text domain of the
    // core library, and the number format of the default locale. Each is asked for something that
    // differs between German and English.
    EXPECT_EQ(QCoreApplication::translate("PresetDialog", "Delete"), QString::fromUtf8("Löschen"));
    EXPECT_EQ(Orvex::Core::GetLocalizationManagerForDomain("core").Translate("bitrateMode.cbr"), "Konstante Bitrate");
    EXPECT_EQ(QLocale().decimalPoint(), QLatin1Char(','));

    // The same options object goes in again after it held "de". The system locale expected below
    // thus also shows that parsing an empty command line does not keep the language of the earlier
    // one.
    ASSERT_TRUE(PresetHost::ParseOptions({}, options, error)) << error;
    PresetHost::ApplyLanguage(options);
    EXPECT_EQ(QLocale(), QLocale::system());
    // The English text can be expected only where the system's own language is English or the C
    // locale. On another system the translation may rightly be a different one, so the check is
    // left out there.
    if (QLocale::system().language() == QLocale::C || QLocale::system().language() == QLocale::English) {
        EXPECT_EQ(QCoreApplication::translate("PresetDialog", "Delete"), QStringLiteral("Delete"));
    }
    Orvex::Gui::SetLanguage(QLocale::c());
    QLocale::setDefault(previous);
}

// Every language the library ships is one --language takes, with its texts,
// its numbers and its reading direction (Arabic mirrors the application).
TEST(PresetHost, LanguageOptionTakesEveryShippedLanguage)
{
    const QLocale previous;
    for (const QString& language : Orvex::Gui::AvailableLanguages()) {
        SCOPED_TRACE(language.toStdString());
        PresetHost::Options options;
        std::string error;
        ASSERT_TRUE(PresetHost::ParseOptions({"--language", language.toStdString()}, options, error)) << error;
        PresetHost::ApplyLanguage(options);
        EXPECT_EQ(QLocale().language(), QLocale(language).language());
        // The zero digit stands for the digits as a whole: a locale may have the right language
        // and still write numbers with other digits, as Arabic ones can.
        EXPECT_EQ(QLocale().zeroDigit(), QLocale(language).zeroDigit());
        const QString deleted = QCoreApplication::translate("PresetDialog", "Delete");
        // The equality works in both directions. English has to show "Delete", and each other
        // language has to show something else, so a shipped language whose texts do not load fails
        // here instead of quietly appearing in English.
        EXPECT_EQ(deleted == QLatin1String("Delete"), language == QLatin1String("en")) << deleted.toStdString();
        EXPECT_EQ(QGuiApplication::layoutDirection(),
                  language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    }
    Orvex::Gui::SetLanguage(QLocale::c());
    QLocale::setDefault(previous);
    // The reading direction is a state of the whole application too. A mirrored layout left behind
    // here would change the dialogs that later tests open.
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// The built-in presets in catalog order, then the folder's user presets in the
// storage's order (by name), so a user preset's id can be found without its file.
TEST(PresetHost, ListsTheBuiltInPresetsThenTheUserPresets)
{
    HostHome home;
    const QString named = home.Path("named");
    const QString standard = home.Path("data/preset-host/presets");
    // Stored with Z before Y, while the rows expect Y before Z. An order that merely followed the
    // saving would fail.
    Orvex::ClientAPI::PresetStorage::Create(named.toStdString())->SetPreset(UserPreset("user-z", "Z mine"));
    Orvex::ClientAPI::PresetStorage::Create(named.toStdString())->SetPreset(UserPreset("user-y", "Y mine"));
    Orvex::ClientAPI::PresetStorage::Create(standard.toStdString())->SetPreset(UserPreset("user-1", "Mine"));
    std::ostringstream builtIn;
    // One preset a line: id, name and kind, with tabs between them. The lines are built from the
    // catalog itself, so a new built-in preset needs no change here.
    for (const auto& preset : Orvex::Platform::ActiveCatalog()->Presets())
        builtIn << preset->GetId() << '\t' << preset->GetName() << "\tbuilt-in\n";
    // With an empty catalog the comparisons below would check the user presets alone, and a
    // missing built-in part would go unnoticed.
    ASSERT_FALSE(builtIn.str().empty());
    struct Row {
        const char* name;
        QStringList arguments;
        std::string userLines;
    };
    // Each row gives only the lines of the user presets; the built-in lines are put before them in
    // the loop. The row without --presets reads the standard folder below XDG_DATA_HOME, which
    // holds a different preset, so the two folders cannot be mixed up unnoticed. A folder that
    // does not exist counts as one without user presets.
    const Row rows[] = {
        {"a named folder, by name", {"--list", "--presets", named}, "user-y\tY mine\tuser\nuser-z\tZ mine\tuser\n"},
        {"the folder before --list", {"--presets", named, "--list"}, "user-y\tY mine\tuser\nuser-z\tZ mine\tuser\n"},
        {"the user's data folder", {"--list"}, "user-1\tMine\tuser\n"},
        {"a folder that does not exist", {"--list", "--presets", home.Path("none")}, ""},
    };
    for (const Row& row : rows) {
        const Result result = home.Run(row.arguments);
        EXPECT_EQ(result.exitCode, 0) << row.name << ": " << result.err;
        EXPECT_EQ(result.out, builtIn.str() + row.userLines) << row.name;
    }
    // Listing only reads: a mistyped folder must not come into being because someone asked what is
    // in it.
    EXPECT_FALSE(QFileInfo::exists(home.Path("none"))) << "listing made the preset folder";

    // The file that SetPreset wrote above is given as the folder. The path exists but is no
    // folder, and unlike a missing one it ends in an error instead of an empty user list.
    const Result onFile = home.Run({"--list", "--presets", home.Path("data/preset-host/presets/") +
                                                               QString::fromStdString(
                                                                   Orvex::ClientAPI::PresetStorage::FileNameForId("user-1"))});
    EXPECT_EQ(onFile.exitCode, 1);
    EXPECT_NE(onFile.err.find("is not a folder"), std::string::npos) << onFile.err;
    EXPECT_EQ(onFile.out, "");
}

// No DISPLAY and no QT_QPA_PLATFORM: the host picks the offscreen platform
// and a private runtime folder itself, and removes the folder at exit.
TEST(PresetHost, ScreenshotRendersEachTabWithoutADisplay)
{
    HostHome home;
    QImage pictures[3];
    // The null entry is the run without --tab. Its picture is compared with the other two after
    // the loop.
    const char* tabs[] = {"video", "audio", nullptr};
    for (int i = 0; i < 3; ++i) {
        const QString file = home.Path(QString("shot-%1.png").arg(i));
        QStringList arguments = home.Folders() << "--preset" << "mp4-h264-1080p" << "--screenshot" << file;
        if (tabs[i])
            arguments << "--tab" << tabs[i];
        const Result result = home.Run(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.out, "");
        // The texts looked for belong to Qt's own warnings about a missing runtime folder or about
        // the platform. Only these are ruled out, since a dialog that is built logs its loading to
        // stderr, which is therefore not empty.
        EXPECT_EQ(result.err.find("XDG_RUNTIME_DIR"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("qt.qpa"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("propagateSizeHints"), std::string::npos) << result.err;
        pictures[i].load(file);
        ASSERT_FALSE(pictures[i].isNull()) << file.toStdString();
        // The limits are rough, as the exact size depends on fonts and style. They catch a picture
        // taken before the dialog had its layout.
        EXPECT_GE(pictures[i].width(), 600);
        EXPECT_GT(pictures[i].height(), 300);
    }
    EXPECT_NE(pictures[0], pictures[1]) << "the audio tab renders as the video tab";
    // QImage compares size and pixels, so two separate runs have to draw exactly the same.
    // Something that changes from run to run, such as a blinking cursor, would break this.
    EXPECT_EQ(pictures[2], pictures[0]) << "without --tab the dialog opens on the video tab";
    // Each run had TMPDIR set to this folder, so a runtime folder not removed at exit would show
    // up here by name.
    EXPECT_EQ(QDir(home.Path("tmp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList())
        << "the runtime folder stays behind";
}

// A picture in the font of the desktop it stands for: the offscreen
// platform's own font is larger than a desktop's.
TEST(PresetHost, FontOptionSetsTheDialogsFont)
{
    HostHome home;
    QImage pictures[2];
    const char* fonts[] = {"DejaVu Sans,8", "DejaVu Sans,14"};
    for (int i = 0; i < 2; ++i) {
        const QString file = home.Path(QString("font-%1.png").arg(i));
        const Result result = home.Run(home.Folders() << "--preset" << "mp4-h264-1080p" << "--font" << fonts[i]
                                                      << "--screenshot" << file);
        ASSERT_EQ(result.exitCode, 0) << fonts[i] << ": " << result.err;
        pictures[i].load(file);
        ASSERT_FALSE(pictures[i].isNull()) << fonts[i];
    }
    // Both runs differ only in the point size. An ignored --font would give equal heights, and the
    // margin of 50 pixels also rules out a change that reaches just one line of the dialog.
    EXPECT_GT(pictures[1].height(), pictures[0].height() + 50);
}

TEST(PresetHost, InteractiveRunWithoutADisplayFailsInOneLine)
{
    HostHome home;
    struct Row {
        const char* name;
        const char* platform; // QT_QPA_PLATFORM, or null
        const char* display;  // DISPLAY, or null
        std::string message;
    };
    // The rows go from no display at all, through platforms that show no window, to a display or
    // platform on which Qt itself fails. In the last two the reason after the colon is Qt's own
    // message, so a Qt that words it differently changes the expected text.
    const Row rows[] = {
        {"no display at all", nullptr, nullptr,
         "no display to show the dialog on (DISPLAY and WAYLAND_DISPLAY are not set); "
         "--screenshot PNG renders it without one"},
        {"offscreen platform", "offscreen", nullptr,
         "the platform 'offscreen' (QT_QPA_PLATFORM) shows no window; --screenshot PNG renders the dialog instead"},
        {"minimal platform with options", "minimal:enable_fonts", nullptr,
         "the platform 'minimal' (QT_QPA_PLATFORM) shows no window; --screenshot PNG renders the dialog instead"},
        {"X11 platform without DISPLAY", "xcb", nullptr, "QT_QPA_PLATFORM is 'xcb' but DISPLAY is not set"},
        // Qt itself would abort here, after listing its plugins.
        {"DISPLAY naming no X server", nullptr, ":987",
         "Qt cannot start on the display ':987' (DISPLAY): qt.qpa.xcb: could not connect to display :987"},
        {"a platform Qt does not have", "no-such-platform", nullptr,
         "Qt cannot start on the platform 'no-such-platform': qt.qpa.plugin: Could not find the Qt platform plugin "
         "\"no-such-platform\" in \"\""},
    };
    for (const Row& row : rows) {
        // Each row starts from the environment without a display and adds only what it names. A
        // display on the developer's machine therefore cannot turn a failing row into a run that
        // opens a dialog and waits.
        QProcessEnvironment environment = home.Headless();
        if (row.platform)
            environment.insert("QT_QPA_PLATFORM", row.platform);
        if (row.display)
            environment.insert("DISPLAY", row.display);
        const Result result = home.Run(home.Folders(), environment);
        EXPECT_EQ(result.exitCode, 1) << row.name;
        // Compared as a whole: the reason has to fit into one line, without the list of plugins
        // that Qt prints when it gives up.
        EXPECT_EQ(result.err, "preset-host: " + row.message + "\n") << row.name;
        EXPECT_EQ(result.out, "") << row.name;
    }
}

// The cases a test process cannot set up for real (a display present).
TEST(PresetHost, DisplayChoiceKeepsARealDisplayAndPicksOffscreenOnlyForPictures)
{
    struct Row {
        const char* name;
        PresetHost::DisplayEnvironment environment;
        bool renderOnly;
        bool ok;
        std::string setPlatform;
        bool headless;
    };
    // The first three strings of an environment are the platform, the X11 display and the Wayland
    // display. setPlatform is filled only where the host has to choose by itself: with offscreen
    // already chosen it stays empty, although headless is true. An X11 display does not help the
    // Wayland platform, which is why that row fails.
    const Row rows[] = {
        {"X11 display, interactive", {"", ":0", "", ""}, false, true, "", false},
        {"Wayland display, picture", {"", "", "wayland-0", ""}, true, true, "", false},
        {"no display, picture", {"", "", "", ""}, true, true, "offscreen", true},
        {"offscreen chosen, picture", {"offscreen", ":0", "", ""}, true, true, "", true},
        {"xcb with its display", {"xcb", ":0", "", ""}, false, true, "", false},
        {"wayland without its display", {"wayland-egl", ":0", "", ""}, false, false, "", false},
        {"a framebuffer needs no display", {"linuxfb", "", "", ""}, false, true, "", false},
    };
    for (const Row& row : rows) {
        const PresetHost::DisplayChoice choice = PresetHost::ChooseDisplay(row.environment, row.renderOnly);
        EXPECT_EQ(choice.ok, row.ok) << row.name << ": " << choice.error;
        EXPECT_EQ(choice.setPlatform, row.setPlatform) << row.name;
        EXPECT_EQ(choice.headless, row.headless) << row.name;
        // The error text is filled exactly when the choice fails, so a caller may print it without
        // a fallback text and a good choice carries no leftover message.
        EXPECT_EQ(choice.error.empty(), row.ok) << row.name;
    }
}

TEST(PresetHost, RuntimeFolderIsPrivateAndGoesWithTheRun)
{
    QTemporaryDir base;
    // Create reads and sets variables of the whole test process. Both are saved here and put back
    // at the end, because later tests and Qt itself use them.
    const QByteArray savedTmp = qgetenv("TMPDIR");
    const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", base.path().toUtf8());
    std::string path;
    {
        // The folder lives until the end of this inner block. Its destructor is what removes it,
        // so the check that it is gone has to stand after the block.
        PresetHost::RuntimeFolder folder;
        std::ostringstream err;
        ASSERT_TRUE(folder.Create(err)) << err.str();
        path = folder.Path();
        EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR").toStdString(), path);
        // The folder has to lie directly in the one named by TMPDIR, not deeper and not in the
        // system's own temporary folder.
        EXPECT_EQ(QFileInfo(QString::fromStdString(path)).absolutePath(), QFileInfo(base.path()).absoluteFilePath());
        // Qt refuses a runtime folder that others may read.
        struct stat info {};
        ASSERT_EQ(stat(path.c_str(), &info), 0);
        // The mask cuts off the bits for the file type and leaves the permissions. 0700 gives the
        // owner everything and nobody else anything.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    qputenv("TMPDIR", savedTmp);
    // qgetenv gives a null array for a variable that was not set. It is then removed again,
    // because a variable set to an empty text is not the same as none.
    if (savedRuntime.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", savedRuntime);
}

TEST(PresetHost, FoldersAndStartPresetAreCheckedBeforeTheDialogOpens)
{
    HostHome home;
    const QString missingFolder = home.Path("no-such-folder");
    const QString file = home.Path("a-file");
    std::ofstream(file.toStdString()) << "x";
    const QString picture = home.Path("never.png");
    struct Row {
        const char* name;
        QStringList arguments;
        std::string message;
    };
    // Each row breaks one argument and keeps the others good, so the message can come only from
    // the broken one. The start preset and the tab are checked too: mp3-320 is a known preset, but
    // its dialog has no video tab to picture.
    const Row rows[] = {
        {"settings in a missing folder",
         {"--presets", home.Path("presets"), "--settings", missingFolder + "/settings.ini"},
         "--settings '" + missingFolder.toStdString() + "/settings.ini': the folder '" +
             missingFolder.toStdString() + "' does not exist"},
        {"settings naming a folder", {"--presets", home.Path("presets"), "--settings", home.Path("data")},
         "--settings '" + home.Path("data").toStdString() + "' is a folder, not a file"},
        {"presets naming a file", {"--presets", file, "--settings", home.Path("settings.ini")},
         "the preset folder '" + file.toStdString() + "' is not a folder"},
        {"presets under a file", {"--presets", file + "/presets", "--settings", home.Path("settings.ini")},
         "cannot create the preset folder '" + file.toStdString() + "/presets'"},
        {"unknown start preset", home.Folders() << "--preset" << "no-such-preset",
         "no preset 'no-such-preset' among the built-in presets (see --list) and those in '" +
             home.Path("presets").toStdString() + "'"},
        {"a tab the preset does not show", home.Folders() << "--preset" << "mp3-320" << "--tab" << "video",
         "the preset shown has no video tab"},
    };
    for (const Row& row : rows) {
        // The picture option is added to each row, so that the run needs no display and gets as
        // far as the check in question. The same path serves to show that no row wrote a picture.
        const Result result = home.Run(QStringList(row.arguments) << "--screenshot" << picture);
        EXPECT_EQ(result.exitCode, 1) << row.name;
        // The last line; a dialog that was built has logged its loading before.
        const std::string line = "preset-host: " + row.message + "\n";
        EXPECT_GE(result.err.size(), line.size()) << row.name;
        // The comparison takes the end of stderr. An expectation does not stop the test, so a text
        // shorter than the line can get here: with 10 characters against 40 the start is 10 - 10 =
        // 0. Plain subtraction would wrap around and substr would throw.
        EXPECT_EQ(result.err.substr(result.err.size() - std::min(line.size(), result.err.size())), line)
            << row.name << ": " << result.err;
        EXPECT_FALSE(QFile::exists(picture)) << row.name;
    }
    // An error has to leave the disk as it was. Creating the missing folder would hide a mistyped
    // path and put the settings where nobody looks for them.
    EXPECT_FALSE(QFile::exists(missingFolder)) << "the settings folder was created";
}

// Without --presets and --settings the user's data and config folders are used:
// a preset stored in the data folder can be the start preset.
TEST(PresetHost, DefaultPresetFolderIsInTheUsersDataFolder)
{
    HostHome home;
    const QString folder = home.Path("data/preset-host/presets");
    Orvex::ClientAPI::PresetStorage::Create(folder.toStdString())->SetPreset(UserPreset("user-1", "Mine"));
    const QString picture = home.Path("mine.png");
    // Neither --presets nor --settings is given. The run can know user-1 only if it reads the
    // folder below XDG_DATA_HOME that was filled above.
    const Result result = home.Run({"--preset", "user-1", "--screenshot", picture});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(QFile::exists(picture));
    EXPECT_EQ(home.Run({"--preset", "user-2", "--screenshot", picture}).exitCode, 1) << "any id would do";
}

TEST(PresetHost, UnparseableSettingsFileIsReportedByName)
{
    HostHome home;
    const QString settings = home.Path("settings.ini");
    // The section heading lacks its closing bracket, which makes the file unparseable although the
    // line after it is well formed.
    const QByteArray broken = "[General\nshowAdvancedSettings=true\n";
    QFile f(settings);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(broken);
    f.close();
    const Result result = home.Run({"--presets", home.Path("presets"), "--settings", settings, "--screenshot",
                                    home.Path("shot.png")});
    // A broken settings file does not end the run: the picture is still made with settings kept in
    // memory, and the message on stderr is the only sign.
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.err.find("preset-host: cannot parse the settings file '" + settings.toStdString() +
                              "'; it is left unchanged and this run keeps its settings in memory\n"),
              std::string::npos)
        << result.err;
    // Compared byte for byte: the user may want to repair the file by hand, so it must not be
    // rewritten, not even with the settings that could be read.
    EXPECT_EQ(ReadAll(settings), broken);
}

// Files that are no regular files: a FIFO would block the run where it is
// opened, a device be read without end or replaced by a file. Each is refused
// at once, in one line, and left as it was.
TEST(PresetHost, FileArgumentsThatAreNoRegularFilesAreRefusedAtOnce)
{
    HostHome home;
    const std::string fifo = home.Path("fifo").toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A node of the machine's /dev/zero inside the home (as root; a FIFO
    // otherwise), so that a failing run can never replace the machine's own.
    const std::string device = home.Path("zero").toStdString();
    // Making a device node takes rights that an ordinary user lacks. The FIFO made instead is no
    // regular file either, so the row expects the same message in both cases.
    if (::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0) {
        ASSERT_EQ(::mkfifo(device.c_str(), 0600), 0);
    }
    // A gigabyte on disk that takes no room: its size alone must refuse it.
    const std::string huge = home.Path("huge.json").toStdString();
    {
        std::ofstream(huge) << "";
        // Extending an empty file this way leaves a hole of 1073741824 bytes with hardly any
        // blocks on disk. That is 256 times the limit of 4194304 bytes named in the message.
        ASSERT_EQ(::truncate(huge.c_str(), off_t(1) << 30), 0);
    }
    const QString fifoPng = home.Path("fifo.png");
    ASSERT_EQ(::mkfifo(fifoPng.toStdString().c_str(), 0600), 0);
    const QString picture = home.Path("shot.png");
    struct Row {
        const char* name;
        QStringList arguments;
        std::string message;
    };
    const Row rows[] = {
        {"print a FIFO", {"--print", QString::fromStdString(fifo)},
         "cannot read file '" + fifo + "': not a regular file"},
        {"print a device without end", {"--print", "/dev/zero"}, "cannot read file '/dev/zero': not a regular file"},
        {"print a file above the size limit", {"--print", QString::fromStdString(huge)},
         "cannot read file '" + huge + "': larger than 4194304 bytes"},
        {"settings on a FIFO",
         {"--presets", home.Path("presets"), "--settings", QString::fromStdString(fifo), "--screenshot", picture},
         "--settings '" + fifo + "': not a regular file"},
        {"settings on a device",
         {"--presets", home.Path("presets"), "--settings", QString::fromStdString(device), "--screenshot", picture},
         "--settings '" + device + "': not a regular file"},
        {"screenshot onto a FIFO", home.Folders() << "--screenshot" << fifoPng,
         "--screenshot '" + fifoPng.toStdString() + "': not a regular file"},
    };
    // The state before the runs, compared after the loop. lstat does not follow links, so a link
    // put in place of the node would be noticed as well.
    struct stat deviceBefore {};
    ASSERT_EQ(::lstat(device.c_str(), &deviceBefore), 0);
    for (const Row& row : rows) {
        // Not through HostHome::Run, which gives a run 60 seconds. Here a blocked run is the very
        // failure to be caught, so the limit is shorter and the run that exceeds it is reported by
        // its name.
        QProcess process;
        process.setProcessEnvironment(home.Headless());
        process.start(QStringLiteral(PRESETUI_BINARY_DIR "/host/preset-host"), row.arguments);
        // Far longer than a refusal takes; a run that blocks is ended here.
        if (!process.waitForFinished(20000)) {
            ADD_FAILURE() << row.name << ": still running after 20 s";
            process.kill();
            // Waits until the killed process has really ended, so that it is gone before the
            // QProcess is destroyed and the next row starts.
            process.waitForFinished();
            continue;
        }
        EXPECT_EQ(process.exitCode(), 1) << row.name;
        EXPECT_EQ(process.readAllStandardError().toStdString(), "preset-host: " + row.message + "\n") << row.name;
        EXPECT_EQ(process.readAllStandardOutput().toStdString(), "") << row.name;
    }
    struct stat deviceAfter {};
    ASSERT_EQ(::lstat(device.c_str(), &deviceAfter), 0);
    // The mode tells whether it is still the same kind of file, the inode whether it is still the
    // same node. A file written elsewhere and renamed over the path would have another inode.
    EXPECT_EQ(deviceAfter.st_mode, deviceBefore.st_mode) << "the device node was replaced";
    EXPECT_EQ(deviceAfter.st_ino, deviceBefore.st_ino) << "the device node was replaced";
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_EQ(QDir(home.Path("tmp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList())
        << "a runtime folder stays behind";
    // The row that pictures onto the FIFO uses this settings path. The file must not come into
    // being for a run that is refused.
    EXPECT_FALSE(QFile::exists(home.Path("settings.ini")));
}

// What the user typed reaches the terminal quoted: a line break cannot split
// the one error line, an escape sequence cannot colour or move anything.
TEST(PresetHost, TypedTextIsQuotedInEveryMessage)
{
    HostHome home;
    const QString picture = home.Path("shot.png");
    struct Row {
        const char* name;
        QStringList arguments;
        int exitCode;
        std::string message;
    };
    const std::string folder = home.Path("presets").toStdString();
    // The name holds a real line break, which Linux allows in file names. The row that uses it
    // expects a backslash and an n in the message instead.
    const QString fileWithBreak = home.Path("a\nfile");
    std::ofstream(fileWithBreak.toStdString()) << "x";
    const Row rows[] = {
        {"a listed folder that is a file with a line break", {"--list", "--presets", fileWithBreak}, 1,
         "the preset folder '" + home.Path("a\\nfile").toStdString() + "' is not a folder"},
        {"a preset id with a line break", home.Folders() << "--preset" << "a\nb" << "--screenshot" << picture, 1,
         "no preset 'a\\nb' among the built-in presets (see --list) and those in '" + folder + "'"},
        {"a preset id with escape sequences",
         home.Folders() << "--preset" << "\x1b[31mred\x1b[0m" << "--screenshot" << picture, 1,
         "no preset '\\x1b[31mred\\x1b[0m' among the built-in presets (see --list) and those in '" + folder + "'"},
        {"a language with a line break", {"--language", "de\nx"}, 2,
         "--language 'de\\nx': not a language (use a name such as 'de' or 'de_DE')"},
        {"an unknown option with a carriage return", {"--x\r"}, 2, "unknown option '--x\\r'"},
        {"a stray argument with a C1 control", {QString::fromUtf8("a\xc2\x9b" "2J")}, 2,
         "unexpected argument 'a\\u009b2J'"},
        {"a tab value with a tab", {"--screenshot", picture, "--tab", "vi\tdeo"}, 2,
         "--tab 'vi\\tdeo': needs 'video' or 'audio'"},
        {"a settings path with a line break",
         {"--presets", home.Path("presets"), "--settings", home.Path("no\nfolder/settings.ini"), "--screenshot",
          picture},
         1,
         "--settings '" + home.Path("no\\nfolder/settings.ini").toStdString() + "': the folder '" +
             home.Path("no\\nfolder").toStdString() + "' does not exist"},
    };
    for (const Row& row : rows) {
        const Result result = home.Run(row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.name;
        // Takes the first line with its line break, as usage errors print a second line. Without a
        // break in the text, find gives npos, adding 1 makes it 0, and the empty string fails the
        // comparison.
        const std::string first = result.err.substr(0, result.err.find('\n') + 1);
        EXPECT_EQ(first, "preset-host: " + row.message + "\n") << row.name << ": " << result.err;
        // Searched in the whole of stderr and not just the first line, since a log line could also
        // repeat the typed text.
        EXPECT_EQ(result.err.find('\x1b'), std::string::npos) << row.name;
        EXPECT_EQ(result.err.find('\r'), std::string::npos) << row.name;
    }
}

// A preset folder the user cannot read would open with no user presets and
// fail at every save. Unreadable needs a user other than root: as root the
// run drops to nobody (setpriv).
TEST(PresetHost, AnUnreadablePresetFolderEndsTheRunInOneLine)
{
    HostHome home;
    const QString presets = home.Path("presets");
    ASSERT_TRUE(QDir().mkpath(presets));
    Orvex::ClientAPI::PresetStorage::Create(presets.toStdString())->SetPreset(UserPreset("user-1", "Mine"));
    // Mode 0 takes away reading, writing and entering, also from the owner. It is put back once
    // the output has been read and before the results are checked, so that a failed check does not
    // leave a folder the temporary directory cannot clear.
    ASSERT_EQ(::chmod(presets.toStdString().c_str(), 0), 0);
    QString program = QStringLiteral(PRESETUI_BINARY_DIR "/host/preset-host");
    QStringList arguments = {"--presets", presets, "--settings", home.Path("settings.ini"), "--screenshot",
                             home.Path("tmp/shot.png")};
    // Root reads folders whatever their mode, so as root the test would prove nothing. It
    // therefore runs the host as another user, or is skipped where the tool for that is missing.
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable("setpriv").isEmpty())
            GTEST_SKIP() << "running as root without setpriv: every folder is readable";
        // The home and its temporary folder open to nobody, the preset folder not.
        ASSERT_EQ(::chmod(QFileInfo(home.Path("data")).absolutePath().toStdString().c_str(), 0755), 0);
        // The run now belongs to a user who owns nothing in the home. It has to be able to write
        // here, or it would fail on its runtime folder before reaching the preset folder.
        ASSERT_EQ(::chmod(home.Path("tmp").toStdString().c_str(), 0777), 0);
        // The host's path and its arguments become arguments of setpriv, after the "--" that ends
        // setpriv's own options. This has to come before the next line, where program stops naming
        // the host.
        arguments = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", "--", program} + arguments;
        program = QStandardPaths::findExecutable("setpriv");
    }
    QProcess process;
    process.setProcessEnvironment(home.Headless());
    process.start(program, arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    const std::string err = process.readAllStandardError().toStdString();
    ::chmod(presets.toStdString().c_str(), 0700);
    EXPECT_EQ(process.exitCode(), 1) << err;
    const std::string line =
        "preset-host: cannot read the preset folder '" + presets.toStdString() + "': Permission denied\n";
    // An assertion, because the subtraction in the next line needs a text at least as long as the
    // expected one. Only the end is compared, as log lines may come before it.
    ASSERT_GE(err.size(), line.size()) << err;
    EXPECT_EQ(err.substr(err.size() - line.size()), line) << err;
    EXPECT_FALSE(QFile::exists(home.Path("tmp/shot.png")));
}

// The session in-process: the dialog is driven with real events and the
// host's answer to its result is checked.
class HostSessionTest : public WidgetTest
{
protected:
    // Gives the same folder and settings file on each call. Opening a second session after the
    // first one is gone therefore acts as a restart of the host, which several tests use to see
    // what was really stored.
    PresetHost::Options FolderOptions() const
    {
        PresetHost::Options options;
        options.presetsDir = m_dir.filePath("presets").toStdString();
        options.settingsFile = m_dir.filePath("settings.ini").toStdString();
        return options;
    }

    // Reports a failure but returns the null session, since gtest's assertions that end a test
    // work only in functions without a result. Each caller has to assert the session itself before
    // using it. Messages of a successful opening are dropped here; tests that need them call
    // HostSession::Open directly.
    std::unique_ptr<PresetHost::HostSession> Open(const PresetHost::Options& options)
    {
        std::ostringstream err;
        auto session = PresetHost::HostSession::Open(options, err);
        EXPECT_TRUE(session) << err.str();
        return session;
    }

    // Makes a new storage on the folder that the session uses. Tests fill it before a session
    // opens and look through it at what a session left, without going through the session's own
    // list.
    Orvex::ClientAPI::PresetStoragePtr Storage() const
    {
        return Orvex::ClientAPI::PresetStorage::Create(FolderOptions().presetsDir);
    }

    // Gives null when the dialog has no box of that name; findChild does not report it.
    static QComboBox* PresetBox(Orvex::Gui::PresetDialog& dialog)
    {
        return dialog.findChild<QComboBox*>("presetBox");
    }

    static QPushButton* Button(Orvex::Gui::PresetDialog& dialog, QDialogButtonBox::StandardButton which)
    {
        // Needs a dialog that has its button box, since the result of findChild is used directly.
        // The button itself is null when the box has no such standard button.
        return dialog.findChild<QDialogButtonBox*>("buttonBox")->button(which);
    }

    QTemporaryDir m_dir;
};

TEST_F(HostSessionTest, ListsTheBuiltInPresetsThenTheStoredUserPresets)
{
    // B is stored before A, so the expected order shows sorting by name and not the order of
    // saving.
    Storage()->SetPreset(UserPreset("user-b", "B mine"));
    Storage()->SetPreset(UserPreset("user-a", "A mine"));
    const auto session = Open(FolderOptions());
    ASSERT_TRUE(session);

    std::vector<std::string> expected;
    for (const ConstPresetPtr& preset : Orvex::Platform::ActiveCatalog()->Presets())
        expected.push_back(preset->GetId());
    expected.push_back("user-a"); // the storage's order: by name
    expected.push_back("user-b");
    std::vector<std::string> ids;
    for (const ConstPresetPtr& preset : session->Presets())
        ids.push_back(preset->GetId());
    EXPECT_EQ(ids, expected);

    QComboBox* box = PresetBox(session->Dialog());
    ASSERT_TRUE(box);
    // The headings take rows of their own. With 3 built-in and 2 user presets the box has 3 + 2 +
    // 2 = 7 rows, so a row number is not an index into Presets().
    ASSERT_EQ(box->count(), int(expected.size()) + 2) << "each group under its heading";
    EXPECT_EQ(box->currentIndex(), 1) << "no --preset: the first built-in preset, below its heading";
    EXPECT_EQ(box->itemText(box->count() - 1), "B mine");
}

TEST_F(HostSessionTest, StartPresetIsTheOneNamedByItsId)
{
    PresetHost::Options options = FolderOptions();
    options.presetId = "dvd-pal";
    const auto session = Open(options);
    ASSERT_TRUE(session);
    const auto& presets = session->Presets();
    const int row = PresetBox(session->Dialog())->currentIndex();
    ASSERT_GE(row, 0);
    // The data of a row holds its index in Presets(), which is how a row is traced back to its
    // preset in spite of the headings. Using the row number directly would be off by the headings
    // above it.
    EXPECT_EQ(presets.at(size_t(PresetBox(session->Dialog())->itemData(row).toInt()))->GetId(), "dvd-pal");
}

TEST_F(HostSessionTest, ScreenshotHasTheDialogsSizeAndShowsTheTab)
{
    PresetHost::Options options = FolderOptions();
    options.presetId = "mp4-h264-1080p";
    const auto session = Open(options);
    ASSERT_TRUE(session);
    const QString file = m_dir.filePath("audio.png");
    std::ostringstream err;
    ASSERT_EQ(session->Screenshot(file.toStdString(), "audio", err), 0) << err.str();
    const QImage image(file);
    // The picture shows the dialog at its own size, neither scaled nor cut.
    EXPECT_EQ(image.size(), session->Dialog().size());
    auto* tabs = session->Dialog().findChild<QTabWidget*>("mediaDataWidget");
    ASSERT_TRUE(tabs);
    // Screenshot really switches the dialog's tab, which can be seen here after the call; the
    // picture is not made from a hidden page.
    EXPECT_EQ(tabs->currentWidget()->objectName(), "audioTab");
}
// A screenshot only looks: the settings file is read (the picture shows the
// user's advanced toggle and lock) and stays byte for byte as it was, or absent.
TEST_F(HostSessionTest, AScreenshotReadsTheSettingsAndWritesNothing)
{
    struct Row {
        const char* name;
        const char* content; // null: no settings file
        bool advanced;       // what the dialog shows
        bool locked;
    };
    // The first row pins the defaults: advanced settings off, ratio lock on. The others each store
    // one value that differs from its default, so a session that ignored the file would fail on
    // them.
    const Row rows[] = {
        {"no settings file", nullptr, false, true},
        {"advanced on, no lock state", "[General]\nshowAdvancedSettings=true\n", true, true},
        {"the lock off", "[General]\nkeepRatioState=false\n", false, false},
    };
    for (const Row& row : rows) {
        const QString settings = m_dir.filePath("settings.ini");
        // The rows share one path. Without the removal, the row without a settings file would read
        // one that an earlier run had left.
        QFile::remove(settings);
        if (row.content) {
            QFile f(settings);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << row.name;
            f.write(row.content);
        }
        PresetHost::Options options = FolderOptions();
        options.presetId = "mp4-h264-1080p";
        // The session is opened with the option set, as in a real picture run, although the file
        // is also passed to Screenshot below. Opening without it would test an ordinary session.
        options.screenshot = m_dir.filePath("shot.png").toStdString();
        {
            // The session lives only in this inner block. The file is compared after the block, so
            // something written while the session closes would be noticed too.
            const auto session = Open(options);
            ASSERT_TRUE(session) << row.name;
            std::ostringstream err;
            ASSERT_EQ(session->Screenshot(options.screenshot, "", err), 0) << row.name << ": " << err.str();
            auto* advanced = session->Dialog().findChild<QToolButton*>("advancedButton");
            auto* lock = session->Dialog().findChild<QCheckBox*>("keepRatioCheckBox");
            ASSERT_TRUE(advanced && lock) << row.name;
            EXPECT_EQ(advanced->isChecked(), row.advanced) << row.name;
            EXPECT_EQ(lock->isChecked(), row.locked) << row.name;
        }
        // For an existing file the exact bytes count: a settings store that merely sorted or
        // reformatted the entries would already fail. Without a file before the run, none may be
        // there afterwards.
        if (row.content)
            EXPECT_EQ(ReadAll(settings), QByteArray(row.content)) << row.name;
        else
            EXPECT_FALSE(QFile::exists(settings)) << row.name << ": " << ReadAll(settings).toStdString();
    }
}

TEST_F(HostSessionTest, OkPrintsTheAcceptedPresetAndCancelPrintsNothing)
{
    struct Row {
        const char* name;
        bool ok;
    };
    for (const Row row : {Row{"OK by Return", true}, Row{"Cancel button", false}}) {
        PresetHost::Options options = FolderOptions();
        options.presetId = "mp3-320";
        const auto session = Open(options);
        ASSERT_TRUE(session);
        Orvex::Gui::PresetDialog& dialog = session->Dialog();
        dialog.show();
        // The key goes to the widget with the focus, so the window has to be up before the dialog
        // is asked for it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        if (row.ok) {
            // OK is still disabled right after opening: a person presses Return
            // where the focus is.
            QWidget* focus = dialog.focusWidget();
            // The dialog itself takes the key when no child has the focus. sendEvent-style input
            // needs a receiver, so a null pointer must not get here.
            QTest::keyClick(focus ? focus : &dialog, Qt::Key_Return);
        }
        else
            QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        std::ostringstream out, err;
        // No exec is running in this test. The key or the click has already closed the dialog, and
        // result() keeps the outcome that Finish turns into output and an exit code.
        const int exitCode = session->Finish(dialog.result(), out, err);
        if (row.ok) {
            EXPECT_EQ(exitCode, 0) << row.name << ": " << err.str();
            QComboBox* box = PresetBox(dialog);
            const ConstPresetPtr listed = session->Presets().at(size_t(box->itemData(box->currentIndex()).toInt()));
            EXPECT_EQ(listed->GetId(), "mp3-320");
            // The output has to be the serialized form of the listed preset, byte for byte, so the
            // result can be stored as a preset file without changes.
            EXPECT_EQ(out.str(), Orvex::ClientAPI::SerializePreset(*listed)) << row.name;
            // The comparison above uses the library's own serializer on both sides. Looking for
            // the fields by name makes sure that the whole preset is printed and not only its
            // data.
            for (const char* whole : {"\"id\": \"mp3-320\"", "\"name\": ", "\"shortName\": ", "\"tags\": ",
                                      "\"data\": "})
                EXPECT_NE(out.str().find(whole), std::string::npos) << row.name << ": " << whole << " in " << out.str();
        } else {
            // Cancel ends with 1 and without output, so a script can tell it from an accepted
            // preset by the exit code alone.
            EXPECT_EQ(exitCode, 1) << row.name;
            EXPECT_EQ(out.str(), "") << row.name;
        }
        // Accepting a built-in preset unchanged must not leave a copy in the user's folder. Only
        // an edit makes a custom preset, as AnEditedPresetIsPrintedOnOkAndListedAfterARestart
        // shows.
        EXPECT_TRUE(Storage()->GetUserPresets().empty()) << row.name << ": nothing edited, nothing stored";
    }
}


// A German user sees the dialog's numbers with a decimal comma ("29,97 fps",
// "44,1 kHz"); what OK prints is exactly what an English user's same choices
// print: the comma never reaches the preset.
TEST_F(HostSessionTest, DecimalCommaChoicesPrintTheSamePresetAsEnglishOnes)
{
    struct Row {
        const char* language;
        const char* frameRate;
        const char* sampleRate;
    };
    const QLocale previous;
    std::vector<std::string> printed;
    // Both rows name the same two choices, each as its language writes them. The texts have to
    // match entries of the boxes exactly, so they also check the decimal separator that is
    // displayed.
    for (const Row row : {Row{"de", "29,97 fps", "44,1 kHz"}, Row{"en", "29.97 fps", "44.1 kHz"}}) {
        SCOPED_TRACE(row.language);
        PresetHost::Options options = FolderOptions();
        options.presetId = "mp4-h264-1080p";
        options.language = row.language;
        // Comes before the session is opened, because the dialog has to fill its boxes in the
        // language under which the texts are then looked up.
        PresetHost::ApplyLanguage(options);
        std::string out;
        {
            const auto session = Open(options);
            ASSERT_TRUE(session);
            Orvex::Gui::PresetDialog& dialog = session->Dialog();
            dialog.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
            auto* tabs = dialog.findChild<QTabWidget*>("mediaDataWidget");
            ASSERT_TRUE(tabs);
            for (const auto& [tab, box, text] : {std::make_tuple("videoTab", "frameRateBox", row.frameRate),
                                                 std::make_tuple("audioTab", "sampleRateBox", row.sampleRate)}) {
                auto* page = tabs->findChild<QWidget*>(tab);
                ASSERT_TRUE(page) << tab;
                // The page has to be the current one, since a box on a hidden page would not take
                // the keys as it does for a person.
                tabs->setCurrentWidget(page);
                auto* combo = page->findChild<QComboBox*>(box);
                ASSERT_TRUE(combo) << box;
                DialogTest::ChooseWithKeys(combo, QString::fromUtf8(text));
            }
            QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
            std::ostringstream printedOut, err;
            ASSERT_EQ(session->Finish(dialog.result(), printedOut, err), 0) << err.str();
            out = printedOut.str();
        }
        // The choices reached the preset, as exact numbers.
        EXPECT_NE(out.find(R"("fps": {"$ratio": [30000, 1001]})"), std::string::npos) << out;
        // The shown frame rate is a rounded one: 30000 / 1001 is 29.97002..., and the preset keeps
        // the exact ratio. Likewise 44.1 kHz is stored as the whole number 44100, so no decimal
        // separator is involved in either.
        EXPECT_NE(out.find(R"("sampleRate": 44100)"), std::string::npos) << out;
        EXPECT_EQ(out.find("29,97"), std::string::npos) << out;
        EXPECT_EQ(out.find("44,1"), std::string::npos) << out;
        // The preset's name ("Custom * — " and the preset's) is in the user's language; its data is the same.
        Orvex::Core::Property whole;
        // Reads from out through a pointer, so the string has to stay alive and unchanged during
        // the call.
        Orvex::Core::PropertySerializer::Deserialize(whole, Orvex::Core::DataInputString::Create(&out), true);
        ASSERT_TRUE(whole.ChildExists("data")) << out;
        // Only the data goes into the comparison. The name differs between the two languages, and
        // comparing the whole output would fail because of it.
        printed.push_back(Serialized(whole["data"]));
        // The next run starts from the built-in preset again.
        for (const auto& stored : Storage()->GetUserPresets())
            Storage()->DeletePreset(stored);
    }
    Orvex::Gui::SetLanguage(QLocale::c());
    QLocale::setDefault(previous);
    // An assertion, because the lines below index both entries. A loop that ended early would
    // otherwise lead to reading past the end.
    ASSERT_EQ(printed.size(), 2u);
    // Two empty texts would be equal as well; this makes sure that there was something to compare.
    EXPECT_FALSE(printed[0].empty());
    EXPECT_EQ(printed[0], printed[1]);
}

TEST_F(HostSessionTest, DeletedUserPresetStaysDeletedAfterARestart)
{
    Storage()->SetPreset(UserPreset("user-1", "Mine"));
    Storage()->SetPreset(UserPreset("user-2", "Other"));
    PresetHost::Options options = FolderOptions();
    options.presetId = "user-1";
    {
        const auto session = Open(options);
        ASSERT_TRUE(session);
        Orvex::Gui::PresetDialog& dialog = session->Dialog();
        dialog.show();
        auto* remove = dialog.findChild<QToolButton*>("deleteButton");
        ASSERT_TRUE(remove && remove->isEnabled());
        // Answers the question that the delete button asks. It has to exist before the click, as
        // the question comes up during it, and it stays in force until the end of the block.
        Orvex::Util::AlertBox::ScopedAnswer yes(QMessageBox::Yes);
        QTest::mouseClick(remove, Qt::LeftButton);
        // Deleting takes effect at once and Cancel does not take it back; only the choice of a
        // preset is cancelled. The second session below shows this.
        QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    }
    const auto restarted = Open(FolderOptions());
    ASSERT_TRUE(restarted);
    const size_t builtIn = Orvex::Platform::ActiveCatalog()->Presets().size();
    // One of the two user presets is left. Checking the count together with the last id also rules
    // out that the wrong one was deleted or that both were.
    ASSERT_EQ(restarted->Presets().size(), builtIn + 1);
    EXPECT_EQ(restarted->Presets().back()->GetId(), "user-2");
}


TEST_F(HostSessionTest, SettingsWritesReachAGoodFileAndNeverABrokenOne)
{
    struct Row {
        const char* name;
        QByteArray before;
        bool written;
    };
    const Row rows[] = {
        {"no file yet", QByteArray(), true},
        {"unparseable file", "[General\nshowAdvancedSettings=false\n", false},
    };
    for (const Row& row : rows) {
        // The flag becomes part of the name, giving settings-1.ini and settings-0.ini. Each row
        // thus has a file of its own, and the first row cannot leave one for the second.
        const QString settings = m_dir.filePath(QString("settings-%1.ini").arg(row.written));
        // A null array means that no file is made at all, which is a different start from an empty
        // file.
        if (!row.before.isNull()) {
            QFile f(settings);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(row.before);
        }
        PresetHost::Options options = FolderOptions();
        options.settingsFile = settings.toStdString();
        options.presetId = "mp4-h264-1080p"; // its codec has advanced settings: the button shows
        std::ostringstream err;
        LogCapture log;
        {
            // Opened directly and not through the fixture's Open, because the messages in err are
            // what the rows check below.
            auto session = PresetHost::HostSession::Open(options, err);
            ASSERT_TRUE(session) << row.name << ": " << err.str();
            session->Dialog().show();
            auto* advanced = session->Dialog().findChild<QToolButton*>("advancedButton");
            ASSERT_TRUE(advanced && advanced->isVisible()) << row.name;
            // Toggling the button changes a setting and so causes a write. In the second row it
            // must not reach the broken file, although the dialog works as usual.
            QTest::mouseClick(advanced, Qt::LeftButton);
        }
        // With an unparseable file the settings stay in memory, so no write to the file is even
        // tried. A logged failure to write would mean that the session still aims at the file.
        EXPECT_EQ(log.CountContaining("cannot write"), 0) << row.name << ": " << log.Dump();
        if (row.written) {
            EXPECT_TRUE(ReadAll(settings).contains("showAdvancedSettings=true")) << row.name;
            EXPECT_EQ(err.str(), "") << row.name;
        } else {
            // The file has to be the same to the byte, and the message has to name it, so that the
            // user learns why a changed setting is gone in the next run.
            EXPECT_EQ(ReadAll(settings), row.before) << row.name;
            EXPECT_NE(err.str().find("cannot parse the settings file '" + settings.toStdString() + "'"),
                      std::string::npos)
                << row.name << ": " << err.str();
        }
    }
}

TEST_F(HostSessionTest, AnEditedPresetIsPrintedOnOkAndListedAfterARestart)
{
    PresetHost::Options options = FolderOptions();
    options.presetId = "mp4-h264-1080p";
    const std::string& sep = Orvex::Core::Property::SEPARATOR;
    // Leads to the quality of the video codec in the first stream. The separator comes from the
    // library, so the path does not depend on which character it uses.
    const std::string qualityPath = "streams" + sep + "0" + sep + "videoCodec" + sep + "quality";
    // Declared outside the block because it is compared twice: with the printed preset, and after
    // the restart with the stored one.
    int64_t shown = 0;
    {
        const auto session = Open(options);
        ASSERT_TRUE(session);
        Orvex::Gui::PresetDialog& dialog = session->Dialog();
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        auto* slider = dialog.findChild<QWidget*>("videoTab")->findChild<QSlider*>("qualitySlider");
        ASSERT_TRUE(slider && slider->isVisible());
        const int before = slider->value();
        QTest::keyClick(slider, Qt::Key_Right);
        // If the slider already stood at its maximum, the key would change nothing, the preset
        // would count as unedited, and the rest of the test would prove nothing.
        ASSERT_NE(slider->value(), before);
        shown = slider->value();
        QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);

        std::ostringstream out, err;
        ASSERT_EQ(session->Finish(dialog.result(), out, err), 0) << err.str();
        Orvex::Core::Property printed;
        // A named copy, because the reader takes a pointer to the string. The temporary that str()
        // returns would be gone before the tree is read.
        const std::string text = out.str();
        Orvex::Core::PropertySerializer::Deserialize(printed, Orvex::Core::DataInputString::Create(&text), true);
        ASSERT_TRUE(printed.ChildExists("data")) << text;
        ASSERT_TRUE(printed["data"].ChildExistsByPath(qualityPath)) << text;
        // The slider's value goes into the preset as it is, so what the person saw can be compared
        // directly with what was printed.
        EXPECT_EQ(printed["data"].ChildByPath(qualityPath).GetInt64(), shown);

        // What OK printed is the stored file, and what --print prints for it.
        const auto stored = Storage()->GetUserPresets();
        // Exactly one: the edit is stored as one custom preset, and OK does not add a second. It
        // has to hold before stored[0] is used.
        ASSERT_EQ(stored.size(), 1u);
        const QString file = m_dir.filePath(
            "presets/" + QString::fromStdString(Orvex::ClientAPI::PresetStorage::FileNameForId(stored[0]->GetId())));
        // Three forms of the preset have to agree to the byte: the output of OK, the file in the
        // folder and the output of --print. A script may therefore use whichever it has at hand.
        EXPECT_EQ(ReadAll(file).toStdString(), text);
        std::ostringstream printOut, printErr;
        ASSERT_EQ(PresetHost::PrintTree(file.toStdString(), printOut, printErr), 0) << printErr.str();
        EXPECT_EQ(printOut.str(), text);
    }
    const auto restarted = Open(FolderOptions());
    ASSERT_TRUE(restarted);
    const size_t builtIn = Orvex::Platform::ActiveCatalog()->Presets().size();
    ASSERT_EQ(restarted->Presets().size(), builtIn + 1) << "one custom preset in the folder";
    // User presets come after the built-in ones in the list, so the single custom preset is the
    // last entry. With 3 built-in presets the box has headings in rows 0 and 4 and the custom
    // preset in row 5, which is 3 + 2.
    const ConstPresetPtr custom = restarted->Presets().back();
    EXPECT_TRUE(custom->HasTag(IPreset::KEY_USER_PRESET));
    EXPECT_EQ(custom->GetPresetData().ChildByPath(qualityPath).GetInt64(), shown);
    // After the built-in presets and the two headings.
    EXPECT_EQ(PresetBox(restarted->Dialog())->itemText(int(builtIn) + 2).toStdString(), custom->GetName());
}

TEST_F(HostSessionTest, APresetSavedAsANameIsListedAfterARestart)
{
    {
        const auto session = Open(FolderOptions());
        ASSERT_TRUE(session);
        Orvex::Gui::PresetDialog& dialog = session->Dialog();
        dialog.show();
        bool answered = false;
        // The name dialog runs modally: answer it as a person would, once it is up.
        QTimer::singleShot(0, [&answered] {
            QWidget* nameDialog = QApplication::activeModalWidget();
            auto* edit = nameDialog ? nameDialog->findChild<QLineEdit*>("presetNameEdit") : nullptr;
            auto* buttons = nameDialog ? nameDialog->findChild<QDialogButtonBox*>("buttonBox") : nullptr;
            if (!edit || !buttons)
                return;
            // The field may already hold a suggested name. Selecting all of it makes the typed
            // text replace the suggestion instead of joining it.
            edit->selectAll();
            QTest::keyClicks(edit, "My 1080p");
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
            answered = true;
        });
        QTest::mouseClick(dialog.findChild<QToolButton*>("saveAsButton"), Qt::LeftButton);
        // Tells a dialog that never appeared, or lacks the expected widgets, from one that was
        // answered. Without it the test would fail only at the restart, far from the cause.
        ASSERT_TRUE(answered) << "no name dialog came up";
        QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
        std::ostringstream out, err;
        // Saving under a name is complete in itself. Cancel afterwards still ends with 1 and
        // prints nothing, while the saved preset stays, as the restart shows.
        EXPECT_EQ(session->Finish(dialog.result(), out, err), 1);
        EXPECT_EQ(out.str(), "") << "Cancel after Save as prints nothing";
    }
    const auto restarted = Open(FolderOptions());
    ASSERT_TRUE(restarted);
    const size_t builtIn = Orvex::Platform::ActiveCatalog()->Presets().size();
    ASSERT_EQ(restarted->Presets().size(), builtIn + 1);
    EXPECT_EQ(restarted->Presets().back()->GetName(), "My 1080p");
}

namespace {

// Exchanges an id in an exported text. The quotation marks are part of the search, so "user-1"
// does not match inside "user-10". The text is taken by value because replace changes it in place.
QByteArray WithId(QByteArray text, const std::string& from, const std::string& to)
{
    return text.replace(QByteArray::fromStdString("\"" + from + "\""), QByteArray::fromStdString("\"" + to + "\""));
}

} // namespace

// The README's sharing commands: export on one machine, import on another.
TEST(PresetHost, ExportedPresetsImportIntoAnotherFolderAndExportTheSameBytes)
{
    HostHome home;
    const QString here = home.Path("here");
    const QString there = home.Path("there");
    Orvex::ClientAPI::PresetStorage::Create(here.toStdString())->SetPreset(UserPreset("user-1", "Road trip"));
    Orvex::ClientAPI::PresetStorage::Create(here.toStdString())->SetPreset(UserPreset("user-2", "Archive"));

    const QString one = home.Path("one.preset.json");
    // A successful export is silent on both streams. The options are given in both orders, here
    // with the folder last and in the next run with it first, and either has to work.
    const Result exported = home.Run({"--export", "user-1", one, "--presets", here});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out + exported.err, "");
    const Result builtIn = home.Run({"--presets", here, "--export", "mp4-h264-720p", home.Path("mp4.preset.json")});
    EXPECT_EQ(builtIn.exitCode, 0) << builtIn.err;
    const QString all = home.Path("all.preset.json");
    ASSERT_EQ(home.Run({"--export-all", all, "--presets", here}).exitCode, 0);

    // Two files go in at once: one with both user presets, one with a single built-in preset. The
    // target folder does not exist yet, so the import also has to create it.
    const Result imported = home.Run({"--import", all, home.Path("mp4.preset.json"), "--presets", there});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    const auto storage = Orvex::ClientAPI::PresetStorage::Create(there.toStdString());
    std::vector<std::string> names;
    for (const ConstPresetPtr& preset : storage->GetUserPresets())
        names.push_back(preset->GetName());
    std::sort(names.begin(), names.end());
    // The built-in preset arrives as "(2)" although the folder was empty before. Names of built-in
    // presets count as taken too, so an import never yields two entries with the same name in the
    // list.
    EXPECT_EQ(names, (std::vector<std::string>{"Archive", "MP4 - H.264 HD 720p (2)", "Road trip"}));
    std::string ids;
    for (const ConstPresetPtr& preset : storage->GetUserPresets())
        ids += preset->GetId() + '\t' + preset->GetName() + '\n';
    // Compares only the lengths, because the order of the printed lines may differ from the
    // storage's. Each line is expected to hold the new id, a tab and the name.
    EXPECT_EQ(imported.out.size(), ids.size()) << imported.out;
    const Result listed = home.Run({"--list", "--presets", there});
    EXPECT_NE(listed.out.find("\tRoad trip\tuser\n"), std::string::npos) << listed.out;

    // Exported again from there: the same bytes but the id.
    ConstPresetPtr road;
    for (const ConstPresetPtr& preset : storage->GetUserPresets())
        if (preset->GetName() == "Road trip")
            road = preset;
    ASSERT_NE(road, nullptr);
    // An import gives the preset an id of its own, so it cannot collide with a preset that the
    // folder already has under the old one.
    EXPECT_NE(road->GetId(), "user-1");
    const QString again = home.Path("again.preset.json");
    ASSERT_EQ(home.Run({"--export", QString::fromStdString(road->GetId()), again, "--presets", there}).exitCode, 0);
    // Apart from the id nothing may change on the way through export, import and export. The id in
    // the first file is replaced before comparing, and then each byte has to match.
    EXPECT_EQ(ReadAll(again), WithId(ReadAll(one), "user-1", road->GetId()));
}

TEST(PresetHost, SharingCommandsRefuseWithOneLinePerFileAndExitCodes)
{
    HostHome home;
    const QString folder = home.Path("presets");
    Orvex::ClientAPI::PresetStorage::Create(folder.toStdString())->SetPreset(UserPreset("user-1", "Road trip"));
    const QString good = home.Path("good.preset.json");
    ASSERT_EQ(home.Run({"--export", "user-1", good, "--presets", folder}).exitCode, 0);
    const QString bad = home.Path("bad.preset.json");
    {
        QFile file(bad);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is good JSON of the right kind, but its format version is higher than the
        // program knows. It has to be refused by that number, with a message that says so, rather
        // than as a damaged file.
        file.write("{\"\": {\"kind\": \"orvex.presets\", \"formatVersion\": 9}}");
    }
    const std::string badLine = "preset-host: The file '" + bad.toStdString()
        + "' was not imported. This preset was made by a newer version (9) of the program.\n";
    struct Row
    {
        const char* name;
        QStringList arguments;
        int exitCode;
        std::string err; // exactly, or the start of the one line when it ends in "..."
        int storedAfter; // user presets in the folder afterwards (the rows run in turn)
    };
    // The rows build on one another, so their order matters. The folder starts with "Road trip";
    // the first row adds "Road trip (2)" and makes it 2. Skipping adds nothing, replacing
    // exchanges one for another, and the rows after that fail before storing, so the count stays
    // 2. The first row also shows that a refused file does not stop the good one after it, though
    // the exit code is 1.
    const Row rows[] = {
        {"a refused file among good ones",
         {"--import", bad, good, "/dev/zero", "--presets", folder},
         1,
         badLine + "preset-host: The file '/dev/zero' was not imported. It is not a regular file.\n",
         2},
        {"a missing file",
         {"--import", home.Path("gone.json"), "--presets", folder},
         1,
         "preset-host: The file '" + home.Path("gone.json").toStdString() + "' was not imported. It does not exist.\n",
         2},
        {"a taken name skipped", {"--import", good, "--presets", folder, "--taken-names", "skip"}, 0, "", 2},
        {"a taken name replaced", {"--import", good, "--taken-names", "replace", "--presets", folder}, 0, "", 2},
        {"an unknown id",
         {"--export", "user-none", home.Path("x.json"), "--presets", folder},
         1,
         "preset-host: no preset 'user-none' among the built-in presets and those in '" + folder.toStdString()
             + "' (see --list)\n",
         2},
        {"no user presets",
         {"--export-all", home.Path("x.json"), "--presets", home.Path("empty")},
         1,
         "preset-host: there are no user presets in '" + home.Path("empty").toStdString() + "' to export\n",
         2},
        {"a missing folder",
         {"--export", "mp4-h264-720p", home.Path("no/x.json"), "--presets", folder},
         1,
         "preset-host: The presets could not be exported to '" + home.Path("no/x.json").toStdString()
             + "'. Its folder does not exist.\n",
         2},
        {"an export of a folder",
         {"--export", "mp4-h264-720p", folder, "--presets", folder},
         1,
         "preset-host: The presets could not be exported to '" + folder.toStdString() + "'. It is a folder.\n",
         2},
        {"no file to import",
         {"--import", "--presets", folder},
         2,
         "preset-host: --import needs one or more FILEs\nRun 'preset-host --help' for the options.\n",
         2},
        {"two commands",
         {"--import", good, "--export-all", good},
         2,
         "preset-host: --export, --export-all and --import go one at a time\nRun 'preset-host --help' for the "
         "options.\n",
         2},
        {"an unknown choice",
         {"--import", good, "--taken-names", "merge"},
         2,
         "preset-host: --taken-names 'merge': needs 'replace', 'keep' or 'skip'\nRun 'preset-host --help' for the "
         "options.\n",
         2},
        {"a choice without an import",
         {"--export-all", good, "--taken-names", "skip"},
         2,
         "preset-host: --taken-names goes with --import\nRun 'preset-host --help' for the options.\n",
         2},
    };
    for (const Row& row : rows) {
        const Result result = home.Run(row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.name << ": " << result.err;
        EXPECT_EQ(result.err, row.err) << row.name;
        // The storage is made anew for each row, so the count is what the finished run left in the
        // folder.
        EXPECT_EQ(Orvex::ClientAPI::PresetStorage::Create(folder.toStdString())->GetUserPresets().size(),
                  size_t(row.storedAfter))
            << row.name;
    }
    std::vector<std::string> names;
    for (const ConstPresetPtr& preset : Orvex::ClientAPI::PresetStorage::Create(folder.toStdString())->GetUserPresets())
        names.push_back(preset->GetName());
    std::sort(names.begin(), names.end());
    // The names show what the counts cannot: no third copy was made, and replacing kept the name
    // "Road trip" instead of numbering it.
    EXPECT_EQ(names, (std::vector<std::string>{"Road trip", "Road trip (2)"}));
    // The replaced preset came back under a new id, so the old one is no longer found. This tells
    // a real replacement from an import that did nothing, which would leave the same names and the
    // same count.
    EXPECT_EQ(Orvex::ClientAPI::PresetStorage::Create(folder.toStdString())->FindPreset("user-1"), nullptr)
        << "replaced by the import of its own export";
    EXPECT_FALSE(QFileInfo::exists(home.Path("empty"))) << "an export made the preset folder";
}
