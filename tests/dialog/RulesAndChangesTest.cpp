// Rules between the settings of a stream and how edits reach the working copy,
// driven through the dialog's widgets as a person would.
#include "DialogTestSupport.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "FormatConstants.h"
#include "Localization.h"
#include "Preset.h"
#include "PropertySerializer.h"

#include <QCheckBox>
#include <QTest>
#include <QTextBrowser>

using namespace DialogTest;
using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;

namespace {

// The working copy as the debug view shows it after the last update.
Property WorkingCopy(const QWidget& dialog)
{
    // The reader gets a pointer to text, so text is a named local that lives until Deserialize has
    // returned. Each call parses a new tree: a test can keep one as a snapshot or change it
    // without touching the dialog.
    Property tree;
    std::string text = Child<QTextBrowser>(dialog, "json")->toPlainText().toUtf8().toStdString();
    Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputString::Create(&text), true);
    return tree;
}

// Returns a reference into preset, so a caller that passes a temporary has to copy what it needs
// within the same statement. With two streams of one type the first one wins.
const Property& StreamOf(const Property& preset, const std::string& type)
{
    for (const Property& stream : preset[IPreset::KEY_STREAMS])
        if (stream[IPreset::KEY_TYPE_ID].GetString() == type)
            return stream;
    // A reference has to be returned even when nothing matches, hence the static empty tree.
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with this
    // tree.
    static const Property none;
    ADD_FAILURE() << "no " << type << " stream";
    return none;
}

class RulesAndChanges : public WidgetTest
{
protected:
    // gtest builds a new fixture object for each test, so no test sees settings written by
    // another.
    Host host;
};

TEST_F(RulesAndChanges, VideoCodecChangeKeepsRateControl)
{
    const auto dialog = host.Open("mp4-h264-720p", true);
    dialog->show();
    QComboBox* mode = BoxIn(*dialog, "videoCodecLayout", "bitrateTypeBox");
    ASSERT_TRUE(mode);
    ChooseWithKeys(mode, Text("bitrateMode.cbr"));
    ASSERT_EQ(StreamOf(WorkingCopy(*dialog), "video")["videoCodec"]["bitrateMode"].GetString(), "cbr");

    // The new codec's own defaults differ in all three (vbr, 4 Mbit/s, 28).
    const Property defaults =
        Orvex::Conf::CreateDataHelperAuto(IPreset::KEY_FILTER_VIDEO_CODEC, "h265")->GetDefaultData();
    // These three checks guard the ones at the end: if a default equalled the expected value, a
    // reset to defaults would look the same as a kept value. The test itself sets only the mode,
    // so 3500000 and 23 come from the loaded preset.
    ASSERT_NE(defaults[IFormatCodec::TAG_BITRATE_MODE].GetString(), "cbr");
    ASSERT_NE(defaults[IFormatCodec::TAG_BITRATE].GetInt64(), 3500000);
    ASSERT_NE(defaults[IFormatCodec::TAG_QUALITY].GetInt64(), 23);

    ChooseWithKeys(BoxIn(*dialog, "videoCodecSelectLayout", "codecBox"), Text("h265"));

    // The whole list is compared, so a panel of the previous codec left beside the new one would
    // fail here too.
    EXPECT_EQ(WidgetClasses(*dialog, "videoCodecLayout"),
              QStringList{QStringLiteral("Orvex::Gui::SettingsWidgetVideoCodecX265")});
    // Copied, not bound to a reference: the tree that WorkingCopy returns is gone at the end of
    // this statement.
    const Property codec = StreamOf(WorkingCopy(*dialog), "video")["videoCodec"];
    EXPECT_EQ(codec[IFormatCodec::TAG_CODEC_ID].GetString(), "h265");
    EXPECT_EQ(codec[IFormatCodec::TAG_BITRATE_MODE].GetString(), "cbr");
    EXPECT_EQ(codec[IFormatCodec::TAG_BITRATE].GetInt64(), 3500000);
    EXPECT_EQ(codec[IFormatCodec::TAG_QUALITY].GetInt64(), 23);
    EXPECT_FALSE(codec.ChildExists("passes")) << "the H.264 subtree is replaced, not merged";
    EXPECT_TRUE(OkButton(*dialog)->isEnabled());
}

TEST_F(RulesAndChanges, Mp3NarrowsSampleRatesAndGoingBackRestoresThem)
{
    const auto dialog = host.Open("mp4-h264-720p", true);
    dialog->show();
    QComboBox* rates = BoxIn(*dialog, "audioResampleLayout", "sampleRateBox");
    ASSERT_TRUE(rates);
    // Taken before the first codec change, as the list to find again after going back to aac.
    const QStringList all = Items(*rates);
    const QStringList mp3 = {Text("sampleRate.original"), Text("sampleRate.32000"), Text("sampleRate.44100"),
                             Text("sampleRate.48000")};
    // Without a list longer than the four mp3 entries, the check after choosing mp3 would pass
    // even if no rule had run.
    ASSERT_GT(all.size(), mp3.size());

    QComboBox* codecs = BoxIn(*dialog, "audioCodecSelectLayout", "codecBox");
    ChooseWithKeys(codecs, Text("mp3"));
    EXPECT_EQ(Items(*rates), mp3);
    EXPECT_EQ(StreamOf(WorkingCopy(*dialog), "audio")["audioCodec"]["codecId"].GetString(), "mp3");

    ChooseWithKeys(codecs, Text("aac"));
    EXPECT_EQ(Items(*rates), all);
    EXPECT_EQ(rates->currentText(), Text("sampleRate.original")) << "the loaded value comes back";
}

TEST_F(RulesAndChanges, RuleWithoutSourceHoldsAtLoadAndAfterOtherChanges)
{
    // The image sequence limits the frame rates whatever else is chosen.
    const auto dialog = host.Open("image2-png", true);
    dialog->show();
    QComboBox* fps = BoxIn(*dialog, "videoFrameRateLayout", "frameRateBox");
    ASSERT_TRUE(fps);
    const QStringList limited = {Text("frameRate.original"), Text("frameRate.1"), Text("frameRate.5"),
                                 Text("frameRate.10"), Text("frameRate.25"), Text("frameRate.30")};
    // Checked before any edit, so the limit must come from loading the preset alone.
    EXPECT_EQ(Items(*fps), limited);

    ChooseWithKeys(BoxIn(*dialog, "videoResizeLayout", "frameSizeBox"), Text("frameSize.halfOriginal"));
    EXPECT_EQ(Items(*fps), limited);
    // Choosing inside the limited box is the other case: the selection must neither widen the list
    // nor cut it down to the chosen rate.
    ChooseWithKeys(fps, Text("frameRate.25"));
    EXPECT_EQ(Items(*fps), limited);
    EXPECT_EQ(StreamOf(WorkingCopy(*dialog), "video")["frameRateFilter"]["fps"].GetRatio(),
              Property::RatioValue(25, 1));
}

TEST_F(RulesAndChanges, EditsReachTheWorkingCopy)
{
    // Capturing starts before the dialog opens, so messages logged while the preset loads count as
    // well.
    LogCapture log(52);
    const auto dialog = host.Open("mp3-320", true);
    dialog->show();
    // OK starts disabled, which is what lets the last check on it show that the edit enabled it.
    ASSERT_FALSE(OkButton(*dialog)->isEnabled());
    const Property before = WorkingCopy(*dialog);

    ChooseWithKeys(BoxIn(*dialog, "audioResampleLayout", "sampleRateBox"), Text("sampleRate.32000"));

    const Property after = WorkingCopy(*dialog);
    EXPECT_EQ(StreamOf(after, "audio")["resampleFilter"]["resample"]["sampleRate"].GetInt64(), 32000);
    // The sample rate belongs to the resample filter, so the codec subtree next to it in the same
    // stream has to stay equal.
    EXPECT_EQ(StreamOf(after, "audio")["audioCodec"], StreamOf(before, "audio")["audioCodec"]);
    EXPECT_EQ(after[Orvex::Conf::IFormatFile::TAG_CONTAINER].GetString(), "mp3");
    EXPECT_TRUE(OkButton(*dialog)->isEnabled());
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(52), "ReloadRules()")) << log.Dump();
}

TEST_F(RulesAndChanges, FormatPanelEditsChangeOnlyItsOwnKeys)
{
    host.settings->WriteBool(Orvex::Gui::Settings::showAdvancedSettings, true); // the MP4 panel is advanced
    const auto dialog = host.Open("mp4-h264-720p", true);
    dialog->show();
    const Property before = WorkingCopy(*dialog);
    auto* progressive = Child<QCheckBox>(*dialog, "progressiveRead");
    ASSERT_TRUE(progressive);
    ASSERT_TRUE(progressive->isVisible());
    ASSERT_TRUE(before["progressiveRead"].GetBool());

    // On the box itself: the check box is as wide as the panel, its text is not.
    QTest::mouseClick(progressive, Qt::LeftButton, Qt::NoModifier, QPoint(6, progressive->height() / 2));

    // Not const, because the one expected difference is undone below: the box went from true to
    // false, the key is set to true again, and then the whole trees must match. A change to some
    // other key would remain and fail the comparison.
    Property after = WorkingCopy(*dialog);
    EXPECT_FALSE(after["progressiveRead"].GetBool());
    after.SetChild("progressiveRead", true);
    EXPECT_EQ(after, before) << "nothing else changed";
}

} // namespace
