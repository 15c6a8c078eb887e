// After edits in several widgets of both streams, the accepted working copy
// holds each shown settings widget's own tree: an edit reads back the widget
// that reported it, and that must lose nothing another widget changed.
#include "DialogTestSupport.h"

#include "Preset.h"
#include "Property.h"
#include "PropertySerializer.h"
#include "SettingsWidget.h"

#include <QLineEdit>
#include <QSlider>

using namespace DialogTest;
using Orvex::Core::Property;

namespace {

std::string Text(const Property& tree)
{
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
    return text;
}

// The stream entry of the accepted preset with the type.
const Property* StreamOf(const Orvex::Conf::IPreset& preset, const std::string& type)
{
    for (unsigned i = 0; i < preset.StreamCount(); ++i) {
        const Property& stream = preset.GetStreamData(i);
        if (stream.ChildExists(Orvex::Conf::IPreset::KEY_TYPE_ID) &&
            stream[Orvex::Conf::IPreset::KEY_TYPE_ID].GetString() == type)
            return &stream;
    }
    return nullptr;
}

} // namespace

TEST(WorkingCopyEdits, EveryWidgetsTreeIsInTheAcceptedPreset)
{
    Host host;
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    auto* video = Child<QWidget>(*dialog, "videoTab");
    auto* audio = Child<QWidget>(*dialog, "audioTab");

    // The quality slider, a width typed with the lock closed (the height follows
    // without a report of its own), and the audio bitrate.
    auto* slider = video->findChild<QSlider*>(QStringLiteral("qualitySlider"));
    ASSERT_NE(slider, nullptr);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    auto* width = video->findChild<QLineEdit*>(QStringLiteral("widthEdit"));
    ASSERT_NE(width, nullptr);
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QStringLiteral("1280"));
    ClickTab(Tabs(*dialog), Tabs(*dialog)->indexOf(audio));
    auto* bitrate = audio->findChild<QComboBox*>(QStringLiteral("audioBitrateBox"));
    ASSERT_TRUE(bitrate && bitrate->isVisible());
    ChooseIndexWithKeys(bitrate, bitrate->currentIndex() > 0 ? 0 : 1);
    Settle();

    // Read the widgets before OK, while they are shown.
    std::vector<std::pair<std::string, Property>> shown; // stream type, widget tree
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        auto* settings = dynamic_cast<Orvex::Gui::ISettingsWidget*>(widget);
        if (!settings || widget->objectName() == QLatin1String("CodecSelectionDialog"))
            continue;
        if (video->isAncestorOf(widget))
            shown.emplace_back(Orvex::Conf::IPreset::STREAM_TYPE_VIDEO, settings->GetData());
        else if (audio->isAncestorOf(widget))
            shown.emplace_back(Orvex::Conf::IPreset::STREAM_TYPE_AUDIO, settings->GetData());
    }
    ASSERT_GE(shown.size(), 4u);

    QTest::mouseClick(OkButton(*dialog), Qt::LeftButton);
    const auto accepted = dialog->GetConvertationPreset();
    ASSERT_TRUE(accepted);
    for (const auto& [type, tree] : shown) {
        const Property* stream = StreamOf(*accepted, type);
        ASSERT_NE(stream, nullptr) << type;
        ASSERT_TRUE(stream->ChildExists(tree.Name())) << type << " has no " << tree.Name();
        Property expected(tree.Name());
        for (const Property& child : tree)
            expected.SetChild(child.Name(), child);
        Property got(tree.Name());
        for (const Property& child : (*stream)[tree.Name()])
            got.SetChild(child.Name(), child);
        EXPECT_EQ(Text(got), Text(expected)) << type << " / " << tree.Name();
    }
}
