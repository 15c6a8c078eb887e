// The five codec settings widgets driven as the preset dialog and a user do:
// constraints, data, then keys and clicks; the sinks' paths and the trees read back.
#include "CodecTestSupport.h"
#include "WidgetLeakCheck.h"
#include "LogCapture.h"
#include "Preset.h"
#include "codecs/SettingsWidgetAudioCodec.h"
#include "codecs/SettingsWidgetVideoCodecCVBR.h"
#include "codecs/SettingsWidgetVideoCodecMpeg4.h"
#include "codecs/SettingsWidgetVideoCodecX264.h"
#include "codecs/SettingsWidgetVideoCodecX265.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <map>
#include <set>
#include <stdexcept>

using namespace CodecTest;
using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IPreset;
using Orvex::Gui::ISettingsWidget;
using Orvex::Gui::SettingsWidgetPtr;

namespace {

// The tests in this suite build a widget per Kind, send key events to child controls found by
// object name, and compare what a sink heard, what GetData returns or which parts are hidden.
// Create gives a bare widget, Loaded one filled from TestConstraints and TestData. Sinks are
// locals declared after the widget and registered by raw pointer, so they die first and each test
// removes its sink before leaving the scope.
class CodecWidgetsTest : public WidgetTest
{
};

const char* const kDomain = "core";

enum class Kind { Audio, X264, X265, Mpeg4, Cvbr };

// Hands back an owning pointer to a widget with no constraints and no data yet. The switch has no
// default, so compilers that check enum switches can point out a Kind added without a case.
SettingsWidgetPtr Create(Kind kind)
{
    switch (kind) {
    case Kind::Audio:
        return SettingsWidgetPtr(new Orvex::Gui::SettingsWidgetAudioCodec(kDomain));
    case Kind::X264:
        return SettingsWidgetPtr(new Orvex::Gui::SettingsWidgetVideoCodecX264(kDomain));
    case Kind::X265:
        return SettingsWidgetPtr(new Orvex::Gui::SettingsWidgetVideoCodecX265(kDomain));
    case Kind::Mpeg4:
        return SettingsWidgetPtr(new Orvex::Gui::SettingsWidgetVideoCodecMpeg4(kDomain));
    case Kind::Cvbr:
        return SettingsWidgetPtr(new Orvex::Gui::SettingsWidgetVideoCodecCVBR(kDomain));
    }
    // Reached only for a value outside the enum; the result is then an empty pointer.
    return {};
}

// All four video kinds share one root key. Announced paths start with this root, while GetControl
// takes the tag without it.
const std::string& RootOf(Kind kind)
{
    return kind == Kind::Audio ? IPreset::KEY_FILTER_AUDIO_CODEC : IPreset::KEY_FILTER_VIDEO_CODEC;
}

// Constraints covering every tag any of the widgets registers; a widget
// without a control for a tag ignores it.
Orvex::Conf::ConstraintMap TestConstraints(Kind kind)
{
    Orvex::Conf::ConstraintMap constraints;
    constraints[IFormatCodec::TAG_BITRATE_MODE] = AllModes();
    constraints[IFormatCodec::TAG_QUALITY] = Range(0, 51);
    // Audio leaves early: its bitrate is picked from a list in a combo box, not typed within a
    // range, and it gets no encoding options or passes.
    if (kind == Kind::Audio) {
        constraints[IFormatCodec::TAG_BITRATE] =
            List({{"128", Number(128000)}, {"192", Number(192000)}, {"256", Number(256000)}});
        return constraints;
    }
    // The typed bitrates must fit this range: 5000000 and 7500000 both lie inside it and on a 1000
    // step counted from 100000.
    constraints[IFormatCodec::TAG_BITRATE] = Range(100000, 50000000, 1000);
    constraints[EncodingOption(IFormatCodec::TAG_PROFILE)] =
        List({{"test.profile.baseline", Text("baseline")}, {"test.profile.main", Text("main")},
              {"test.profile.high", Text("high")}});
    constraints[EncodingOption(IFormatCodec::TAG_PRESET)] =
        List({{"test.preset.fast", Text("fast")}, {"test.preset.medium", Text("medium")},
              {"test.preset.slow", Text("slow")}});
    constraints[EncodingOption(IFormatCodecVideo::TAG_X264_TUNE)] =
        List({{"test.tune.film", Text("film")}, {"test.tune.animation", Text("animation")}});
    constraints[IFormatCodecVideo::TAG_MULTIPASS_ENCODING] =
        List({{"test.passes.one", Number(1)}, {"test.passes.two", Number(2)}});
    return constraints;
}

// Each value is one that TestConstraints allows, so loading has no reason to change it and the
// tree can be compared whole afterwards. The mode is constant bitrate, which the frame test needs
// as its starting point. All video kinds carry the id h264, X265 included.
Property TestData(Kind kind)
{
    Property data(RootOf(kind));
    data.SetChild(IFormatCodec::TAG_CODEC_ID, kind == Kind::Audio ? std::string("aac") : std::string("h264"));
    data.SetChild(IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE_MODE_CBR);
    data.SetChild(IFormatCodec::TAG_BITRATE, int64_t(kind == Kind::Audio ? 192000 : 5000000));
    data.SetChild(IFormatCodec::TAG_QUALITY, int64_t(23));
    if (kind != Kind::Audio) {
        // SetChild returns a reference to the child inside data. Taking a copy here would leave
        // the three options out of the returned tree.
        Property& options = data.SetChild(IFormatCodec::TAG_CODEC_OPTIONS_ENCODE);
        options.SetChild(IFormatCodec::TAG_PROFILE, "main");
        options.SetChild(IFormatCodec::TAG_PRESET, "medium");
        options.SetChild(IFormatCodecVideo::TAG_X264_TUNE, "film");
        data.SetChild(IFormatCodecVideo::TAG_MULTIPASS_ENCODING, int64_t(2));
    }
    return data;
}

// A widget loaded the way the preset dialog loads one.
SettingsWidgetPtr Loaded(Kind kind)
{
    // Constraints go in before data, so the lists already hold their items when a value such as
    // 192000 has to be selected among 128000, 192000 and 256000.
    SettingsWidgetPtr widget = Create(kind);
    widget->ResetControls();
    widget->SetConstraints(TestConstraints(kind));
    widget->SetData(TestData(kind));
    return widget;
}

// Used for trace messages and as a prefix of parameterized test names, so the names must stay
// unique and limited to letters, digits and underscores. The final question mark is only for
// values outside the enum.
std::string KindName(Kind kind)
{
    switch (kind) {
    case Kind::Audio:
        return "audio";
    case Kind::X264:
        return "x264";
    case Kind::X265:
        return "x265";
    case Kind::Mpeg4:
        return "mpeg4";
    case Kind::Cvbr:
        return "cvbr";
    }
    return "?";
}

// Kept by hand next to the enum: a new Kind is skipped by the loops over this array until it is
// added here.
const Kind kAllKinds[] = {Kind::Audio, Kind::X264, Kind::X265, Kind::Mpeg4, Kind::Cvbr};

// ---------------------------------------------------------------------------
// What the sinks hear for each user action.

enum class Action {
    OtherItem,  // Down (Up on the last item) on a combo box: one index change
    TypeTwoKeys // select all, type "64": two text changes
};

// One user action and the tag it must announce. The name becomes part of the test's name, so it
// must be unique. The object has to match the action, because the test casts without checking:
// OtherItem needs a QComboBox, TypeTwoKeys a QLineEdit.
struct PathCase {
    std::string name;
    Kind kind;
    const char* object;
    Action action;
    std::string tag;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const PathCase& row, std::ostream* out)
{
    *out << row.name;
}

// Eight rows are written out and the loop adds two for each of four video kinds, sixteen in all.
// Profile, preset and tune sit under the encoding options, while mode, bitrate and passes sit
// directly under the codec root.
std::vector<PathCase> PathCases()
{
    const std::string mode = IFormatCodec::TAG_BITRATE_MODE;
    const std::string bitrate = IFormatCodec::TAG_BITRATE;
    const std::string profile = EncodingOption(IFormatCodec::TAG_PROFILE);
    const std::string preset = EncodingOption(IFormatCodec::TAG_PRESET);
    std::vector<PathCase> cases = {
        {"audio_mode", Kind::Audio, "bitrateTypeBox", Action::OtherItem, mode},
        {"audio_bitrate_choice", Kind::Audio, "audioBitrateBox", Action::OtherItem, bitrate},
        {"x264_profile_under_encoding_options", Kind::X264, "profileBox", Action::OtherItem, profile},
        {"x264_preset_under_encoding_options", Kind::X264, "qualityBox", Action::OtherItem, preset},
        {"x264_tune_under_encoding_options", Kind::X264, "tuneBox", Action::OtherItem,
         EncodingOption(IFormatCodecVideo::TAG_X264_TUNE)},
        {"x264_passes_under_the_codec", Kind::X264, "encodingPassesBox", Action::OtherItem,
         IFormatCodecVideo::TAG_MULTIPASS_ENCODING},
        {"x265_preset_under_encoding_options", Kind::X265, "qualityBox", Action::OtherItem, preset},
        {"mpeg4_profile_under_encoding_options", Kind::Mpeg4, "profileBox", Action::OtherItem, profile},
    };
    // These kinds share the object names bitrateTypeBox and bitrateEdit, so the same two rows fit
    // each of them, as in x264_mode.
    for (Kind kind : {Kind::X264, Kind::X265, Kind::Mpeg4, Kind::Cvbr}) {
        cases.push_back({KindName(kind) + "_mode", kind, "bitrateTypeBox", Action::OtherItem, mode});
        cases.push_back({KindName(kind) + "_typed_bitrate_per_text_change", kind, "bitrateEdit",
                         Action::TypeTwoKeys, bitrate});
    }
    return cases;
}

class CodecWidgetPaths : public WidgetTest, public ::testing::WithParamInterface<PathCase>
{
};

// Performs one action on a loaded widget and checks both the number of announcements and their
// full path. The sink is added after loading, so what SetData may announce is not counted.
TEST_P(CodecWidgetPaths, AnnounceTheTagOfTheChangedControl)
{
    const PathCase& row = GetParam();
    SettingsWidgetPtr widget = Loaded(row.kind);
    RecordingSink sink;
    widget->AddNotificationSink(&sink);

    QWidget* const input = Child<QWidget>(WidgetOf(*widget), row.object);
    // Stops here when the control is missing, since the casts and key events below would work on a
    // null pointer.
    ASSERT_NE(input, nullptr);
    size_t expectedCount = 1;
    if (row.action == Action::OtherItem) {
        const auto* box = static_cast<QComboBox*>(input);
        // Down on the last item changes nothing and would announce nothing. The passes box holds 1
        // and 2 and is loaded with 2, so 1 + 1 < 2 fails and Up is sent; the mode box starts at
        // index 0 of 3 and gets Down.
        QTest::keyClick(input, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
    } else {
        // With everything selected, the first key replaces the loaded text and the second extends
        // it: 5000 becomes 6, then 64. That makes two text changes. 64 kilobits is below the
        // range's minimum of 100000 bits per second, yet both changes must be announced.
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(input, QStringLiteral("64"));
        expectedCount = 2;
        EXPECT_EQ(static_cast<QLineEdit*>(input)->text(), QStringLiteral("64"));
    }
    // The expected list repeats one path, so an extra, missing or different announcement fails the
    // comparison.
    EXPECT_EQ(sink.paths, std::vector<std::string>(expectedCount, Path(RootOf(row.kind), row.tag)));
    widget->RemoveNotificationSink(&sink);
    // The announced tag is the one the control is registered under.
    EXPECT_TRUE(widget->GetControl(row.tag)) << row.tag;
}

INSTANTIATE_TEST_SUITE_P(Controls, CodecWidgetPaths, ::testing::ValuesIn(PathCases()),
                         [](const ::testing::TestParamInfo<PathCase>& info) { return info.param.name; });

// Three key presses must give three announcements, with none merged or dropped. The loaded quality
// 23 lies away from both ends of 0 to 51; at an end a press could leave the slider where it is and
// announce nothing.
TEST_F(CodecWidgetsTest, QualitySliderAnnouncesEveryStep)
{
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(KindName(kind));
        SettingsWidgetPtr widget = Loaded(kind);
        RecordingSink sink;
        widget->AddNotificationSink(&sink);
        QSlider* const slider = Child<QSlider>(WidgetOf(*widget), "qualitySlider");
        const int before = slider->value();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(slider, Qt::Key_Up);
        // Only a change is required, not a direction or an amount, so the test does not depend on
        // how the slider maps quality to its own values.
        EXPECT_NE(slider->value(), before);
        EXPECT_EQ(sink.paths, std::vector<std::string>(3, Path(RootOf(kind), IFormatCodec::TAG_QUALITY)));
        widget->RemoveNotificationSink(&sink);
    }
}

// A sink that reads the widget during the call must already see the new layout. The probe notes
// the frames' state inside the notification, because a look afterwards could not tell which came
// first.
TEST_F(CodecWidgetsTest, FramesFollowTheModeBeforeTheSinksHear)
{
    struct Case {
        Kind kind;
        const char* bitrateFrame; // the frame shown only in the constant-bitrate mode
    };
    for (const Case& row : {Case{Kind::Audio, "bitrateAudioFrame"}, Case{Kind::X264, "bitrateVideoFrame"},
                            Case{Kind::Cvbr, "bitrateVideoFrame"}}) {
        SCOPED_TRACE(KindName(row.kind));
        SettingsWidgetPtr widget = Loaded(row.kind);
        QWidget* const form = WidgetOf(*widget);
        QFrame* const frame = Child<QFrame>(form, row.bitrateFrame);
        QFrame* const quality = Child<QFrame>(form, "qualityFrame");
        // The loaded mode is constant bitrate, so this frame must start out shown; otherwise
        // finding it hidden later would prove nothing.
        ASSERT_FALSE(frame->isHidden());

        RecordingSink sink;
        std::vector<std::pair<bool, bool>> seen; // (bitrate frame shown, quality shown) at each call
        // Uses isHidden because the form itself is never shown: isVisible would be false for every
        // child, whatever the mode. The lambda captures locals by reference and is valid only
        // within this loop pass.
        sink.probe = [&](const std::string&) { seen.emplace_back(!frame->isHidden(), !quality->isHidden()); };
        widget->AddNotificationSink(&sink);
        QComboBox* const modes = Child<QComboBox>(form, "bitrateTypeBox");
        // End jumps to the last item, so the test depends on AllModes listing the variable mode
        // last.
        ASSERT_EQ(modes->itemData(modes->count() - 1).toString().toStdString(), IFormatCodec::TAG_BITRATE_MODE_VBR);
        QTest::keyClick(modes, Qt::Key_End);
        widget->RemoveNotificationSink(&sink);

        EXPECT_EQ(sink.paths, std::vector<std::string>{Path(RootOf(row.kind), IFormatCodec::TAG_BITRATE_MODE)});
        // One call, with the bitrate frame already hidden and quality shown. A widget that
        // notified first and switched its frames later would record true for the bitrate frame.
        EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{{false, true}}));
    }
}

// ---------------------------------------------------------------------------
// Loading and reading back.

TEST_F(CodecWidgetsTest, ReadBackWhatTheyWereGiven)
{
    for (Kind kind : kAllKinds) {
        SCOPED_TRACE(KindName(kind));
        SettingsWidgetPtr widget = Loaded(kind);
        EXPECT_EQ(widget->GetData(), TestData(kind));
        EXPECT_EQ(widget->GetData().Name(), RootOf(kind));
    }
}

TEST_F(CodecWidgetsTest, ShowBitratesThroughTheBitrateFormatter)
{
    SettingsWidgetPtr audio = Loaded(Kind::Audio);
    QComboBox* const choices = Child<QComboBox>(WidgetOf(*audio), "audioBitrateBox");
    ASSERT_EQ(choices->count(), 3);
    // Bitrates are bits per second, shown in kilobits.
    EXPECT_EQ(choices->itemText(0), QStringLiteral("128"));
    // 192000 bits per second is the second of three choices and reads 192.
    EXPECT_EQ(choices->currentText(), QStringLiteral("192"));

    for (Kind kind : {Kind::X264, Kind::Cvbr}) {
        SCOPED_TRACE(KindName(kind));
        SettingsWidgetPtr video = Loaded(kind);
        // 5000000 bits per second divided by 1000 gives 5000 in the edit field.
        EXPECT_EQ(Child<QLineEdit>(WidgetOf(*video), "bitrateEdit")->text(), QStringLiteral("5000"));
    }
}

// The opposite direction of the formatter check: typed kilobits must land in the data as bits per
// second.
TEST_F(CodecWidgetsTest, TypedBitrateReadsBackInBitsPerSecond)
{
    SettingsWidgetPtr widget = Loaded(Kind::X264);
    QLineEdit* const edit = Child<QLineEdit>(WidgetOf(*widget), "bitrateEdit");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, QStringLiteral("7500"));
    // Return finishes the edit as a user would before the data is read. 7500 times 1000 is
    // 7500000, which is within the video range and on its step.
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(widget->GetData()[IFormatCodec::TAG_BITRATE].GetInt64(), 7500000);
}

// ---------------------------------------------------------------------------
// The advanced part.

struct AdvancedCase {
    Kind kind;
    // Expected for both signs a host can look for: the dynamic property and the slot.
    bool hasAdvanced;
    std::vector<const char*> advancedWidgets; // hidden with the advanced part
    bool spacerFollows;                       // the rate block's spacer stands in for them
};

// The host knows just a QWidget, so the test uses only what can be reached by name: a dynamic
// property, a slot and child object names. No data is loaded, as none of this depends on it.
TEST_F(CodecWidgetsTest, AdvancedPartShownAndHiddenByName)
{
    const AdvancedCase cases[] = {
        {Kind::X264, true, {"testFrame", "encodingPassesWidget"}, true},
        {Kind::X265, true, {"testFrame"}, false},
        {Kind::Mpeg4, true, {"testFrame"}, false},
        {Kind::Cvbr, false, {}, false},
        {Kind::Audio, false, {}, false},
    };
    for (const AdvancedCase& row : cases) {
        SCOPED_TRACE(KindName(row.kind));
        SettingsWidgetPtr widget = Create(row.kind);
        QWidget* const form = WidgetOf(*widget);
        // A property that was never set reads as an invalid QVariant, which differs from
        // QVariant(false). Widgets without an advanced part must therefore leave it unset, not set
        // it to false.
        EXPECT_EQ(form->property(ISettingsWidget::HAS_ADVANCED_SETTINGS.c_str()),
                  row.hasAdvanced ? QVariant(true) : QVariant());
        // The lookup compares normalized signatures and gives -1 when there is no match, so the
        // string must be spelled without spaces.
        const bool hasSlot = form->metaObject()->indexOfSlot("showAdvancedSettings(bool)") >= 0;
        EXPECT_EQ(hasSlot, row.hasAdvanced);
        if (!hasSlot)
            continue;

        QWidget* const spacer = Child<QWidget>(form, "spacer");
        // Until the host decides, the advanced part and the spacer are both shown.
        EXPECT_FALSE(spacer->isHidden());
        // Hiding comes first because the part starts out shown; this way both calls have to change
        // something.
        for (const bool state : {false, true}) {
            SCOPED_TRACE(state ? "shown" : "hidden");
            ASSERT_TRUE(QMetaObject::invokeMethod(form, "showAdvancedSettings", Q_ARG(bool, state)));
            for (const char* name : row.advancedWidgets)
                EXPECT_EQ(Child<QWidget>(form, name)->isHidden(), !state) << name;
            // For X264 the spacer takes the opposite state: shown when the part is hidden, hidden
            // when it is shown. For X265 and Mpeg4 spacerFollows is false, so it stays shown in
            // both passes.
            EXPECT_EQ(spacer->isHidden(), row.spacerFollows && state);
        }
    }
}

// The form has no profile box, so no user action can trigger this slot, but it must exist under
// this name and announce the profile path. Invoked from the widget's own thread it runs directly,
// so the path is recorded before invokeMethod returns.
TEST_F(CodecWidgetsTest, X265AnnouncesTheProfileOnlyWhenItsSlotIsInvoked)
{
    SettingsWidgetPtr widget = Loaded(Kind::X265);
    QWidget* const form = WidgetOf(*widget);
    EXPECT_EQ(form->findChild<QComboBox*>(QStringLiteral("profileBox")), nullptr);
    RecordingSink sink;
    widget->AddNotificationSink(&sink);
    ASSERT_TRUE(QMetaObject::invokeMethod(form, "onProfileBoxCurrentIndexChanged"));
    widget->RemoveNotificationSink(&sink);
    EXPECT_EQ(sink.paths, std::vector<std::string>{Path(IPreset::KEY_FILTER_VIDEO_CODEC,
                                                        EncodingOption(IFormatCodec::TAG_PROFILE))});
}

// ---------------------------------------------------------------------------
// Language change.

TEST_F(CodecWidgetsTest, RetranslateTheirOwnAndTheRateControlTexts)
{
    struct Case {
        Kind kind;
        // Translation context in which ownText is looked up. Cvbr and Audio name the rate block's
        // context, so for them both translated checks look at the same text.
        const char* context;
        QString ownText; // a text of the widget's own form
    };
    const Case cases[] = {
        {Kind::X264, "SettingsWidgetVideoCodecX264", QStringLiteral("Encoding type")},
        {Kind::X265, "SettingsWidgetVideoCodecX265", QStringLiteral("Speed / Quality")},
        {Kind::Mpeg4, "SettingsWidgetVideoCodecMpeg4", QStringLiteral("Profile")},
        {Kind::Cvbr, "BitrateSelectionWidget", QStringLiteral("Bitrate type")},
        {Kind::Audio, "BitrateSelectionWidget", QStringLiteral("Bitrate type")},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(KindName(row.kind));
        SettingsWidgetPtr widget = Create(row.kind);
        QWidget* const form = WidgetOf(*widget);
        // Collects the text of every label, nested ones included. Being a set, it counts a text
        // once even if several labels share it.
        const auto texts = [form] {
            std::set<QString> all;
            for (const QLabel* label : form->findChildren<QLabel*>())
                all.insert(label->text());
            return all;
        };
        std::set<QString> translated;
        {
            // Lives only for this inner block. The labels are read while it exists and again after
            // it is gone, so the marked text, such as <Profile>, must appear and then give way to
            // the plain one.
            MarkingTranslator translator({row.context, "BitrateSelectionWidget"});
            translated = texts();
        }
        EXPECT_EQ(translated.count("<" + row.ownText + ">"), 1u);
        EXPECT_EQ(translated.count(QStringLiteral("<Bitrate type>")), 1u);
        EXPECT_EQ(texts().count(row.ownText), 1u);
    }
}

// ---------------------------------------------------------------------------
// Label alignment.

TEST_F(CodecWidgetsTest, AlignTheirCaptionLabels)
{
    // Multisets, so a second aligned label with the same name would show up as a difference. Cvbr
    // is the one kind that also expects its quality labels.
    const std::map<Kind, std::multiset<std::string>> expected = {
        {Kind::Audio, {"bitrateTypeLabel", "bitrateLabel"}},
        {Kind::X264, {"bitrateTypeLabel", "bitrateLabel", "profileLabel"}},
        {Kind::X265, {"bitrateTypeLabel", "bitrateLabel"}},
        {Kind::Mpeg4, {"bitrateTypeLabel", "bitrateLabel", "profileLabel"}},
        {Kind::Cvbr, {"bitrateTypeLabel", "bitrateLabel", "qualityLabel", "qualityValueLabel"}},
    };
    // Doubles as a marker: a label counts as aligned when its minimum width equals this value, so
    // it must differ from the minimum widths the forms set themselves.
    const int width = 321;
    for (const auto& [kind, labels] : expected) {
        SCOPED_TRACE(KindName(kind));
        SettingsWidgetPtr widget = Loaded(kind);
        QWidget* const form = WidgetOf(*widget);
        widget->SetLabelWidth(width);
        // Gives the labels their real widths for the new minimum; before this, width() could still
        // return an old size.
        form->adjustSize();

        std::multiset<std::string> aligned;
        int widest = 0;
        for (QLabel* label : form->findChildren<QLabel*>()) {
            if (label->minimumWidth() != width)
                continue;
            aligned.insert(label->objectName().toStdString());
            // A long text can make a label wider than the 321 minimum, so the expected maximum is
            // measured, not assumed.
            widest = std::max(widest, label->width());
        }
        EXPECT_EQ(aligned, labels);
        EXPECT_EQ(widget->GetMaxLabelWidth(), widest);
    }
}

// ---------------------------------------------------------------------------
// A failing sink.

class ThrowingSink : public Orvex::Gui::ISettingsWidgetNotificationSink
{
public:
    // Chooses between a std::exception and a plain int, so handlers for both kinds of exception
    // are exercised.
    explicit ThrowingSink(bool standard) : m_standard(standard) {}
    void OnSettingChanged(const std::string&) override
    {
        if (m_standard)
            throw std::runtime_error("sink broke");
        throw 42;
    }

private:
    bool m_standard;
};

// Qt does not support exceptions passing through its signal and event delivery, so the widget's
// slot has to stop them. The test also demands that the slider keeps its move and that the failure
// is logged.
TEST_F(CodecWidgetsTest, SinkExceptionStaysInsideTheSlot)
{
    for (const bool standard : {true, false}) {
        for (Kind kind : kAllKinds) {
            SCOPED_TRACE(KindName(kind) + (standard ? " std::exception" : " other exception"));
            SettingsWidgetPtr widget = Loaded(kind);
            ThrowingSink sink(standard);
            widget->AddNotificationSink(&sink);
            LogCapture log(50);
            QSlider* const slider = Child<QSlider>(WidgetOf(*widget), "qualitySlider");
            const int before = slider->value();
            EXPECT_NO_THROW(QTest::keyClick(slider, Qt::Key_Up));
            widget->RemoveNotificationSink(&sink);
            EXPECT_NE(slider->value(), before);
            // One key press means one announcement and so one log line. A std::exception is
            // recognized by its own message; the int 42 carries none, so the general wording is
            // looked for.
            EXPECT_EQ(log.CountContaining(standard ? "sink broke" : "A notification sink of widget"), 1) << log.Dump();
        }
    }
}

} // namespace
