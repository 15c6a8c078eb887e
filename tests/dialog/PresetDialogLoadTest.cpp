// Loading presets into the preset dialog: the list, the panels each built-in
// preset gets, and the presets the catalog does not describe well.
#include "DialogTestSupport.h"
#include "LogCapture.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include "FormatConstants.h"
#include "Preset.h"
#include "PropertySerializer.h"

#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <cctype>
#include <set>

using namespace DialogTest;
using Orvex::Conf::IPreset;
using Orvex::Conf::PresetPtr;
using Orvex::Core::Property;

namespace {

// One built-in preset with the panels its dialog must show. Lists are compared whole and in order,
// so an empty list demands that the layout holds no widget, and an extra widget fails as surely as
// a missing one.
struct PanelRow
{
    const char* name; // what the row shows
    std::string presetId;
    QStringList tabs;
    QStringList formatWidget;
    QStringList videoCodecWidget;
    QStringList audioCodecWidget;
    QStringList videoFilters; // resize, then frame rate
    QStringList audioFilters;
    // True in the rows with an X264, X265 or Mpeg4 widget, false for the generic video codec
    // widget and for rows without a video codec widget.
    bool advancedButton;
    QString title;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PanelRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const PanelRow& row, std::ostream* out)
{
    *out << row.name;
}

// Class names are compared as text, so the compiler does not notice when a widget class or its
// namespace is renamed; these constants must then be changed by hand.
const QString Mp4Format = QStringLiteral("Orvex::Gui::SettingsWidgetFormatMp4");
const QString DvdFormat = QStringLiteral("Orvex::Gui::SettingsWidgetFormatDvd");
const QString X264 = QStringLiteral("Orvex::Gui::SettingsWidgetVideoCodecX264");
const QString X265 = QStringLiteral("Orvex::Gui::SettingsWidgetVideoCodecX265");
const QString Mpeg4 = QStringLiteral("Orvex::Gui::SettingsWidgetVideoCodecMpeg4");
const QString Cvbr = QStringLiteral("Orvex::Gui::SettingsWidgetVideoCodecCVBR");
const QString AudioCodec = QStringLiteral("Orvex::Gui::SettingsWidgetAudioCodec");
// The order matters: the panel test appends the frame rate layout's widgets to those of the resize
// layout and compares the joined list with this one.
const QStringList VideoFilters = {QStringLiteral("Orvex::Gui::SettingsWidgetVideoResize"),
                                  QStringLiteral("Orvex::Gui::SettingsWidgetVideoResample")};
const QStringList AudioFilters = {QStringLiteral("Orvex::Gui::SettingsWidgetAudioResample")};
const QStringList VideoAndAudio = {QStringLiteral("Video"), QStringLiteral("Audio")};

const std::vector<PanelRow>& PanelRows()
{
    // Built once, on the first call, and shared by the parameterised suite and the coverage test.
    // The rows copy the constants above, which must be initialised by then.
    static const std::vector<PanelRow> rows = {
        {"mp4 h264 has the mp4 panel and x264", "mp4-h264-1080p", VideoAndAudio, {Mp4Format}, {X264}, {AudioCodec},
         VideoFilters, AudioFilters, true, "MP4 Settings"},
        {"mp4 720p", "mp4-h264-720p", VideoAndAudio, {Mp4Format}, {X264}, {AudioCodec}, VideoFilters, AudioFilters,
         true, "MP4 Settings"},
        {"mp4 h265 has x265", "mp4-h265-2160p", VideoAndAudio, {Mp4Format}, {X265}, {AudioCodec}, VideoFilters,
         AudioFilters, true, "MP4 Settings"},
        {"mp4 mpeg4", "mp4-mpeg4-480p", VideoAndAudio, {Mp4Format}, {Mpeg4}, {AudioCodec}, VideoFilters,
         AudioFilters, true, "MP4 Settings"},
        {"avi has no format panel", "avi-mpeg4-mp3", VideoAndAudio, {}, {Mpeg4}, {AudioCodec}, VideoFilters,
         AudioFilters, true, "AVI Settings"},
        {"avi h264 ac3", "avi-h264-ac3", VideoAndAudio, {}, {X264}, {AudioCodec}, VideoFilters, AudioFilters, true,
         "AVI Settings"},
        {"avi mjpeg: generic video codec, pcm has no widget", "avi-mjpeg-pcm", VideoAndAudio, {}, {Cvbr}, {},
         VideoFilters, AudioFilters, false, "AVI Settings"},
        {"mp3 is audio only, tab named after its one codec", "mp3-320", {QStringLiteral("MP3")}, {}, {}, {AudioCodec},
         {}, AudioFilters, false, "MP3 Settings"},
        {"mp3 vbr", "mp3-vbr", {QStringLiteral("MP3")}, {}, {}, {AudioCodec}, {}, AudioFilters, false,
         "MP3 Settings"},
        {"dvd shows no tabs, only its panel", "dvd-pal", {}, {DvdFormat}, {}, {}, {}, {}, false, "DVD Settings"},
        {"dvd ntsc", "dvd-ntsc", {}, {DvdFormat}, {}, {}, {}, {}, false, "DVD Settings"},
        {"matroska loads without a format panel", "mkv-h264-aac", VideoAndAudio, {}, {X264}, {AudioCodec},
         VideoFilters, AudioFilters, true, "MKV Settings"},
        {"matroska flac has no audio widget", "mkv-h265-flac", VideoAndAudio, {}, {X265}, {}, VideoFilters,
         AudioFilters, true, "MKV Settings"},
        {"webm loads without a format panel", "webm-vp9-vorbis", VideoAndAudio, {}, {Cvbr}, {AudioCodec},
         VideoFilters, AudioFilters, false, "WEBM Settings"},
        {"mov loads without a format panel", "mov-prores-pcm", VideoAndAudio, {}, {Cvbr}, {}, VideoFilters,
         AudioFilters, false, "MOV Settings"},
        {"image sequence is video only, png has no widget", "image2-png", {QStringLiteral("Video")}, {}, {}, {},
         VideoFilters, {}, false, "PNG Settings"},
    };
    return rows;
}

// Adds nothing of its own; it joins the widget fixture with the parameter interface that TEST_P
// needs.
class CatalogPresetPanels : public WidgetTest, public ::testing::WithParamInterface<PanelRow>
{
};

TEST_P(CatalogPresetPanels, ShowsTheRightWidgets)
{
    const PanelRow& row = GetParam();
    Host host;
    // Created before the dialog opens, so that messages written while the preset loads are
    // captured too.
    LogCapture log(52);
    const auto dialog = host.Open(row.presetId);

    EXPECT_EQ(TabTitles(*dialog), row.tabs);
    EXPECT_EQ(WidgetClasses(*dialog, "formatLayout"), row.formatWidget);
    EXPECT_EQ(WidgetClasses(*dialog, "videoCodecLayout"), row.videoCodecWidget);
    EXPECT_EQ(WidgetClasses(*dialog, "audioCodecLayout"), row.audioCodecWidget);
    EXPECT_EQ(WidgetClasses(*dialog, "videoResizeLayout") + WidgetClasses(*dialog, "videoFrameRateLayout"),
              row.videoFilters);
    EXPECT_EQ(WidgetClasses(*dialog, "audioResampleLayout"), row.audioFilters);
    // isVisibleTo asks whether the button would show if the dialog did, so the answer does not
    // depend on the window really being on screen.
    EXPECT_EQ(Child<QToolButton>(*dialog, "advancedButton")->isVisibleTo(dialog.get()), row.advancedButton);
    EXPECT_FALSE(Child<QToolButton>(*dialog, "deleteButton")->isEnabled()) << "a built-in preset cannot be deleted";
    EXPECT_EQ(dialog->windowTitle(), row.title);
    EXPECT_FALSE(OkButton(*dialog)->isEnabled()) << "nothing was changed yet";
    // Only the error severity fails a row. Other messages may appear, such as the one Matroska
    // presets cause by having no format widget.
    for (const LogCapture::Line& line : log.Lines())
        EXPECT_NE(line.severity, google::GLOG_ERROR) << line.text;
}

// GoogleTest wants unique test names without spaces or punctuation, while the row names contain
// both, so they pass through TestName. Two rows must not end up with the same result.
INSTANTIATE_TEST_SUITE_P(EveryBuiltInPreset, CatalogPresetPanels, ::testing::ValuesIn(PanelRows()),
                         [](const ::testing::TestParamInfo<PanelRow>& info) { return TestName(info.param.name); });

// Fails when a built-in preset is added without a row in the table. The set merges repeated ids,
// so the count is 0 or 1 and several rows may share a preset.
TEST(CatalogPresetPanelsRows, CoverEveryBuiltInPreset)
{
    std::set<std::string> rows;
    for (const PanelRow& row : PanelRows())
        rows.insert(row.presetId);
    for (const auto& preset : BuiltInPresets())
        EXPECT_EQ(rows.count(preset->GetId()), 1u) << "no table row for " << preset->GetId();
}

// A preset of the given container and streams, with its own identity.
Orvex::Conf::ConstPresetPtr MakePreset(const std::string& id, const std::string& name, const Property& data,
                                       const std::string& tag = IPreset::KEY_DEFAULT_PRESET)
{
    // The tag given is the preset's only one. It decides whether the dialog treats the preset as
    // built-in or as the user's, which the delete test relies on.
    return Orvex::Conf::Preset::Create(data, id, name, "", std::list<std::string>{tag});
}

// Gives tests data they can edit, for example to swap streams, before wrapping it in a preset with
// a new id.
Property DataOf(const std::string& builtInId)
{
    return BuiltIn(builtInId)->CopyPresetData();
}

// Returns every row of the box, headings included, so with built-in presets the first text is
// their heading and not a preset name.
QStringList ListTexts(const QWidget& dialog)
{
    QStringList texts;
    const auto* box = Child<QComboBox>(dialog, "presetBox");
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// GoogleTest builds a new fixture for each test, so no test sees settings changed through
// another's host. As a member, the host also outlives the dialogs, which are locals of the test
// bodies.
class PresetDialogLoad : public WidgetTest
{
protected:
    Host host;
};

TEST_F(PresetDialogLoad, StartPresetDecidesTheCurrentRow)
{
    // Two presets share the id "same" but differ in name and data, which shows that the start
    // preset is matched by id. Starting with the first one still selects row 2, the second.
    const auto mp4 = MakePreset("same", "First", DataOf("mp4-h264-720p"));
    const auto mp3 = MakePreset("same", "Second", DataOf("mp3-320"));
    const auto dvd = MakePreset("other", "Third", DataOf("dvd-pal"));

    struct Case
    {
        const char* name;
        Orvex::Conf::ConstPresetPtr start;
        // Counts the heading, so the three presets sit in rows 1 to 3.
        int row;
        QString title;
    };
    // The unmatched start preset carries MP3 data on purpose: the title "MP4 Settings" proves that
    // the first listed preset was loaded and not the one passed in.
    const Case cases[] = {
        // Row 0 is the heading of the built-in presets.
        {"matching none loads the first preset", MakePreset("nowhere", "Gone", DataOf("mp3-vbr")), 1, "MP4 Settings"},
        {"no start preset loads the first preset", nullptr, 1, "MP4 Settings"},
        {"two matches: the later wins", mp4, 2, "MP3 Settings"},
        {"a single match", dvd, 3, "DVD Settings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dialog = host.Open({mp4, mp3, dvd}, c.start);
        EXPECT_EQ(Child<QComboBox>(*dialog, "presetBox")->currentIndex(), c.row);
        EXPECT_EQ(dialog->windowTitle(), c.title);
    }
}

TEST_F(PresetDialogLoad, LogsEachLoadAndSwitchesWithTheList)
{
    LogCapture log(52);
    const auto dialog = host.Open("mp3-320");
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Loading preset [mp3-320].")) << log.Dump();
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Preset [mp3-320] is loaded.")) << log.Dump();

    // A person picks the next entry with the keyboard.
    auto* box = Child<QComboBox>(*dialog, "presetBox");
    const int before = box->currentIndex();
    // Drops the messages of the first load, so the checks below see only what the key press
    // caused.
    log.Clear();
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentIndex(), before + 1);
    // Box rows and preset indexes differ because a heading takes up a row. The item's data holds
    // the index into the preset list, so the id is looked up through it.
    const std::string next = BuiltInPresets()[static_cast<size_t>(box->itemData(before + 1).toInt())]->GetId();
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Loading preset [" + next + "].")) << log.Dump();
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Preset [" + next + "] is loaded.")) << log.Dump();
    // The title was the same before the switch, so it cannot show that another preset was loaded;
    // the two log checks above do that.
    EXPECT_EQ(dialog->windowTitle(), "MP3 Settings") << next << " is the VBR MP3 preset";
    EXPECT_TRUE(OkButton(*dialog)->isEnabled()) << "another chosen preset can be accepted";
}

// The same button is checked through three loads, user, built-in and user again, so its state must
// be set anew on each load and not only when the dialog opens.
TEST_F(PresetDialogLoad, DeleteFollowsTheUserTag)
{
    const auto user = MakePreset("mine", "Mine", DataOf("mp4-h264-720p"), IPreset::KEY_USER_PRESET);
    const auto builtIn = BuiltIn("mp3-320");
    const auto dialog = host.Open({user, builtIn}, user);
    auto* deleteButton = Child<QToolButton>(*dialog, "deleteButton");
    EXPECT_TRUE(deleteButton->isEnabled());
    // The user's presets are listed after the built-in ones.
    QTest::keyClick(Child<QComboBox>(*dialog, "presetBox"), Qt::Key_Up);
    EXPECT_FALSE(deleteButton->isEnabled());
    QTest::keyClick(Child<QComboBox>(*dialog, "presetBox"), Qt::Key_Down);
    EXPECT_TRUE(deleteButton->isEnabled());
}

TEST_F(PresetDialogLoad, DebugPanelShowsTreesAsUtf8OnlyWhenAsked)
{
    Property data = DataOf("mp4-h264-720p");
    // Characters of two and three UTF-8 bytes, which would come out garbled if the bytes were read
    // as Latin-1 on the way to the view.
    data.SetChild("comment", std::string("Caf\xC3\xA9 \xE2\x80\x94 \xCE\xA9"));
    const auto preset = MakePreset("utf8", "Caf\xC3\xA9", data);

    const auto quiet = host.Open({preset}, preset, false);
    // isHidden is true only for a widget hidden itself, whatever its parents' state. The two
    // checks after it show that the trees are not even filled in, rather than just kept out of
    // sight.
    EXPECT_TRUE(Child<QWidget>(*quiet, "debugPanel")->isHidden());
    EXPECT_TRUE(Child<QTextBrowser>(*quiet, "initialData")->toPlainText().isEmpty());
    EXPECT_TRUE(Child<QTextBrowser>(*quiet, "json")->toPlainText().isEmpty());

    const auto debug = host.Open({preset}, preset, true);
    EXPECT_FALSE(Child<QWidget>(*debug, "debugPanel")->isHidden());
    const QString initial = Child<QTextBrowser>(*debug, "initialData")->toPlainText();
    EXPECT_TRUE(initial.contains(QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x94 \xCE\xA9"))) << initial.toStdString();

    // The view holds exactly the serialized listed preset.
    Property shown;
    // Converted back to UTF-8 bytes for parsing. The reader gets a pointer to this string, so it
    // has to be a named variable that lives through the call.
    std::string text = initial.toUtf8().toStdString();
    Orvex::Core::PropertySerializer::Deserialize(shown, Orvex::Core::DataInputString::Create(&text), true);
    // Compares with the edited data, so the added comment must survive the round trip as well.
    EXPECT_EQ(shown, data);
    EXPECT_FALSE(Child<QTextBrowser>(*debug, "json")->toPlainText().isEmpty());
}

// Calls the constructor directly in order to pass nullptr as the storage. The names must then come
// from the presets themselves, and the start preset, second in the list, must still be found and
// loaded.
TEST_F(PresetDialogLoad, NullStorageListsOwnNamesAndLoads)
{
    const auto mp4 = BuiltIn("mp4-h264-720p");
    const auto mp3 = BuiltIn("mp3-320");
    const auto dialog = std::make_unique<Orvex::Gui::PresetDialog>(host.settings, nullptr,
                                                                   std::vector<Orvex::Conf::ConstPresetPtr>{mp4, mp3},
                                                                   mp3, false);
    EXPECT_EQ(ListTexts(*dialog), (QStringList{"Built-in presets", QString::fromStdString(mp4->GetName()),
                                               QString::fromStdString(mp3->GetName())}));
    EXPECT_EQ(dialog->windowTitle(), "MP3 Settings");
    EXPECT_EQ(WidgetClasses(*dialog, "audioCodecLayout"), QStringList{AudioCodec});
}

// A start preset is given but is not in the list, and there is no first preset to fall back on.
// Nothing is loaded, not even a heading appears, and the dialog returns no preset.
TEST_F(PresetDialogLoad, EmptyListLoadsNothing)
{
    // The vector type is spelled out because Open also has a form that takes a preset id.
    const auto dialog = host.Open(std::vector<Orvex::Conf::ConstPresetPtr>{}, BuiltIn("mp4-h264-720p"));
    EXPECT_EQ(Child<QComboBox>(*dialog, "presetBox")->count(), 0);
    EXPECT_FALSE(OkButton(*dialog)->isEnabled());
    EXPECT_TRUE(dialog->windowTitle().isEmpty());
    EXPECT_FALSE(dialog->GetConvertationPreset());
}

TEST_F(PresetDialogLoad, StreamsTheFormatDoesNotAllowAreSkipped)
{
    LogCapture log(52);
    // An MP3 file holds no video: its first stream entry names one anyway.
    Property data = DataOf("mp3-320");
    // A reference into data, so the changes below land in the preset that is built from it.
    Property& streams = data[IPreset::KEY_STREAMS];
    // Copied before entry "0" is overwritten, otherwise the audio stream would be lost. Afterwards
    // "0" is video and "1" is audio, so the loader has to go on past the skipped entry to reach
    // the MP3 stream.
    const Property audio = streams["0"];
    streams.SetChild("0", DataOf("mp4-h264-720p")[IPreset::KEY_STREAMS]["0"]);
    streams.SetChild("1", audio);
    const auto preset = MakePreset("odd", "Odd", data);
    const auto dialog = host.Open({preset}, preset);

    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "Stream 'video' is not allowed by the container; skipped."))
        << log.Dump();
    EXPECT_TRUE(WidgetClasses(*dialog, "videoCodecLayout").isEmpty());
    EXPECT_TRUE(WidgetClasses(*dialog, "videoResizeLayout").isEmpty());
    // The skipped stream must not count towards the tabs: there is still one, named after its
    // codec, and not the pair "Video" and "Audio".
    EXPECT_EQ(TabTitles(*dialog), QStringList{QStringLiteral("MP3")});
    EXPECT_EQ(dialog->windowTitle(), "MP3 Settings");
}

TEST_F(PresetDialogLoad, UnknownStreamTypeIsLoggedAndTheRestLoads)
{
    LogCapture log(52);
    Property data = DataOf("mp4-h264-720p");
    // Only the type of the first entry, the video stream, changes. The audio entry stays valid, so
    // its widget must still appear after the unknown one.
    data[IPreset::KEY_STREAMS]["0"][IPreset::KEY_TYPE_ID] = std::string("subtitle");
    const auto preset = MakePreset("subtitles", "Subtitles", data);
    const auto dialog = host.Open({preset}, preset);

    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Unknown stream type.")) << log.Dump();
    EXPECT_TRUE(WidgetClasses(*dialog, "videoCodecLayout").isEmpty());
    EXPECT_EQ(WidgetClasses(*dialog, "audioCodecLayout"), QStringList{AudioCodec});
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings");
}

TEST_F(PresetDialogLoad, ContainerWithoutFormatWidgetSaysSoOnceAndLoadsStreams)
{
    LogCapture log(52);
    const auto dialog = host.Open("mkv-h264-aac");
    // The text leaves out the container's name, so a second message about any container would also
    // raise the count. The next check pins down the name and the level.
    EXPECT_EQ(log.CountContaining("No format widget for container"), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "No format widget for container 'matroska'.")) << log.Dump();
    EXPECT_EQ(WidgetClasses(*dialog, "videoCodecLayout"), QStringList{X264});
}

// The box holds a heading, then MP4, DVD and Matroska, and the keys walk down to the last and
// back. Each check expects an exact list, so an old panel left beside the new one would fail.
TEST_F(PresetDialogLoad, FormatPanelIsReplacedOnSwitch)
{
    const auto mp4 = BuiltIn("mp4-h264-720p");
    const auto dvd = BuiltIn("dvd-pal");
    const auto mkv = BuiltIn("mkv-h264-aac");
    const auto dialog = host.Open({mp4, dvd, mkv}, mp4);
    auto* box = Child<QComboBox>(*dialog, "presetBox");
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(WidgetClasses(*dialog, "formatLayout"), QStringList{DvdFormat});
    EXPECT_TRUE(TabTitles(*dialog).isEmpty());
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_TRUE(WidgetClasses(*dialog, "formatLayout").isEmpty());
    // The DVD preset took the tabs away; they must return with the next preset that has streams to
    // show.
    EXPECT_EQ(TabTitles(*dialog), VideoAndAudio);
    // The two steps up load the DVD preset again on the way, so its panel too must be gone once
    // MP4 is back.
    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(WidgetClasses(*dialog, "formatLayout"), QStringList{Mp4Format});
    EXPECT_EQ(WidgetClasses(*dialog, "videoCodecLayout"), QStringList{X264});
}

} // namespace
