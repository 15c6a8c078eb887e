// The AVI and MP3 container widgets: no controls, the stored tree, the stream count.
#include "FormatConstants.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"
#include "Preset.h"
#include "Property.h"
#include "formats/SettingsWidgetFormatAvi.h"
#include "formats/SettingsWidgetFormatMp3.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::SettingsWidgetFormatAvi;
using Orvex::Gui::SettingsWidgetFormatMp3;
using Orvex::Gui::SettingsWidgetFormatPtr;

// Keeps the counts in the order they arrive, so a test can check both the values sent and how many
// notifications there were.
struct CountSink : Orvex::Gui::ISettingsWidgetFormatNotificationSink {
    void OnStreamCountChanged(unsigned int count) override { counts.push_back(count); }
    std::vector<unsigned int> counts;
};

// Names the streams by position: 3 gives the children "0", "1" and "2" below the streams list.
// With 0 the list is still there but empty, which differs from a tree that has no list at all.
Property PresetWithStreams(int streams)
{
    Property preset("preset");
    preset.SetChild(IFormatFile::TAG_CONTAINER, IFormatFile::FORMAT_AVI);
    // This must be a reference to the stored child. A copy would take the streams added below and
    // leave the returned preset without them.
    Property& list = preset.SetChild(IPreset::KEY_STREAMS);
    for (int i = 0; i < streams; ++i)
        list.SetChild(std::to_string(i)).SetChild(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_VIDEO);
    return preset;
}

// Every test also checks that no widget outlives it.
class FormatAvi : public WidgetTest {};
class FormatMp3 : public WidgetTest {};

TEST_F(FormatAvi, StartsWithTwoStreamsAndAnEmptyFormatTree)
{
    SettingsWidgetFormatPtr widget(new SettingsWidgetFormatAvi);
    EXPECT_EQ(widget->GetStreamCount(), 2u);
    const Property data = widget->GetData();
    EXPECT_EQ(data.Name(), IPreset::KEY_FORMAT);
    EXPECT_TRUE(data.IsEmpty());
    auto* form = static_cast<QWidget*>(widget->GetWidgetPtr());
    EXPECT_EQ(form->objectName(), QStringLiteral("SettingsWidgetFormatAvi"));
    EXPECT_EQ(form->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(form->minimumHeight(), 70);
}

TEST_F(FormatAvi, KeepsTheTreeAsGivenAndCountsItsStreams)
{
    SettingsWidgetFormatPtr widget(new SettingsWidgetFormatAvi);
    const Property preset = PresetWithStreams(3);
    widget->SetData(preset);
    EXPECT_EQ(widget->GetStreamCount(), 3u);
    EXPECT_EQ(widget->GetData(), preset);
    // The name needs its own check because comparing two properties does not cover the name of the
    // root node.
    EXPECT_EQ(widget->GetData().Name(), preset.Name());
    // No controls: constraints change nothing, no tag has a control.
    EXPECT_EQ(widget->GetControl(IFormatFile::TAG_CONTAINER), nullptr);
    widget->SetConstraints({});
    EXPECT_EQ(widget->GetData(), preset);
}

// The tree is replaced even though it has no stream list, while the count keeps its last value.
// Loading three streams first makes this visible, since 3 differs from the 2 a new widget starts
// with.
TEST_F(FormatAvi, TreeWithoutStreamsIsKeptAndLogged)
{
    SettingsWidgetFormatPtr widget(new SettingsWidgetFormatAvi);
    widget->SetData(PresetWithStreams(3));
    Property noStreams("preset");
    noStreams.SetChild(IFormatFile::TAG_CONTAINER, IFormatFile::FORMAT_AVI);

    // Created after the first load, so only lines from the load without streams can satisfy the
    // check.
    LogCapture log;
    widget->SetData(noStreams);
    EXPECT_EQ(widget->GetData(), noStreams);
    EXPECT_EQ(widget->GetStreamCount(), 3u);
    bool errorLogged = false;
    for (const LogCapture::Line& line : log.Lines())
        errorLogged = errorLogged || line.severity == google::GLOG_ERROR;
    EXPECT_TRUE(errorLogged) << log.Dump();
}

TEST_F(FormatAvi, StreamSlotsChangeTheCountAndTellTheSink)
{
    // The slots are called through the concrete type and the rest through the interface. Both
    // pointers name one object, which the smart pointer owns.
    SettingsWidgetFormatAvi* avi = new SettingsWidgetFormatAvi;
    SettingsWidgetFormatPtr widget(avi);
    widget->SetData(PresetWithStreams(3));

    // Without a sink the count still changes.
    avi->onAddStreamClicked();
    EXPECT_EQ(widget->GetStreamCount(), 4u);

    CountSink sink;
    widget->SetFormatNotificationSink(&sink);
    avi->onAddStreamClicked();
    avi->onRemoveStreamClicked();
    avi->onRemoveStreamClicked();
    // The count stood at 4 when the sink was set, so one add and two removes report 5, 4 and 3.
    EXPECT_EQ(sink.counts, (std::vector<unsigned int>{5, 4, 3}));

    // Setting a second sink replaces the first. The step from 3 to 4 reaches the replacement
    // alone, and the old sink stays at its three entries.
    CountSink replacement;
    widget->SetFormatNotificationSink(&replacement);
    avi->onAddStreamClicked();
    EXPECT_EQ(replacement.counts, std::vector<unsigned int>{4});
    EXPECT_EQ(sink.counts.size(), 3u);

    // After the reset the count still moves from 4 to 5, but nobody is told.
    widget->ResetFormatNotificationSink();
    avi->onAddStreamClicked();
    EXPECT_EQ(replacement.counts.size(), 1u);
    EXPECT_EQ(widget->GetStreamCount(), 5u);
}

// Of the three removes, the first goes from 1 to 0 and notifies. The other two only log, so the
// sink holds a single 0.
TEST_F(FormatAvi, RemovingStopsAtZeroStreams)
{
    SettingsWidgetFormatAvi* avi = new SettingsWidgetFormatAvi;
    SettingsWidgetFormatPtr widget(avi);
    widget->SetData(PresetWithStreams(1));
    CountSink sink;
    widget->SetFormatNotificationSink(&sink);

    LogCapture log;
    avi->onRemoveStreamClicked();
    avi->onRemoveStreamClicked();
    avi->onRemoveStreamClicked();
    EXPECT_EQ(widget->GetStreamCount(), 0u);
    EXPECT_EQ(sink.counts, std::vector<unsigned int>{0});
    EXPECT_EQ(log.CountContaining("no stream left to remove"), 2) << log.Dump();

    // An add after the refused removes must give 1. This shows that the unsigned count did not
    // wrap below zero.
    avi->onAddStreamClicked();
    EXPECT_EQ(sink.counts, (std::vector<unsigned int>{0, 1}));
    // The sink is declared after the widget and so is destroyed first. Detaching it keeps the
    // widget from holding a pointer to a dead object.
    widget->ResetFormatNotificationSink();
}

TEST_F(FormatMp3, OneStreamWhateverTheTreeSays)
{
    SettingsWidgetFormatPtr widget(new SettingsWidgetFormatMp3);
    EXPECT_EQ(widget->GetStreamCount(), 1u);
    EXPECT_EQ(widget->GetData().Name(), IPreset::KEY_FORMAT);

    // Four streams differ from the fixed count of 1, so the test separates the two: the tree is
    // stored whole, yet it has no say in the count.
    const Property preset = PresetWithStreams(4);
    widget->SetData(preset);
    EXPECT_EQ(widget->GetStreamCount(), 1u);
    EXPECT_EQ(widget->GetData(), preset);
    EXPECT_EQ(widget->GetControl(IPreset::KEY_STREAMS), nullptr);
    auto* form = static_cast<QWidget*>(widget->GetWidgetPtr());
    EXPECT_EQ(form->objectName(), QStringLiteral("SettingsWidgetFormatMp3"));
    EXPECT_EQ(form->minimumHeight(), 69);
}

} // namespace
