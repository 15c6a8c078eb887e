/*
 * Makes settings widgets for tests, gives each its constraints and data, and changes them as a
 * user would. AllKinds lists the kinds with a function that builds each one on demand; codec and
 * filter widgets go through Stream, which takes constraints and defaults from one catalog helper,
 * Format takes its data from a catalog preset, and Generated and Chooser write theirs by hand.
 * Loading passes through Load, which fixes the order of the calls. Input then finds the control a
 * kind names and ChangeAsAUser sends it one key press. Problems are reported as test failures, so
 * these functions belong inside a running test.
 */
#include "LoadedWidgets.h"

#include "CodecSelectionDialog.h"
#include "DataHelper.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "UiHelpers.h"
#include "WidgetGenerator.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"
#include "conf/Constraints.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

namespace LoadedWidgets {

using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::ISettingsWidget;
using Orvex::Gui::SettingsWidgetPtr;
namespace Proc = Orvex::Proc;

namespace {

const std::string kDomain = "core";

// The order matters: the data selects among entries that the constraints supply. In Chooser, for
// example, the list of auto, h264 and mpeg4 has to be there before the data asks for h264.
void Load(ISettingsWidget& widget, const Orvex::Conf::ConstraintMap& constraints, const Property& data)
{
    widget.ResetControls();
    widget.SetConstraints(constraints);
    widget.SetData(data);
}

// A codec or filter widget from its factory, with the catalog's data for the item.
SettingsWidgetPtr Stream(const std::string& filter, const std::string& codec, const std::string& dataKind,
                         const std::string& dataId)
{
    // The helper is a temporary that is released at the end of this statement, so the widget has
    // to work without it.
    SettingsWidgetPtr widget =
        CreateUiHelper(Orvex::Platform::CreateMemorySettingsManager(), filter, codec, kDomain)->CreateSettingsWidget(0);
    const Orvex::Conf::DataHelperPtr helper = Orvex::Conf::CreateDataHelperAuto(dataKind, dataId);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. The caller gets a null or an unloaded widget and must check for null itself.
    EXPECT_TRUE(widget && helper) << "no widget or no catalog data for " << filter << " / " << codec;
    if (!widget || !helper)
        return widget;
    Orvex::Conf::ConstraintMap constraints;
    helper->GetConstraints(constraints);
    Load(*widget, constraints, helper->GetDefaultData());
    return widget;
}

SettingsWidgetPtr Codec(const std::string& key, const std::string& codecId)
{
    return Stream(key, codecId, key, codecId);
}

// The class id serves as both filter and data kind. The codec and the data id stay empty, since
// the widget of a filter does not depend on a codec.
SettingsWidgetPtr Filter(const std::string& classId)
{
    return Stream(classId, std::string(), classId, std::string());
}

SettingsWidgetPtr Format(const std::string& container)
{
    SettingsWidgetPtr widget = CreateUiHelperFormat(container, kDomain)->CreateSettingsWidget();
    Orvex::Conf::ConstraintMap constraints;
    // A container without a helper is no failure here, unlike in Stream: the map stays empty and
    // the preset is loaded without constraints.
    if (const auto helper = Orvex::Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, container))
        helper->GetConstraints(constraints);
    for (const auto& preset : Orvex::Platform::ActiveCatalog()->Presets()) {
        const Property data = preset->CopyPresetData();
        // The first preset of the container wins. ChildExists comes first, so a preset without a
        // container entry is passed over before its value is read.
        if (data.ChildExists(IFormatFile::TAG_CONTAINER) && data[IFormatFile::TAG_CONTAINER].GetString() == container) {
            Load(*widget, constraints, data);
            return widget;
        }
    }
    ADD_FAILURE() << "no built-in preset of container " << container;
    return widget;
}

Orvex::Conf::ConstraintPtr List(std::vector<std::pair<std::string, Property>> entries)
{
    return Orvex::Conf::ValueListConstraint::Create(std::move(entries));
}

// The name "choice" must be the same in the parameter id, the constraint map and the data, as it
// is what links them. Two entries are the least that ChangeAsAUser accepts.
SettingsWidgetPtr Generated()
{
    Property description("description");
    Property& parameter = description.SetChild("0");
    parameter.SetChild(ISettingsWidget::KEY_PARAMETER_ID, std::string("choice"));
    parameter.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, ISettingsWidget::CONTROL_TYPE_COMBO);
    SettingsWidgetPtr widget = Orvex::Gui::WidgetGenerator::Create(description, kDomain);
    Property data("");
    data.SetChild("choice", std::string("a"));
    Load(*widget,
         {{"choice", List({{"a", Property("", std::string("a"))}, {"b", Property("", std::string("b"))}})}}, data);
    return widget;
}

SettingsWidgetPtr Chooser()
{
    SettingsWidgetPtr widget(new Orvex::Gui::CodecSelectionDialog(IPreset::KEY_FILTER_VIDEO_CODEC, kDomain));
    Property data(IPreset::KEY_FILTER_VIDEO_CODEC);
    data.SetChild(IFormatCodec::TAG_CODEC_ID, IFormatCodecVideo::CODEC_ID_H264);
    Load(*widget,
         {{IFormatCodec::TAG_CODEC_ID, List({{"auto", Property("", IFormatCodec::CODEC_ID_AUTO)},
                                             {"h264", Property("", IFormatCodecVideo::CODEC_ID_H264)},
                                             {"mpeg4", Property("", IFormatCodecVideo::CODEC_ID_MPEG4)}})}},
         data);
    return widget;
}

} // namespace

std::vector<Kind> AllKinds()
{
    // The lambdas outlive this function. Capturing these references with [&] refers to the IPreset
    // constants themselves; local string copies would be gone by the time create is called.
    const std::string& audio = IPreset::KEY_FILTER_AUDIO_CODEC;
    const std::string& video = IPreset::KEY_FILTER_VIDEO_CODEC;
    return {
        {"generated", Generated, ""},
        {"audio_codec", [&] { return Codec(audio, IFormatCodecAudio::CODEC_ID_AAC); }, "bitrateTypeBox"},
        {"x264", [&] { return Codec(video, IFormatCodecVideo::CODEC_ID_H264); }, "profileBox"},
        {"x265", [&] { return Codec(video, IFormatCodecVideo::CODEC_ID_H265); }, "qualityBox"},
        {"mpeg4", [&] { return Codec(video, IFormatCodecVideo::CODEC_ID_MPEG4); }, "profileBox"},
        {"cvbr", [&] { return Codec(video, IFormatCodecVideo::CODEC_ID_VP9); }, "bitrateTypeBox"},
        {"audio_resample", [] { return Filter(Proc::IFilterResample::CLASS_ID); }, "sampleRateBox"},
        {"frame_rate", [] { return Filter(Proc::IFilterFrameRate::CLASS_ID); }, "frameRateBox"},
        {"resize", [] { return Filter(Proc::IFilterResize::CLASS_ID); }, "frameSizeBox"},
        {"dvd", [] { return Format(IFormatFile::FORMAT_DVD); }, "tvStandardBox"},
        {"mp4", [] { return Format(IFormatFile::FORMAT_MP4); }, "progressiveRead"},
        {"codec_chooser", Chooser, "codecBox"},
    };
}

QWidget* Input(QWidget* widget, const char* name)
{
    // An empty name picks the first combo box, as for the generated kind; name itself must not be
    // null. A failed search is reported but still returns null, so callers have to check.
    QWidget* input = *name ? widget->findChild<QWidget*>(QString::fromLatin1(name)) : widget->findChild<QComboBox*>();
    EXPECT_NE(input, nullptr) << "no input '" << name << "' in " << widget->metaObject()->className();
    return input;
}

void ChangeAsAUser(QWidget* input)
{
    // A disabled input would ignore the key, and the test would only see that no change arrived.
    // This assertion leaves this function only, not the calling test.
    ASSERT_TRUE(input->isEnabled()) << input->objectName().toStdString() << " is disabled";
    if (auto* box = qobject_cast<QComboBox*>(input)) {
        ASSERT_GE(box->count(), 2) << box->objectName().toStdString() << " offers no other entry";
        // Moves down unless the last entry is current: with 3 entries, index 1 gives 2 < 3 and
        // Down, index 2 gives 3 < 3, which is false, and Up.
        QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* button = qobject_cast<QAbstractButton*>(input)) {
        QTest::keyClick(button, Qt::Key_Space);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(input)) {
        // At the maximum a step to the right would change nothing, so the slider goes left from
        // there.
        QTest::keyClick(slider, slider->value() < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
    } else {
        FAIL() << "no user change known for " << input->metaObject()->className();
    }
}

} // namespace LoadedWidgets
