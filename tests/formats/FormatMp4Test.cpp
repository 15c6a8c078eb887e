// The MP4 container widget: two flags, the stream count and its advanced section.
#include "FormatConstants.h"
#include "Preset.h"
#include "Property.h"
#include "WidgetLeakCheck.h"
#include "SettingsWidget.h"
#include "formats/SettingsWidgetFormatMp4.h"

#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::SettingsWidgetFormatMp4;
using Orvex::Gui::SettingsWidgetFormatPtr;

// Keeps every announced path in arrival order, repeats included, so comparing one vector checks
// which paths came, how often and in what order.
struct RecordingSink : Orvex::Gui::ISettingsWidgetNotificationSink {
    void OnSettingChanged(const std::string& fullPath) override { paths.push_back(fullPath); }
    std::vector<std::string> paths;
};

class FormatMp4 : public WidgetTest
{
protected:
    void SetUp() override
    {
        // m_widget holds the reference; m_form and the two check boxes are plain pointers into the
        // same widget and stay valid only as long as it does.
        m_widget.reset(new SettingsWidgetFormatMp4);
        m_form = static_cast<QWidget*>(m_widget->GetWidgetPtr());
        // findChild returns null for an unknown object name. The assertions below then fail in
        // SetUp, and GoogleTest skips the test body that would dereference the pointer.
        m_progressive = m_form->findChild<QCheckBox*>(QStringLiteral("progressiveRead"));
        m_psp = m_form->findChild<QCheckBox*>(QStringLiteral("pspMode"));
        ASSERT_NE(m_progressive, nullptr);
        ASSERT_NE(m_psp, nullptr);
    }

    SettingsWidgetFormatPtr m_widget;
    QWidget* m_form = nullptr;
    QCheckBox* m_progressive = nullptr;
    QCheckBox* m_psp = nullptr;
};

// Mp4Preset(3) gives video streams named "0", "1" and "2". No flag is ever set, which the test of
// untouched check boxes relies on.
Property Mp4Preset(int streams)
{
    Property preset("preset");
    preset.SetChild(IFormatFile::TAG_CONTAINER, IFormatFile::FORMAT_MP4);
    // Has to be a reference: streams added to a copy would never reach the returned preset.
    Property& list = preset.SetChild(IPreset::KEY_STREAMS);
    for (int i = 0; i < streams; ++i)
        list.SetChild(std::to_string(i)).SetChild(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_VIDEO);
    return preset;
}

TEST_F(FormatMp4, TakesTheFlagsAndTheStreamCount)
{
    EXPECT_EQ(m_widget->GetStreamCount(), 2u);
    Property preset = Mp4Preset(1);
    // The flags get opposite values, so two controls bound to each other's tags would fail the
    // checks below.
    preset.SetChild(IFormatFile::TAG_PROGRESSIVE_READ, Property("", true));
    preset.SetChild(IFormatFile::TAG_PSP_MODE, Property("", false));
    m_widget->SetData(preset);

    EXPECT_TRUE(m_progressive->isChecked());
    EXPECT_FALSE(m_psp->isChecked());
    EXPECT_EQ(m_widget->GetStreamCount(), 1u);
    const Property data = m_widget->GetData();
    EXPECT_EQ(data.Name(), IPreset::KEY_FORMAT);
    EXPECT_EQ(data[IFormatFile::TAG_PROGRESSIVE_READ], Property("", true));
    EXPECT_EQ(data[IFormatFile::TAG_PSP_MODE], Property("", false));
}

TEST_F(FormatMp4, TreeWithoutFlagsLeavesTheCheckBoxesAlone)
{
    Property flags("preset");
    flags.SetChild(IFormatFile::TAG_PSP_MODE, Property("", true));
    m_widget->SetData(flags);
    ASSERT_TRUE(m_psp->isChecked());
    EXPECT_EQ(m_widget->GetStreamCount(), 2u); // the tree had no streams

    // This tree has streams but no flags: the count moves from 2 to 3 while the PSP box keeps the
    // tick from the first tree.
    m_widget->SetData(Mp4Preset(3));
    EXPECT_TRUE(m_psp->isChecked());
    EXPECT_FALSE(m_progressive->isChecked());
    EXPECT_EQ(m_widget->GetStreamCount(), 3u);
}

TEST_F(FormatMp4, ToggledFlagsAnnounceTheirFullPaths)
{
    RecordingSink sink;
    m_widget->AddNotificationSink(&sink);
    m_form->show();
    QTest::keyClick(m_progressive, Qt::Key_Space);
    QTest::keyClick(m_psp, Qt::Key_Space);
    // The sink is local and the widget belongs to the fixture, so it is unregistered before it
    // goes out of scope.
    m_widget->RemoveNotificationSink(&sink);

    const std::string root = IPreset::KEY_FORMAT + Property::SEPARATOR;
    EXPECT_EQ(sink.paths,
              (std::vector<std::string>{root + IFormatFile::TAG_PROGRESSIVE_READ, root + IFormatFile::TAG_PSP_MODE}));
    EXPECT_EQ(m_widget->GetData()[IFormatFile::TAG_PSP_MODE], Property("", true));
}

TEST_F(FormatMp4, OffersItsAdvancedSection)
{
    EXPECT_TRUE(m_form->property(Orvex::Gui::ISettingsWidget::HAS_ADVANCED_SETTINGS.c_str()).toBool());
    m_form->show();
    // The slot is looked up by name at run time; invokeMethod returns false if no slot of that
    // name takes a bool.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_form, "showAdvancedSettings", Q_ARG(bool, false)));
    EXPECT_FALSE(m_form->isVisible());
    ASSERT_TRUE(QMetaObject::invokeMethod(m_form, "showAdvancedSettings", Q_ARG(bool, true)));
    EXPECT_TRUE(m_form->isVisible());
}

} // namespace
