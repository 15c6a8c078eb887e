/*
 * Checks how the rate-control form switches its frames by variant and mode, words its quality
 * label, and follows range, layout and language changes. The tests reach the form's child widgets
 * by object name, act on them and read the state straight back. Where a mode matters, ModeFixture
 * puts a property control on the form's combo box and fills it from a value list, so a mode is
 * chosen through the control and its effect is read from the frames. The frame and label rules are
 * tables run as parameterized tests. Translated texts are read while a translator is in scope, the
 * original ones after it has ended.
 */
#include "CodecTestSupport.h"
#include "WidgetLeakCheck.h"
#include "UIValueFormatter.h"
#include "codecs/BitrateSelectionWidget.h"
#include "framework/PropertyComboBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <memory>

using namespace CodecTest;
using Orvex::Conf::IFormatCodec;
using Orvex::Gui::BitrateSelectionWidget;
using Orvex::Gui::PropertyComboBox;

namespace {

class BitrateSelectionWidgetTest : public WidgetTest
{
};

const char* const kDomain = "core";
// Differs from the three known mode tags, so its rows show what the form does with a mode it has
// no frame for.
const std::string kUnknownMode = "lossless";

// The rate-control block with a mode control on its combo box, as an embedding
// widget makes it; the modes are the three known ones and an unknown one.
struct ModeFixture {
    // The members are built in their declaration order: the box is looked up in the finished
    // widget, then the control is created on that box. Reordering the members would break this
    // chain.
    explicit ModeFixture(bool audio)
        : widget(audio, kDomain), box(Child<QComboBox>(&widget, "bitrateTypeBox")),
          control(PropertyComboBox::Create(box, kDomain))
    {
        // Each pair is the item's label and its value. The value ends up as the item's data, which
        // is why IndexOf and Select compare data and not text.
        List({{"test.mode.cbr", Text(IFormatCodec::TAG_BITRATE_MODE_CBR)},
              {"test.mode.auto", Text(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO)},
              {"test.mode.vbr", Text(IFormatCodec::TAG_BITRATE_MODE_VBR)},
              {"test.mode.lossless", Text(kUnknownMode)}})
            ->Apply(control);
    }
    // An ASSERT that fails here leaves only this helper; the calling test goes on, already marked
    // as failed.
    void Select(const std::string& mode)
    {
        control->SetValue(Text(mode));
        // Proves that the box took the mode. Otherwise the frame checks could be reading the
        // result of an earlier choice.
        ASSERT_EQ(box->currentData().toString().toStdString(), mode);
    }
    // Asks for the frame's own hidden flag, because isVisible() would be false for any child of a
    // form that was never shown.
    bool Shown(const char* frame) const { return !Child<QFrame>(&widget, frame)->isHidden(); }
    // Gives -1 when no item carries the mode, so callers that go on to use the index have to check
    // it first.
    int IndexOf(const std::string& mode) const { return box->findData(QString::fromStdString(mode)); }

    BitrateSelectionWidget widget;
    // Not owned: the box is a child of the widget and goes with it.
    QComboBox* box;
    // Declared last, so it is released before the widget and its box are destroyed.
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> control;
};

// One row: the variant and mode to set up, then which of the four frames must be shown.
struct FrameCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its table.
    std::string name;
    bool audio;
    std::string mode;
    bool audioFrame;
    bool disableFrame;
    bool videoFrame;
    bool qualityFrame;
};

// Found by GoogleTest through the row's namespace; without it a failure would print the row as raw
// bytes.
void PrintTo(const FrameCase& row, std::ostream* out)
{
    *out << row.name;
}

// The variants differ in two modes. Constant bitrate shows the audio choice or the video edit, and
// automatic bitrate shows nothing for audio but the disabled placeholder for video. Variable
// bitrate shows the quality in both, and an unknown mode shows no frame.
std::vector<FrameCase> FrameCases()
{
    const std::string cbr = IFormatCodec::TAG_BITRATE_MODE_CBR;
    const std::string automatic = IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO;
    const std::string vbr = IFormatCodec::TAG_BITRATE_MODE_VBR;
    return {
        {"audio_constant_bitrate_shows_the_bitrate_choice", true, cbr, true, false, false, false},
        {"audio_automatic_bitrate_shows_no_field", true, automatic, false, false, false, false},
        {"audio_variable_bitrate_shows_the_quality", true, vbr, false, false, false, true},
        {"audio_unknown_mode_hides_every_frame", true, kUnknownMode, false, false, false, false},
        {"video_constant_bitrate_shows_the_edit", false, cbr, false, false, true, false},
        {"video_automatic_bitrate_shows_the_placeholder", false, automatic, false, true, false, false},
        {"video_variable_bitrate_shows_the_quality", false, vbr, false, false, false, true},
        {"video_unknown_mode_hides_every_frame", false, kUnknownMode, false, false, false, false},
    };
}

// WithParamInterface adds the row to a fixture that already gets its test base from WidgetTest.
class BitrateModeFrames : public WidgetTest, public ::testing::WithParamInterface<FrameCase>
{
};

TEST_P(BitrateModeFrames, FollowTheSelectedMode)
{
    const FrameCase& row = GetParam();
    ModeFixture rate(row.audio);
    // Come from another mode, so each row sees a real switch.
    rate.Select(row.mode == IFormatCodec::TAG_BITRATE_MODE_VBR ? IFormatCodec::TAG_BITRATE_MODE_CBR
                                                               : IFormatCodec::TAG_BITRATE_MODE_VBR);
    // In the video row for variable bitrate, for example, the form has just shown
    // bitrateVideoFrame and must now hide it and show qualityFrame.
    rate.Select(row.mode);

    // The four frames are checked in every row, so one left over from the previous mode fails the
    // test as well.
    EXPECT_EQ(rate.Shown("bitrateAudioFrame"), row.audioFrame);
    EXPECT_EQ(rate.Shown("bitrateVideoDisableFrame"), row.disableFrame);
    EXPECT_EQ(rate.Shown("bitrateVideoFrame"), row.videoFrame);
    EXPECT_EQ(rate.Shown("qualityFrame"), row.qualityFrame);
}

INSTANTIATE_TEST_SUITE_P(Modes, BitrateModeFrames, ::testing::ValuesIn(FrameCases()),
                         [](const ::testing::TestParamInfo<FrameCase>& info) { return info.param.name; });

// Before any mode (the automatic codec offers none) each variant shows its one
// bitrate field: not the greyed placeholder beside it, which in the audio
// variant would be a video field.
TEST_F(BitrateSelectionWidgetTest, ShowsOnlyTheVariantsBitrateFieldBeforeAnyMode)
{
    for (const bool audio : {true, false}) {
        SCOPED_TRACE(audio ? "audio" : "video");
        BitrateSelectionWidget widget(audio, kDomain);
        // Needed for the isVisible() checks: a child counts as visible only while its window is
        // shown.
        widget.show();
        EXPECT_EQ(Child<QFrame>(&widget, "bitrateAudioFrame")->isVisible(), audio);
        EXPECT_EQ(Child<QFrame>(&widget, "bitrateVideoFrame")->isVisible(), !audio);
        QFrame* const placeholder = Child<QFrame>(&widget, "bitrateVideoDisableFrame");
        EXPECT_FALSE(placeholder->isVisible());
        // The enabled state is independent of visibility: the placeholder must already be disabled
        // when a later mode brings it up.
        EXPECT_FALSE(placeholder->isEnabled());
        EXPECT_FALSE(Child<QFrame>(&widget, "qualityFrame")->isVisible());
    }
}

TEST_F(BitrateSelectionWidgetTest, ClearingTheModesChangesNoFrame)
{
    ModeFixture rate(false);
    rate.Select(IFormatCodec::TAG_BITRATE_MODE_VBR);
    rate.control->Reset();
    // Emptying the list leaves the box without a current item. That is no mode, so the form has to
    // keep the quality frame of the last one.
    ASSERT_EQ(rate.box->currentIndex(), -1);
    EXPECT_TRUE(rate.Shown("qualityFrame"));
    EXPECT_FALSE(rate.Shown("bitrateVideoFrame"));
}

TEST_F(BitrateSelectionWidgetTest, NamesTheAutomaticModeAutoOnlyInTheVideoVariant)
{
    struct Case {
        const char* name;
        bool audio;
        bool renamed;
    };
    for (const Case& row : {Case{"video", false, true}, Case{"audio", true, false}}) {
        SCOPED_TRACE(row.name);
        ModeFixture rate(row.audio);
        // Found by value before the mode change, so the index stays usable after the item's text
        // has changed.
        const int automatic = rate.IndexOf(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
        ASSERT_GE(automatic, 0);
        const QString offeredLabel = rate.box->itemText(automatic);
        // The list's own label must differ from "Auto", or the comparison after the mode change
        // could not tell a renamed item from an untouched one.
        ASSERT_NE(offeredLabel, QStringLiteral("Auto"));

        // Any mode change renames the item, not only choosing it.
        rate.Select(IFormatCodec::TAG_BITRATE_MODE_VBR);
        // In the video variant "test.mode.auto" becomes "Auto"; in the audio variant the label
        // from the list stays.
        EXPECT_EQ(rate.box->itemText(automatic), row.renamed ? QStringLiteral("Auto") : offeredLabel);
        EXPECT_EQ(rate.box->itemText(rate.IndexOf(IFormatCodec::TAG_BITRATE_MODE_VBR)).toStdString(),
                  "test.mode.vbr");
    }
}

// The label counts against the slider: its number is the maximum minus the value, so the slider's
// low end is the best quality.
struct QualityCase {
    std::string name;
    int maximum;
    int value;
    QString label;
};

void PrintTo(const QualityCase& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<QualityCase> QualityCases()
{
    // Twice the scale, to show that the maximum is capped at MAX_QUALITY. Without the cap, the
    // slider at half would read three times half instead of half.
    const int above = static_cast<int>(IFormatCodec::MAX_QUALITY) * 2;
    // The last two rows expect half and 0 as numbers, which holds only if MAX_QUALITY is even, so
    // that half * 2 is again the end of the scale.
    const int half = static_cast<int>(IFormatCodec::MAX_QUALITY) / 2;
    // The anchors are High at the maximum, Medium at half of it and Low at 0, and the nearest one
    // names the number. With maximum 10 and value 3 the number is 7, which is 2 from Medium and 3
    // from High. With maximum 4 and value 1 the number 3 is as near to 4 as to 2, and the tie goes
    // to the higher anchor.
    return {
        {"lowest_value_is_high", 10, 0, "10 (High)"},
        {"near_high_end_is_medium", 10, 3, "7 (Medium)"},
        {"near_low_end_is_medium", 10, 7, "3 (Medium)"},
        {"highest_values_are_low", 10, 8, "2 (Low)"},
        {"tie_of_high_and_medium_is_high", 4, 1, "3 (High)"},
        {"tie_of_medium_and_low_is_medium", 4, 3, "1 (Medium)"},
        {"maximum_above_the_scale_counts_as_the_scale", above, half, QString::number(half) + " (Medium)"},
        {"value_at_the_scale_end_is_low", above, half * 2, "0 (Low)"},
    };
}

class BitrateQualityLabel : public WidgetTest, public ::testing::WithParamInterface<QualityCase>
{
};

TEST_P(BitrateQualityLabel, ShowsTheNumberAndItsNearestAnchor)
{
    const QualityCase& row = GetParam();
    BitrateSelectionWidget widget(true, kDomain);
    QSlider* const slider = Child<QSlider>(&widget, "qualitySlider");
    // The range comes first, because a slider clamps its value to the range it has at that moment.
    slider->setRange(0, row.maximum);
    slider->setValue(row.value);
    EXPECT_EQ(Child<QLabel>(&widget, "qualityValueLabel")->text(), row.label);
}

INSTANTIATE_TEST_SUITE_P(Examples, BitrateQualityLabel, ::testing::ValuesIn(QualityCases()),
                         [](const ::testing::TestParamInfo<QualityCase>& info) { return info.param.name; });

TEST_F(BitrateSelectionWidgetTest, QualityLabelDescribesTheSliderFromTheStart)
{
    BitrateSelectionWidget widget(true, kDomain);
    QSlider* const slider = Child<QSlider>(&widget, "qualitySlider");
    // The test has not touched the slider, so the label must have been written during
    // construction; at the minimum the nearest anchor is High.
    ASSERT_EQ(slider->value(), slider->minimum());
    EXPECT_EQ(Child<QLabel>(&widget, "qualityValueLabel")->text(),
              QString::number(slider->maximum() - slider->value()) + QStringLiteral(" (High)"));
}

TEST_F(BitrateSelectionWidgetTest, RangeChangeAloneRecomputesTheQualityLabel)
{
    BitrateSelectionWidget widget(false, kDomain);
    QSlider* const slider = Child<QSlider>(&widget, "qualitySlider");
    QLabel* const label = Child<QLabel>(&widget, "qualityValueLabel");
    slider->setRange(0, 10);
    slider->setValue(3);
    ASSERT_EQ(label->text(), QStringLiteral("7 (Medium)"));

    // The value 3 lies inside the new range, so the slider reports a range change but no value
    // change. The label must react to that alone, going from 10 - 3 = 7 to 4 - 3 = 1.
    slider->setRange(0, 4);
    // A clamped value would have sent a value change too, and the test would no longer isolate the
    // range.
    ASSERT_EQ(slider->value(), 3);
    EXPECT_EQ(label->text(), QStringLiteral("1 (Medium)"));
}

TEST_F(BitrateSelectionWidgetTest, AdvancedLayoutHidesTheSpacer)
{
    BitrateSelectionWidget widget(false, kDomain);
    QWidget* const spacer = Child<QWidget>(&widget, "spacer");
    // The form is never shown here, so the spacer's own hidden flag is read.
    EXPECT_FALSE(spacer->isHidden());
    widget.SetAdvancedLayout(true);
    EXPECT_TRUE(spacer->isHidden());
    widget.SetAdvancedLayout(false);
    EXPECT_FALSE(spacer->isHidden());
}

TEST_F(BitrateSelectionWidgetTest, OwnsABitrateFormatter)
{
    BitrateSelectionWidget widget(false, kDomain);
    ASSERT_NE(widget.GetFormatter(), nullptr);
    // The factory function hands over ownership. Comparing with a fresh formatter keeps the test
    // free of the exact wording of a formatted bitrate.
    const std::unique_ptr<Orvex::Gui::UIValueFormatter> reference(Orvex::Gui::CreateBitrateUIValueFormatter());
    EXPECT_EQ(widget.GetFormatter()->FormatValue(Number(128000)), reference->FormatValue(Number(128000)));
    // Typed text counts in thousands: "128" is read as 128000.
    EXPECT_EQ(widget.GetFormatter()->Parse(QStringLiteral("128"), Orvex::PropertyTypes::Int64), Number(128000));
}

TEST_F(BitrateSelectionWidgetTest, LanguageChangeTranslatesTheFormAndKeepsTheQuality)
{
    BitrateSelectionWidget widget(false, kDomain);
    QSlider* const slider = Child<QSlider>(&widget, "qualitySlider");
    slider->setRange(0, 10);
    // Gives the number 10 - 8 = 2, nearest to Low.
    slider->setValue(8);

    QString typeLabel;
    QString valueLabel;
    {
        // A form's texts and the tr() texts of a class in a namespace are looked up under
        // different context names, so both are given. The texts are copied inside this block
        // because they change back when the translator ends.
        MarkingTranslator translator({"BitrateSelectionWidget", "Orvex::Gui::BitrateSelectionWidget"});
        typeLabel = Child<QLabel>(&widget, "bitrateTypeLabel")->text();
        valueLabel = Child<QLabel>(&widget, "qualityValueLabel")->text();
    }

    EXPECT_EQ(typeLabel, QStringLiteral("<Bitrate type>"));
    // The label still shows the slider's quality, with the anchor in the new language.
    EXPECT_EQ(valueLabel, QStringLiteral("2 (<Low>)"));
    // The translator is gone, so the label had to be rebuilt a second time from the same slider
    // value.
    EXPECT_EQ(Child<QLabel>(&widget, "qualityValueLabel")->text(), QStringLiteral("2 (Low)"));
}

// The video variant's "Auto" is its own text: it follows a language change
// and comes back, with the chosen mode unchanged and no index change that an
// embedding widget would pass on to its sinks.
TEST_F(BitrateSelectionWidgetTest, LanguageChangeRenamesTheAutomaticModeKeepingTheChoice)
{
    ModeFixture rate(false);
    rate.Select(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    const int automatic = rate.IndexOf(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    ASSERT_EQ(rate.box->itemText(automatic), QStringLiteral("Auto"));
    // Created after the mode was chosen, so that the choice itself is not counted.
    QSignalSpy changes(rate.box, qOverload<int>(&QComboBox::currentIndexChanged));

    QString renamed;
    {
        MarkingTranslator translator({"Orvex::Gui::BitrateSelectionWidget"});
        renamed = rate.box->itemText(automatic);
        EXPECT_EQ(rate.box->currentIndex(), automatic);
    }
    EXPECT_EQ(renamed, QStringLiteral("<Auto>"));
    EXPECT_EQ(rate.box->itemText(automatic), QStringLiteral("Auto"));
    EXPECT_EQ(rate.box->currentData().toString().toStdString(), IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    // Renaming by removing and inserting the item would move the current index and be counted
    // here.
    EXPECT_EQ(changes.count(), 0);
}

} // namespace
