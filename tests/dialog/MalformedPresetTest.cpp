// Presets whose trees do not have the catalog's shape: each one loads as far as
// it can, says so in the log, and leaves a dialog that still works.
#include "DialogTestSupport.h"
#include "LogCapture.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include "Preset.h"

#include <QTest>
#include <cctype>
#include <functional>

using namespace DialogTest;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;

namespace {

// Spoils the property tree of a preset in one way per table row and checks that the dialog still
// loads it and stays usable. Each row pairs a name with a function that edits a tree in place; the
// parameterized test applies it to the data of mp4-h264-720p, makes a preset with the id odd from
// the result and opens it beside the intact mp3-320. Moving down the list then shows, by title and
// audio widget, that the spoiled preset left nothing in the way of the next one.
struct MalformedRow
{
    const char* name;
    std::function<void(Property&)> spoil;
};

// GoogleTest finds this overload through the argument's type and prints the row's name with a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const MalformedRow& row, std::ostream* out)
{
    *out << row.name;
}

// Gives a reference into the tree, so assigning through it changes the caller's data. In the tree
// used here entry 0 is the video stream and entry 1 the audio stream.
Property& Stream(Property& data, const char* index)
{
    return data[IPreset::KEY_STREAMS][index];
}

const std::vector<MalformedRow>& Rows()
{
    static const std::vector<MalformedRow> rows = {
        {"container is a number", [](Property& d) { d["container"] = int64_t(4); }},
        {"container is missing", [](Property& d) { d.RemoveChild("container"); }},
        {"streams is text", [](Property& d) { d[IPreset::KEY_STREAMS] = std::string("none"); }},
        {"streams are missing", [](Property& d) { d.RemoveChild(IPreset::KEY_STREAMS); }},
        {"a stream is a number", [](Property& d) { Stream(d, "0") = int64_t(1); }},
        {"a stream type is a number", [](Property& d) { Stream(d, "0")[IPreset::KEY_TYPE_ID] = int64_t(7); }},
        {"the codec node is text", [](Property& d) { Stream(d, "0")["videoCodec"] = std::string("h264"); }},
        {"the codec id is a number", [](Property& d) { Stream(d, "0")["videoCodec"]["codecId"] = int64_t(264); }},
        {"the codec id is unknown", [](Property& d) { Stream(d, "1")["audioCodec"]["codecId"] = std::string("nope"); }},
        {"a filter node is text", [](Property& d) { Stream(d, "0")["resizeFilter"] = std::string("big"); }},
        {"a filter value has the wrong type", [](Property& d) {
             Stream(d, "1")["resampleFilter"]["resample"]["sampleRate"] = std::string("fast");
         }},
    };
    return rows;
}

class MalformedPreset : public WidgetTest, public ::testing::WithParamInterface<MalformedRow>
{
};

TEST_P(MalformedPreset, LoadsAsFarAsItCanAndTheDialogGoesOn)
{
    Host host;
    Property data = BuiltIn("mp4-h264-720p")->CopyPresetData();
    GetParam().spoil(data);
    const auto odd = Orvex::Conf::Preset::Create(data, "odd", "Odd", "ODD", {IPreset::KEY_DEFAULT_PRESET});
    const auto good = BuiltIn("mp3-320");

    LogCapture log(52);
    const auto dialog = host.Open({odd, good}, odd);
    dialog->show();
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Preset [odd] is loaded.")) << log.Dump();

    // The next preset loads whole after it.
    QTest::keyClick(Child<QComboBox>(*dialog, "presetBox"), Qt::Key_Down);
    EXPECT_EQ(dialog->windowTitle(), "MP3 Settings");
    EXPECT_EQ(WidgetClasses(*dialog, "audioCodecLayout"),
              QStringList{QStringLiteral("Orvex::Gui::SettingsWidgetAudioCodec")});
    QTest::keyClick(Child<QComboBox>(*dialog, "presetBox"), Qt::Key_Up);
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Loading preset [odd].")) << log.Dump();
}

// GoogleTest allows no spaces in a test name, and the row names have them, so they go through
// TestName first.
INSTANTIATE_TEST_SUITE_P(Trees, MalformedPreset, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<MalformedRow>& info) { return TestName(info.param.name); });

} // namespace
