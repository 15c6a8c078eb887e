// A host that holds only a codec widget's QWidget reaches its settings-widget
// interface and its two shared bases by name through qt_metacast, as it does
// for the captions widget; each name answers the base that serves the widget.
#include "WidgetLeakCheck.h"

#include "CodecSelectionDialog.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "UiHelpers.h"
#include "app/SettingsStores.h"
#include "framework/ControlAlignmentImpl.h"
#include "framework/SettingsWidgetImpl.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IPreset;
using Orvex::Gui::ISettingsWidget;
using Orvex::Gui::SettingsWidgetImpl;
using Orvex::Gui::SettingsWidgetPtr;

namespace {

// One widget to check. It holds a function, not a finished widget, so each widget is built inside
// its test, when the fixture is in place. The root is what RootName must return.
struct WidgetRow {
    const char* name;
    std::function<SettingsWidgetPtr()> create;
    std::string root;
};

// Prints the name in failure messages, as the std::function member has no readable form.
void PrintTo(const WidgetRow& row, std::ostream* out)
{
    *out << row.name;
}

// Takes the factory route, where key and codec id decide which widget is built. The caller keeps
// only the widget, not the helper, so the widget has to work on its own.
SettingsWidgetPtr FromFactory(const std::string& key, const std::string& codecId)
{
    return CreateUiHelper(Orvex::Platform::CreateMemorySettingsManager(), key, codecId, "core")->CreateSettingsWidget(0);
}

class CodecMetaCast : public WidgetTest, public ::testing::WithParamInterface<WidgetRow>
{
};

TEST_P(CodecMetaCast, AnswersTheInterfaceAndBothBasesByName)
{
    const SettingsWidgetPtr widget = GetParam().create();
    ASSERT_TRUE(widget);
    QWidget* const self = static_cast<QWidget*>(widget->GetWidgetPtr());

    // With several bases, each part of the object can have its own address. The name must yield
    // the address of the interface part, not that of self.
    EXPECT_EQ(self->qt_metacast("ISettingsWidget"), static_cast<void*>(widget.get()));
    EXPECT_EQ(qobject_cast<ISettingsWidget*>(self), widget.get());

    // A cast from void* adjusts nothing, so it is valid only if qt_metacast returned exactly this
    // base. The dynamic_cast below finds the same base independently.
    auto* impl = static_cast<SettingsWidgetImpl*>(self->qt_metacast("SettingsWidgetImpl"));
    ASSERT_NE(impl, nullptr);
    EXPECT_EQ(impl, dynamic_cast<SettingsWidgetImpl*>(widget.get()));
    EXPECT_EQ(impl->RootName(), GetParam().root);
    EXPECT_EQ(impl->GetControl(IFormatCodec::TAG_BITRATE_MODE), widget->GetControl(IFormatCodec::TAG_BITRATE_MODE))
        << "the base found by name serves the widget's own controls";

    auto* labels = static_cast<ControlAlignmentImpl*>(self->qt_metacast("ControlAlignmentImpl"));
    ASSERT_NE(labels, nullptr);
    EXPECT_EQ(labels, dynamic_cast<ControlAlignmentImpl*>(widget.get()));
    // Set through the base found by name and read through the interface; both must report the same
    // width.
    labels->SetLabelWidth(150);
    EXPECT_EQ(widget->GetMaxLabelWidth(), labels->GetMaxLabelWidth());

    // An unknown name must give null, not some fallback base.
    EXPECT_EQ(self->qt_metacast("NoSuchBase"), nullptr);
}

// References, so nothing is copied from the keys during static initialization, and the lambdas can
// use them without a capture.
const std::string& AUDIO = IPreset::KEY_FILTER_AUDIO_CODEC;
const std::string& VIDEO = IPreset::KEY_FILTER_VIDEO_CODEC;

// Five rows go through the factory, with cvbr reached by the VP9 id. The chooser is constructed
// directly and must answer the same names, here with the audio root.
INSTANTIATE_TEST_SUITE_P(
    EveryCodecWidget, CodecMetaCast,
    ::testing::Values(
        WidgetRow{"audio", [] { return FromFactory(AUDIO, IFormatCodecAudio::CODEC_ID_AAC); }, AUDIO},
        WidgetRow{"x264", [] { return FromFactory(VIDEO, IFormatCodecVideo::CODEC_ID_H264); }, VIDEO},
        WidgetRow{"x265", [] { return FromFactory(VIDEO, IFormatCodecVideo::CODEC_ID_H265); }, VIDEO},
        WidgetRow{"mpeg4", [] { return FromFactory(VIDEO, IFormatCodecVideo::CODEC_ID_MPEG4); }, VIDEO},
        WidgetRow{"cvbr", [] { return FromFactory(VIDEO, IFormatCodecVideo::CODEC_ID_VP9); }, VIDEO},
        WidgetRow{"chooser",
                  [] { return SettingsWidgetPtr(new Orvex::Gui::CodecSelectionDialog(AUDIO, "core")); }, AUDIO}),
    [](const ::testing::TestParamInfo<WidgetRow>& info) { return std::string(info.param.name); });

} // namespace
