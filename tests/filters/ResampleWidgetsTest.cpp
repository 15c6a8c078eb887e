// The frame-rate and audio resample widgets: list rewrites, what a user's
// choice writes into the data, and the paths the sinks hear.
#include "FilterTestSupport.h"
#include "WidgetLeakCheck.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "UIValueFormatter.h"
#include "filters/SettingsWidgetAudioResample.h"
#include "filters/SettingsWidgetVideoResample.h"

#include <QLabel>
#include <memory>

using namespace FilterTests;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::LayoutRecord;
using Orvex::Gui::ISettingsWidget;
using Orvex::Proc::IFilterFrameRate;
using Orvex::Proc::IFilterResample;
using Orvex::Proc::IResample;
using Orvex::Proc::SettingsFilterFrameRate;

namespace {

const std::string kDomain = "tests.filters";
// The widget shows this rate as "Same as input" whatever label the constraint gives it. It is an
// ordinary ratio in the data and is sorted by its value like the rest.
const Property::RatioValue kMarker = SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE;

// The path as a sink hears it, starting at the filter's own id. Constraint keys and reads from the
// data start one level lower and use the bare tag.
std::string FpsPath()
{
    return IFilterFrameRate::CLASS_ID + Property::SEPARATOR + IFormatCodecVideo::TAG_FPS;
}

// A path below the filter's root, used both as the constraint key and with ChildByPath. A sink
// hears the same path with IFilterResample::CLASS_ID in front.
std::string SampleRateTag()
{
    return IResample::CLASS_ID + Property::SEPARATOR + IFormatCodecAudio::TAG_SAMPLE_RATE;
}

std::string LayoutTag()
{
    return IResample::CLASS_ID + Property::SEPARATOR + IFormatCodecAudio::TAG_LAYOUT;
}

// A widget held by its reference count and shown, so that popups can open.
template <class Widget>
boost::intrusive_ptr<ISettingsWidget> Show(Widget* widget)
{
    // The raw pointer from new goes straight into the counted pointer, which owns the widget from
    // here on, so a test must not delete it.
    boost::intrusive_ptr<ISettingsWidget> held(widget);
    widget->show();
    return held;
}

QWidget* AsWidget(const boost::intrusive_ptr<ISettingsWidget>& widget)
{
    // The cast is unchecked: it holds only while GetWidgetPtr returns the address of a QWidget.
    return static_cast<QWidget*>(widget->GetWidgetPtr());
}

QComboBox* Box(const boost::intrusive_ptr<ISettingsWidget>& widget, const char* name)
{
    auto* box = AsWidget(widget)->findChild<QComboBox*>(QString::fromLatin1(name));
    // An ASSERT cannot be used in a function that returns a value, so a wrong object name is
    // recorded as a failure and null is handed back.
    EXPECT_NE(box, nullptr) << name;
    return box;
}

// The rate sits directly under the filter's root, unlike the audio values, which are one level
// deeper.
Property FrameRateData(const Property::RatioValue& fps)
{
    Property data(IFilterFrameRate::CLASS_ID);
    data.SetChild(IFormatCodecVideo::TAG_FPS, Property(std::string(), fps));
    return data;
}

// Both values go under an IResample child, which is the nesting that SampleRateTag and LayoutTag
// spell out as paths.
Property ResampleData(int64_t sampleRate, const std::string& layout)
{
    Property data(IFilterResample::CLASS_ID);
    Property& resample = data.SetChild(IResample::CLASS_ID);
    resample.SetChild(IFormatCodecAudio::TAG_SAMPLE_RATE, sampleRate);
    resample.SetChild(IFormatCodecAudio::TAG_LAYOUT, layout);
    return data;
}

// The tag strings of two real layouts besides layout 0.
std::pair<std::string, std::string> TwoLayoutTags()
{
    std::vector<std::string> tags;
    for (const LayoutRecord& record : LayoutRecord::All())
        if (record.layout != 0)
            tags.push_back(record.tag);
    // With fewer than two tags this only records the reason. The at() calls below then throw,
    // which ends the test instead of reading past the vector.
    EXPECT_GE(tags.size(), 2u) << "the layout table needs two layouts besides layout 0";
    return {tags.at(0), tags.at(1)};
}

} // namespace

class VideoResampleWidget : public WidgetTest
{};
class AudioResampleWidget : public WidgetTest
{};
class ResampleWidgets : public WidgetTest
{};

// One list rewrite. The offered entries come in an order that differs from the expected one, and
// expectedTexts and expectedValues are parallel: index i of both describes entry i of the box.
struct FrameRateRow {
    const char* name;
    std::vector<std::pair<std::string, Property>> offered;
    QStringList expectedTexts;
    std::vector<Property::RatioValue> expectedValues;
};

// Googletest finds this overload by argument type and prints the row's name in failure messages
// instead of the bytes of the struct.
void PrintTo(const FrameRateRow& row, std::ostream* os)
{
    *os << row.name;
}

class FrameRateList : public WidgetTest, public ::testing::WithParamInterface<FrameRateRow>
{};

// Texts alone would not show that a label moved together with its value, so each entry is also
// chosen and the rate read back from the data.
TEST_P(FrameRateList, IsSortedExactlyWithTheMarkerLabelled)
{
    const FrameRateRow& row = GetParam();
    auto widget = Show(new Orvex::Gui::SettingsWidgetVideoResample(kDomain));
    widget->SetConstraints({{IFormatCodecVideo::TAG_FPS, List(row.offered)}});

    QComboBox* box = Box(widget, "frameRateBox");
    EXPECT_EQ(Texts(box), row.expectedTexts);
    // This has to be an ASSERT because the loop indexes expectedValues by the box's own count.
    ASSERT_EQ(box->count(), static_cast<int>(row.expectedValues.size()));
    for (int i = 0; i < box->count(); ++i) {
        // The entry is chosen by its text, so the texts within one row must differ from each
        // other.
        Choose(box, box->itemText(i));
        EXPECT_EQ(widget->GetData()[IFormatCodecVideo::TAG_FPS].GetRatio(), row.expectedValues[i])
            << "entry " << i << " " << box->itemText(i).toStdString();
    }
}

namespace {
// Two rates whose doubles are equal: only an exact comparison orders them.
const Property::RatioValue kJustAboveOne((int64_t(1) << 53) + 1, int64_t(1) << 53);
// This is 1 + 2^-54 and the constant above is 1 + 2^-53. As doubles both numerators round to their
// denominators, so both ratios become 1.0. Cross-multiplying in 64 bits is no way out either,
// since the products are near 2^107.
const Property::RatioValue kNearerToOne((int64_t(1) << 54) + 1, int64_t(1) << 54);
} // namespace

// In the last row the larger ratio is offered first, so a stable sort on doubles would leave it
// first and fail. In the second row 24000/1001 is about 23.976 and must land before 24. The row
// names become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, FrameRateList,
    ::testing::Values(
        FrameRateRow{"marker_labelled_same_as_input_at_its_value",
                     {{"fps.30", Rate(30, 1)}, {"fps.25", Rate(25, 1)}, {"fps.original", Property("", kMarker)}},
                     {"Same as input", "fps.25", "fps.30"},
                     {kMarker, {25, 1}, {30, 1}}},
        FrameRateRow{"without_marker_only_sorted_labels_kept",
                     {{"60 fps", Rate(60, 1)}, {"23.976", Rate(24000, 1001)}, {"24", Rate(24, 1)}},
                     {"23.976", "24", "60 fps"},
                     {{24000, 1001}, {24, 1}, {60, 1}}},
        FrameRateRow{"rationals_equal_as_doubles_still_ordered",
                     {{"above", Property("", kJustAboveOne)}, {"nearer", Property("", kNearerToOne)}},
                     {"nearer", "above"},
                     {kNearerToOne, kJustAboveOne}}),
    [](const ::testing::TestParamInfo<FrameRateRow>& info) { return std::string(info.param.name); });

// Guards the premise of the last row above: if the constants were changed so that their doubles
// differ, that row would still pass but no longer prove an exact comparison.
TEST(FrameRateRows, EqualDoublesRowIsMeaningful)
{
    EXPECT_EQ(boost::rational_cast<double>(kJustAboveOne), boost::rational_cast<double>(kNearerToOne));
    EXPECT_LT(kNearerToOne, kJustAboveOne);
}

TEST_F(VideoResampleWidget, ChoosingARateNotifiesItsFullPathOnceAndShowsInTheData)
{
    auto widget = Show(new Orvex::Gui::SettingsWidgetVideoResample(kDomain));
    widget->SetConstraints(
        {{IFormatCodecVideo::TAG_FPS,
          List({{"fps.25", Rate(25, 1)}, {"fps.same", Property("", kMarker)}, {"fps.30", Rate(30, 1)}})}});
    // Starting on the marker makes the later choice of 30 a real change of the selection.
    widget->SetData(FrameRateData(kMarker));
    QComboBox* box = Box(widget, "frameRateBox");
    EXPECT_EQ(box->currentText(), "Same as input");

    RecordingSink sink;
    // The sink is added after the data is loaded, so only the user's choice can reach it. It is
    // removed again below because it is a local that is destroyed before the widget.
    widget->AddNotificationSink(&sink);
    Choose(box, "fps.30");
    widget->RemoveNotificationSink(&sink);

    // Comparing the whole vector rules out a second notification as well as a wrong path.
    EXPECT_EQ(sink.paths, std::vector<std::string>{FpsPath()});
    const Property data = widget->GetData();
    EXPECT_EQ(data.Name(), IFilterFrameRate::CLASS_ID);
    EXPECT_EQ(data[IFormatCodecVideo::TAG_FPS].GetRatio(), Property::RatioValue(30, 1));
}

TEST_F(AudioResampleWidget, SampleRatesAscendWithSameAsInputFirst)
{
    auto widget = Show(new Orvex::Gui::SettingsWidgetAudioResample(kDomain));
    // The labels given here are not expected in the box: the widget replaces them with "Same as
    // input" for -1 and with formatted text for the others.
    widget->SetConstraints(
        {{SampleRateTag(),
          List({{"rate.48000", Integer(48000)}, {"rate.auto", Integer(-1)}, {"rate.22050", Integer(22050)}})}});
    widget->SetData(ResampleData(48000, LayoutRecord::Find(0).tag));

    // The expected texts come from a formatter of the application, so the test does not depend on
    // how a rate is spelled. The unique_ptr takes over the object that the factory returns.
    std::unique_ptr<Orvex::Gui::UIValueFormatter> formatter(Orvex::Gui::CreateSampleRateUIValueFormatter());
    ASSERT_NE(formatter, nullptr);
    QComboBox* box = Box(widget, "sampleRateBox");
    EXPECT_EQ(Texts(box), QStringList({"Same as input", formatter->FormatValue(Integer(22050)),
                                       formatter->FormatValue(Integer(48000))}));
    // 48000 was offered first, but in the ascending order -1, 22050, 48000 it ends up at index 2,
    // and the selection must follow the value.
    EXPECT_EQ(box->currentIndex(), 2);

    Choose(box, "Same as input");
    EXPECT_EQ(widget->GetData().ChildByPath(SampleRateTag()), Integer(-1));
    Choose(box, formatter->FormatValue(Integer(22050)));
    EXPECT_EQ(widget->GetData().ChildByPath(SampleRateTag()), Integer(22050));
}

TEST_F(AudioResampleWidget, LayoutZeroShowsSameAsInputInPlaceOthersKeepLabelsAndOrder)
{
    const auto [first, second] = TwoLayoutTags();
    const std::string unknown = LayoutRecord::Find(0).tag;
    auto widget = Show(new Orvex::Gui::SettingsWidgetAudioResample(kDomain));
    // The second layout is offered before the first, so any sorting would show in the texts. The
    // integer entry is no layout tag and must stay in the list with its own label.
    widget->SetConstraints({{LayoutTag(), List({{"layout.b", Text(second)},
                                                {"layout.unknown", Text(unknown)},
                                                {"layout.a", Text(first)},
                                                {"not.a.layout", Integer(2)}})}});
    widget->SetData(ResampleData(44100, first));

    QComboBox* box = Box(widget, "channelsBox");
    EXPECT_EQ(Texts(box), QStringList({"layout.b", "Same as input", "layout.a", "not.a.layout"}));
    EXPECT_EQ(box->currentText(), "layout.a");

    Choose(box, "Same as input");
    EXPECT_EQ(widget->GetData().ChildByPath(LayoutTag()), Text(unknown));
    Choose(box, "layout.b");
    EXPECT_EQ(widget->GetData().ChildByPath(LayoutTag()), Text(second));
}

// One choice in one box. The entry index must not be the entry that is already selected, or the
// choice would change nothing. Both lists are loaded with entry 0 selected, so the rows use 1.
struct AudioNotificationRow {
    const char* name;
    const char* box;
    int entry;
    std::string expectedPath;
};

void PrintTo(const AudioNotificationRow& row, std::ostream* os)
{
    *os << row.name;
}

class AudioResampleNotification : public WidgetTest, public ::testing::WithParamInterface<AudioNotificationRow>
{};

TEST_P(AudioResampleNotification, ChoiceAnnouncesTheFullPathOnce)
{
    const AudioNotificationRow& row = GetParam();
    const auto [first, second] = TwoLayoutTags();
    auto widget = Show(new Orvex::Gui::SettingsWidgetAudioResample(kDomain));
    // The sample-rate labels can be empty because the widget builds its own texts for them. The
    // layout labels are needed, since the box shows them as they are.
    widget->SetConstraints({{SampleRateTag(), List({{"", Integer(44100)}, {"", Integer(48000)}})},
                            {LayoutTag(), List({{"layout.a", Text(first)}, {"layout.b", Text(second)}})}});
    widget->SetData(ResampleData(44100, first));

    RecordingSink sink;
    widget->AddNotificationSink(&sink);
    QComboBox* box = Box(widget, row.box);
    // The text is read from the box, so the row needs only an index and not the formatted rate.
    Choose(box, box->itemText(row.entry));
    widget->RemoveNotificationSink(&sink);
    EXPECT_EQ(sink.paths, std::vector<std::string>{row.expectedPath});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AudioResampleNotification,
    ::testing::Values(AudioNotificationRow{"sample_rate", "sampleRateBox", 1,
                                           IFilterResample::CLASS_ID + Property::SEPARATOR + IResample::CLASS_ID
                                               + Property::SEPARATOR + IFormatCodecAudio::TAG_SAMPLE_RATE},
                      AudioNotificationRow{"channels", "channelsBox", 1,
                                           IFilterResample::CLASS_ID + Property::SEPARATOR + IResample::CLASS_ID
                                               + Property::SEPARATOR + IFormatCodecAudio::TAG_LAYOUT}),
    [](const ::testing::TestParamInfo<AudioNotificationRow>& info) { return std::string(info.param.name); });

TEST_F(ResampleWidgets, CaptionLabelsTakePartInAlignment)
{
    auto video = Show(new Orvex::Gui::SettingsWidgetVideoResample(kDomain));
    auto audio = Show(new Orvex::Gui::SettingsWidgetAudioResample(kDomain));
    // The two widths differ, so each result can be traced to the call on its own widget. The audio
    // widget has to pass its width on to both of its captions.
    video->SetLabelWidth(211);
    audio->SetLabelWidth(212);
    EXPECT_EQ(AsWidget(video)->findChild<QLabel*>("frameRateLabel")->minimumWidth(), 211);
    EXPECT_EQ(AsWidget(audio)->findChild<QLabel*>("sampleRateLabel")->minimumWidth(), 212);
    EXPECT_EQ(AsWidget(audio)->findChild<QLabel*>("channelsLabel")->minimumWidth(), 212);
}
