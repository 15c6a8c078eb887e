// The DVD container widget: TV standard and aspect ratio rewriting the video
// stream, the audio stream kept as it comes, the embedded bitrate block.
#include "Exception.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "Property.h"
#include "MarkingTranslator.h"
#include "WidgetLeakCheck.h"
#include "PropertyConstraint.h"
#include "conf/Constraints.h"
#include "formats/SettingsWidgetFormatDvd.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::SettingsWidgetFormatDvd;
using Orvex::Gui::SettingsWidgetFormatPtr;
namespace Proc = Orvex::Proc;

// Strings in one file are initialised from top to bottom, so each piece must stand above the paths
// built from it.
const std::string S = Property::SEPARATOR;
// Stream "0" carries the video settings and stream "1" the audio settings in all the paths below.
const std::string VIDEO = IPreset::KEY_STREAMS + S + "0";
const std::string RESIZE = VIDEO + S + Proc::IFilterResize::CLASS_ID + S + Proc::IResize::CLASS_ID;
const std::string RESAMPLE =
    IPreset::KEY_STREAMS + S + "1" + S + Proc::IFilterResample::CLASS_ID + S + Proc::IResample::CLASS_ID;
// The same path serves as constraint key, as control tag and as place in the tree. With the format
// key and a separator in front it is also the path a sink receives.
const std::string BITRATE_MODE = VIDEO + S + IPreset::KEY_FILTER_VIDEO_CODEC + S + IFormatCodec::TAG_BITRATE_MODE;
const std::string BITRATE = VIDEO + S + IPreset::KEY_FILTER_VIDEO_CODEC + S + IFormatCodec::TAG_BITRATE;
const std::string FRAME_SIZE_MODE = RESIZE + S + Proc::IResize::FRAME_SIZE_MODE;
const std::string WIDTH = RESIZE + S + IFormatCodecVideo::TAG_WIDTH;
const std::string HEIGHT = RESIZE + S + IFormatCodecVideo::TAG_HEIGHT;
// These two hold the shape of a pixel, not of the frame. The frame aspect follows from them
// together with width and height.
const std::string ASPECT_X = RESIZE + S + IFormatCodecVideo::TAG_ASPECTX;
const std::string ASPECT_Y = RESIZE + S + IFormatCodecVideo::TAG_ASPECTY;
const std::string FPS = VIDEO + S + Proc::IFilterFrameRate::CLASS_ID + S + IFormatCodecVideo::TAG_FPS;
const std::string SAMPLE_RATE = RESAMPLE + S + IFormatCodecAudio::TAG_SAMPLE_RATE;
const std::string LAYOUT = RESAMPLE + S + IFormatCodecAudio::TAG_LAYOUT;

// The order of the entries matters to the tests. PAL comes first and NTSC last, so the Home and
// End keys pick them, and End in the disc type box picks DVD-9.
Orvex::Conf::ConstraintMap DvdConstraints()
{
    Orvex::Conf::ConstraintMap map;
    map[IFormatFile::TAG_DVD_STANDARD] = Orvex::Conf::ValueListConstraint::Create({{"PAL", Property("", IFormatFile::DVD_STANDARD_PAL)},
                                                        {"NTSC", Property("", IFormatFile::DVD_STANDARD_NTSC)}});
    map[IFormatFile::TAG_DISK_SIZE] =
        Orvex::Conf::ValueListConstraint::Create({{"DVD-5", Property("", int64_t(4700))}, {"DVD-9", Property("", int64_t(8500))}});
    map[BITRATE_MODE] = Orvex::Conf::ValueListConstraint::Create({{"CBR", Property("", IFormatCodec::TAG_BITRATE_MODE_CBR)}});
    return map;
}

// Walks down the path and creates the nodes that are missing. Nodes already there are entered and
// not set again, so several writes below one stream add up.
void Write(Property& tree, const std::string& path, const Property& value)
{
    Property* node = &tree;
    std::string rest = path;
    // Each round cuts one name off the front. For a path of the names a, b and c it enters a, then
    // b, and stops with c left in rest. A path without a separator skips the loop and is set
    // directly on the root.
    for (std::string::size_type cut; (cut = rest.find(S)) != std::string::npos; rest = rest.substr(cut + S.size())) {
        const std::string name = rest.substr(0, cut);
        node = node->ChildExists(name) ? &(*node)[name] : &node->SetChild(name);
    }
    node->SetChild(rest, value);
}

// The last two arguments are the pixel aspect. The frame rate is 25/1 whatever the standard, so a
// test that needs another rate must write it afterwards.
Property DvdPreset(const std::string& standard, int64_t width, int64_t height, int64_t aspectX, int64_t aspectY)
{
    Property preset("preset");
    preset.SetChild(IFormatFile::TAG_CONTAINER, IFormatFile::FORMAT_DVD);
    preset.SetChild(IFormatFile::TAG_DVD_STANDARD, standard);
    preset.SetChild(IFormatFile::TAG_DISK_SIZE, int64_t(4700));
    Write(preset, BITRATE_MODE, Property("", IFormatCodec::TAG_BITRATE_MODE_CBR));
    Write(preset, BITRATE, Property("", int64_t(6000000)));
    Write(preset, FRAME_SIZE_MODE, Property("", Proc::IResize::FRAME_SIZE_CUSTOM));
    Write(preset, WIDTH, Property("", width));
    Write(preset, HEIGHT, Property("", height));
    Write(preset, ASPECT_X, Property("", aspectX));
    Write(preset, ASPECT_Y, Property("", aspectY));
    Write(preset, FPS, Property("", Property::RatioValue(25, 1)));
    // A definite rate and layout, so that a test can see the widget put its own values in their
    // place.
    Write(preset, SAMPLE_RATE, Property("", int64_t(44100)));
    Write(preset, LAYOUT, Property("", std::string("stereo")));
    return preset;
}

// Keeps the paths in order and with repeats. Has answers whether a path came at all, while
// comparing the list itself also catches extra notifications.
struct RecordingSink : Orvex::Gui::ISettingsWidgetNotificationSink {
    void OnSettingChanged(const std::string& fullPath) override { paths.push_back(fullPath); }
    bool Has(const std::string& path) const { return std::find(paths.begin(), paths.end(), path) != paths.end(); }
    std::vector<std::string> paths;
};

// Holds one DVD widget for each test. The form and the boxes are borrowed pointers into it and are
// valid only as long as m_widget lives.
class FormatDvd : public WidgetTest
{
protected:
    void SetUp() override
    {
        m_widget.reset(new SettingsWidgetFormatDvd("core"));
        m_form = static_cast<QWidget*>(m_widget->GetWidgetPtr());
        m_standardBox = m_form->findChild<QComboBox*>(QStringLiteral("tvStandardBox"));
        m_aspectBox = m_form->findChild<QComboBox*>(QStringLiteral("aspectRatioBox"));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use both
        // boxes without checking them again.
        ASSERT_NE(m_standardBox, nullptr);
        ASSERT_NE(m_aspectBox, nullptr);
        // A child of a hidden window never counts as visible. Only with the form shown does a
        // visibility check say something about the child itself.
        m_form->show();
    }
    // m_sink is declared after m_widget and is destroyed before it, so it has to be taken off
    // here. This also runs for tests that never called Listen.
    void TearDown() override { m_widget->RemoveNotificationSink(&m_sink); }

    // The dialog's order: reset, constraints, data.
    void Load(const Property& preset)
    {
        // The reset empties the boxes, the constraints fill them, and only then can the data
        // select an entry. With the data first there would be no entries to choose from.
        m_widget->ResetControls();
        m_widget->SetConstraints(DvdConstraints());
        m_widget->SetData(preset);
    }

    // Call it after Load, so that the list holds only what the test itself sets off.
    void Listen()
    {
        m_sink.paths.clear();
        m_widget->AddNotificationSink(&m_sink);
    }

    SettingsWidgetFormatPtr m_widget;
    QWidget* m_form = nullptr;
    QComboBox* m_standardBox = nullptr;
    QComboBox* m_aspectBox = nullptr;
    RecordingSink m_sink;
};

TEST_F(FormatDvd, FormHoldsTheEmbeddedBitrateBlockAndHidesTheDiscType)
{
    EXPECT_EQ(m_widget->GetStreamCount(), 2u);
    EXPECT_EQ(m_form->objectName(), QStringLiteral("SettingsWidgetFormatDvd"));
    auto* discType = m_form->findChild<QFrame*>(QStringLiteral("dvdTypeFrame"));
    ASSERT_NE(discType, nullptr);
    // The form is shown by now, so this means that the frame itself is hidden.
    EXPECT_FALSE(discType->isVisible());
    QWidget* bitrate = m_form->findChild<QWidget*>(QStringLiteral("BitrateSelectionWidget"));
    ASSERT_NE(bitrate, nullptr);
    EXPECT_EQ(bitrate->parentWidget()->objectName(), QStringLiteral("base"));
    EXPECT_GT(m_widget->GetMaxLabelWidth(), 0);

    ASSERT_EQ(m_aspectBox->count(), 2);
    EXPECT_EQ(m_aspectBox->itemText(0), QStringLiteral("16:9 HDTV"));
    EXPECT_EQ(m_aspectBox->itemText(1), QStringLiteral("4:3 Standard TV"));
    // The bitrate controls are reached through the DVD widget by their full path in the tree,
    // although they sit in the embedded block.
    EXPECT_NE(m_widget->GetControl(BITRATE_MODE), nullptr);
    EXPECT_NE(m_widget->GetControl(BITRATE), nullptr);
    EXPECT_NE(m_widget->GetControl(IFormatFile::TAG_DVD_STANDARD), nullptr);
    EXPECT_NE(m_widget->GetControl(IFormatFile::TAG_DISK_SIZE), nullptr);
    // The aspect choice is the widget's own, outside the tree.
    EXPECT_EQ(m_widget->GetControl(SettingsWidgetFormatDvd::ASPECT_TAG), nullptr);
}

// The aspect fields are the pixel aspect that goes into the preset, and shown is the entry the box
// must then display.
struct AspectRow {
    const char* name;
    int64_t width, height, aspectX, aspectY;
    const char* shown;
    // Lets the test library print the row by name in its messages instead of dumping its bytes.
    friend void PrintTo(const AspectRow& row, std::ostream* os) { *os << row.name; }
};

class DvdAspectDetection : public FormatDvd, public testing::WithParamInterface<AspectRow> {};

TEST_P(DvdAspectDetection, ShowsTheFrameAspectOfTheVideoStream)
{
    const AspectRow& row = GetParam();
    // A height of 576 is loaded as PAL and any other height as NTSC, so the 640x480 row runs as
    // NTSC.
    const std::string standard = row.height == 576 ? IFormatFile::DVD_STANDARD_PAL : IFormatFile::DVD_STANDARD_NTSC;
    Load(DvdPreset(standard, row.width, row.height, row.aspectX, row.aspectY));
    EXPECT_EQ(m_aspectBox->currentText(), QString::fromLatin1(row.shown));
}

// The frame aspect is width times aspectX to height times aspectY. For the first row that is
// 720*16 to 576*15, or 11520 to 8640, which reduces to 4:3. With 64:45 it is 46080 to 25920, or
// 16:9. The 576x576 row gives 1:1, which matches neither entry and shows as 16:9.
INSTANTIATE_TEST_SUITE_P(
    FrameAspects, DvdAspectDetection,
    testing::Values(AspectRow{"pal_standard_tv", 720, 576, 16, 15, "4:3 Standard TV"},
                    AspectRow{"pal_widescreen", 720, 576, 64, 45, "16:9 HDTV"},
                    AspectRow{"ntsc_standard_tv", 720, 480, 8, 9, "4:3 Standard TV"},
                    AspectRow{"ntsc_widescreen", 720, 480, 32, 27, "16:9 HDTV"},
                    AspectRow{"square_is_neither_so_widescreen", 576, 576, 1, 1, "16:9 HDTV"},
                    AspectRow{"multiple_of_four_three_reduces", 640, 480, 1, 1, "4:3 Standard TV"}),
    [](const testing::TestParamInfo<AspectRow>& info) { return std::string(info.param.name); });

// The height and frame rate are those expected after the switch, not those loaded.
struct StandardRow {
    const char* name;
    std::string from;
    std::string to;
    int64_t height;
    Property::RatioValue frameRate;
    friend void PrintTo(const StandardRow& row, std::ostream* os) { *os << row.name; }
};

class DvdStandardChoice : public FormatDvd, public testing::WithParamInterface<StandardRow> {};

TEST_P(DvdStandardChoice, RewritesFrameSizeFrameRateAndPixelAspect)
{
    const StandardRow& row = GetParam();
    // Start from an odd size to see every value rewritten.
    Property preset = DvdPreset(row.from, 640, 480, 1, 1);
    // Starts from the original size mode, so the change to the custom mode can be seen too.
    Write(preset, FRAME_SIZE_MODE, Property("", Proc::IResize::FRAME_SIZE_ORIGINAL));
    Load(preset);
    // 640x480 with square pixels is 4:3. This is the choice the new pixel aspect has to preserve.
    ASSERT_EQ(m_aspectBox->currentText(), QStringLiteral("4:3 Standard TV"));
    Listen();

    // The user picks the other standard.
    QTest::keyClick(m_standardBox, row.to == IFormatFile::DVD_STANDARD_PAL ? Qt::Key_Home : Qt::Key_End);

    const Property data = m_widget->GetData();
    EXPECT_EQ(data[IFormatFile::TAG_DVD_STANDARD].GetString(), row.to);
    EXPECT_EQ(data.ChildByPath(FRAME_SIZE_MODE).GetString(), Proc::IResize::FRAME_SIZE_CUSTOM);
    EXPECT_EQ(data.ChildByPath(WIDTH).GetInt64(), 720);
    EXPECT_EQ(data.ChildByPath(HEIGHT).GetInt64(), row.height);
    // The type is checked as well as the value: the rate must stay an exact ratio such as
    // 30000/1001 and not become a rounded number.
    EXPECT_EQ(data.ChildByPath(FPS).Type(), Orvex::PropertyTypes::Ratio);
    EXPECT_EQ(data.ChildByPath(FPS).GetRatio(), row.frameRate);
    // The pixel aspect follows the new height, still showing 4:3.
    uint32_t frameX = 0, frameY = 0;
    // Converts the stored pixel aspect back to a frame aspect, so one check fits both rows. At
    // 720x576 a 4:3 frame needs 16:15 pixels, and at 720x480 it needs 8:9.
    IFormatCodecVideo::PixelToFrameAspect(720, uint32_t(row.height), uint32_t(data.ChildByPath(ASPECT_X).GetInt64()),
                                          uint32_t(data.ChildByPath(ASPECT_Y).GetInt64()), frameX, frameY);
    EXPECT_EQ(std::make_pair(frameX, frameY), std::make_pair(4u, 3u));

    // Two paths are expected: the one of the standard itself, and the bare root.
    const std::string root = IPreset::KEY_FORMAT + S;
    EXPECT_TRUE(m_sink.Has(root + IFormatFile::TAG_DVD_STANDARD));
    EXPECT_TRUE(m_sink.Has(root));
}

INSTANTIATE_TEST_SUITE_P(
    Standards, DvdStandardChoice,
    testing::Values(StandardRow{"ntsc_to_pal", IFormatFile::DVD_STANDARD_NTSC, IFormatFile::DVD_STANDARD_PAL, 576,
                                Property::RatioValue(25, 1)},
                    StandardRow{"pal_to_ntsc", IFormatFile::DVD_STANDARD_PAL, IFormatFile::DVD_STANDARD_NTSC, 480,
                                Property::RatioValue(30000, 1001)}),
    [](const testing::TestParamInfo<StandardRow>& info) { return std::string(info.param.name); });

// Moves a 4:3 PAL frame to 16:9. The size stays at 720x576, so the pixel aspect has to go from
// 16:15 to 64:45.
TEST_F(FormatDvd, ChoosingTheAspectRewritesThePixelAspect)
{
    Load(DvdPreset(IFormatFile::DVD_STANDARD_PAL, 720, 576, 16, 15));
    ASSERT_EQ(m_aspectBox->currentText(), QStringLiteral("4:3 Standard TV"));
    Listen();

    QTest::keyClick(m_aspectBox, Qt::Key_Home); // 16:9

    const Property data = m_widget->GetData();
    uint32_t expectedX = 0, expectedY = 0;
    IFormatCodecVideo::FrameToPixelAspect(720, 576, 16, 9, expectedX, expectedY);
    EXPECT_EQ(data.ChildByPath(ASPECT_X).GetInt64(), int64_t(expectedX));
    EXPECT_EQ(data.ChildByPath(ASPECT_Y).GetInt64(), int64_t(expectedY));
    // Compares the whole list: exactly one notification, with the bare root as its path, because
    // the aspect choice has no path in the tree.
    EXPECT_EQ(m_sink.paths, std::vector<std::string>{IPreset::KEY_FORMAT + S});
    EXPECT_FALSE(data.ChildExists(SettingsWidgetFormatDvd::ASPECT_TAG));
}

// The aspect entries are the widget's own texts: they follow a language
// change with the choice and the pixel aspect as they were, and no sink hears
// of it.
TEST_F(FormatDvd, TheAspectEntriesFollowALanguageChangeKeepingTheChoice)
{
    Load(DvdPreset(IFormatFile::DVD_STANDARD_PAL, 720, 576, 16, 15));
    ASSERT_EQ(m_aspectBox->currentText(), QStringLiteral("4:3 Standard TV"));
    const Property before = m_widget->GetData();
    Listen();
    {
        // Lives only in this block. Once it is gone the entries must show the source texts again,
        // which the checks after the block confirm.
        MarkingTranslator translator({"Orvex::Gui::SettingsWidgetFormatDvd"});
        EXPECT_EQ(m_aspectBox->itemText(0), QStringLiteral("<16:9 HDTV>"));
        EXPECT_EQ(m_aspectBox->currentText(), QStringLiteral("<4:3 Standard TV>"));
        EXPECT_EQ(m_widget->GetData(), before);
    }
    EXPECT_EQ(m_aspectBox->currentText(), QStringLiteral("4:3 Standard TV"));
    EXPECT_EQ(m_widget->GetData(), before);
    // Replacing the texts of the entries must not pass for a choice made by the user.
    EXPECT_EQ(m_sink.paths, std::vector<std::string>());
}

// The preset holds 44100 and stereo, but the widget gives back -1 and the unknown layout. The
// video bitrate passes through unchanged.
TEST_F(FormatDvd, AudioStreamKeepsTheInputsRateAndLayout)
{
    Load(DvdPreset(IFormatFile::DVD_STANDARD_PAL, 720, 576, 16, 15));
    const Property data = m_widget->GetData();
    EXPECT_EQ(data.ChildByPath(SAMPLE_RATE), Property("", int64_t(-1)));
    // The comparison above passes with an empty name on the right, so the name is checked
    // separately.
    EXPECT_EQ(data.ChildByPath(SAMPLE_RATE).Name(), IFormatCodecAudio::TAG_SAMPLE_RATE);
    EXPECT_EQ(data.ChildByPath(LAYOUT), Property("", IFormatCodecAudio::TAG_CH_LAYOUT_UNKNOWN));
    EXPECT_EQ(data.ChildByPath(BITRATE).GetInt64(), 6000000);
}

TEST_F(FormatDvd, AudioSettingsAreNotAddedWhereThereWereNone)
{
    Property preset = DvdPreset(IFormatFile::DVD_STANDARD_PAL, 720, 576, 16, 15);
    // Removes the whole audio stream. Writing the rate or layout regardless would bring the branch
    // back.
    preset[IPreset::KEY_STREAMS].RemoveChild("1");
    Load(preset);
    EXPECT_FALSE(m_widget->GetData().ChildExistsByPath(SAMPLE_RATE));
    EXPECT_FALSE(m_widget->GetData().ChildExistsByPath(LAYOUT));
}

TEST_F(FormatDvd, MissingFrameSizeReachesTheCallerAsAPlatformException)
{
    Property preset = DvdPreset(IFormatFile::DVD_STANDARD_PAL, 720, 576, 16, 15);
    // Takes away just one of the four frame size values, which is enough to make the load fail.
    preset.ChildByPath(RESIZE).RemoveChild(IFormatCodecVideo::TAG_ASPECTY);
    // The steps of Load are written out, so that only SetData stands inside the check for the
    // exception.
    m_widget->ResetControls();
    m_widget->SetConstraints(DvdConstraints());
    EXPECT_THROW(m_widget->SetData(preset), Orvex::Core::ChildNameIsNotFound);
    // What the preset dialog catches while loading a preset.
    EXPECT_THROW(m_widget->SetData(preset), Orvex::Exception);
}

// Clearing a combo box changes its current index. The widget must not take that for a new standard
// and announce it.
TEST_F(FormatDvd, ResetDoesNotRewriteTheStandard)
{
    Load(DvdPreset(IFormatFile::DVD_STANDARD_PAL, 720, 576, 16, 15));
    Listen();
    m_widget->ResetControls();
    EXPECT_FALSE(m_sink.Has(IPreset::KEY_FORMAT + S + IFormatFile::TAG_DVD_STANDARD));
    // Proves that the reset really emptied the box, without which the missing notification would
    // mean little.
    EXPECT_EQ(m_standardBox->count(), 0);
}

TEST_F(FormatDvd, DiscTypeAndBitrateAnnounceTheirPaths)
{
    Load(DvdPreset(IFormatFile::DVD_STANDARD_PAL, 720, 576, 16, 15));
    Listen();
    QTest::keyClick(m_form->findChild<QComboBox*>(QStringLiteral("dvdTypeBox")), Qt::Key_End);
    auto* bitrateEdit = m_form->findChild<QLineEdit*>(QStringLiteral("bitrateEdit"));
    ASSERT_NE(bitrateEdit, nullptr);
    // Empties the loaded bitrate first, since the typed digits would otherwise be added to it.
    bitrateEdit->clear();
    // The field works in thousands: 5000 typed here is stored as 5000000. Keys arrive one by one,
    // so the shorter numbers 5, 50 and 500 pass through on the way.
    QTest::keyClicks(bitrateEdit, "5000");

    const std::string root = IPreset::KEY_FORMAT + S;
    EXPECT_TRUE(m_sink.Has(root + IFormatFile::TAG_DISK_SIZE));
    EXPECT_TRUE(m_sink.Has(root + BITRATE));
    const Property data = m_widget->GetData();
    EXPECT_EQ(data[IFormatFile::TAG_DISK_SIZE].GetInt64(), 8500);
    EXPECT_EQ(data.ChildByPath(BITRATE).GetInt64(), 5000000);
}

} // namespace
