// The resize widget keeps the frame's proportion from the numbers it shows,
// which are in the locale's own digits where the locale has them ("١٩٢٠" in
// Arabic of Egypt): read with C digits they were 0, and a locked 1920 x 1080
// frame given the width 1280 became 1280 x 1280.
#include "WidgetLeakCheck.h"
#include "tests/filters/FilterTestSupport.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "app/SettingsStores.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Orvex::Conf::IFormatCodecVideo;
using Orvex::Core::Property;
using Orvex::Proc::IFilterResize;
using Orvex::Proc::IResize;

std::string Tag(const std::string& key)
{
    return IResize::CLASS_ID + Property::SEPARATOR + key;
}

Property CustomSize(int64_t width, int64_t height)
{
    Property data(IFilterResize::CLASS_ID);
    Property& resize = data.SetChild(IResize::CLASS_ID);
    resize.SetChild(IResize::FRAME_SIZE_MODE, IResize::FRAME_SIZE_CUSTOM);
    resize.SetChild(IFormatCodecVideo::TAG_WIDTH, width);
    resize.SetChild(IFormatCodecVideo::TAG_HEIGHT, height);
    resize.SetChild(IResize::METHOD, std::string("bicubic"));
    resize.SetChild(IResize::MODE, IResize::MODE_LETTERBOX);
    return data;
}

class ResizeNumbers : public WidgetTest, public ::testing::WithParamInterface<const char*>
{};

TEST_P(ResizeNumbers, TheLockedProportionComesFromTheShownNumbers)
{
    QLocale locale(QString::fromLatin1(GetParam()));
    const QLocale previous;
    QLocale::setDefault(locale); // widgets take the default when they are made
    auto* raw = new Orvex::Gui::SettingsWidgetVideoResize(Orvex::Platform::CreateMemorySettingsManager(),
                                                          "tests.i18n");
    const boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> widget(raw);
    QLocale::setDefault(previous);
    raw->show();
    using FilterTests::List;
    using FilterTests::Text;
    widget->SetConstraints({{Tag(IResize::FRAME_SIZE_MODE), List({{"custom", Text(IResize::FRAME_SIZE_CUSTOM)}})},
                            {Tag(IResize::METHOD), List({{"quality.bicubic", Text("bicubic")}})},
                            {Tag(IResize::MODE), List({{"mode.letterbox", Text(IResize::MODE_LETTERBOX)}})}});
    widget->SetData(CustomSize(1920, 1080));
    auto* width = raw->findChild<QLineEdit*>(QStringLiteral("widthEdit"));
    auto* height = raw->findChild<QLineEdit*>(QStringLiteral("heightEdit"));
    ASSERT_TRUE(width && height);
    locale.setNumberOptions(QLocale::OmitGroupSeparator); // as the edits show numbers
    ASSERT_EQ(width->text().toStdString(), locale.toString(1920).toStdString());
    ASSERT_TRUE(raw->findChild<QCheckBox*>(QStringLiteral("keepRatioCheckBox"))->isChecked());

    FilterTests::TypeInto(width, QStringLiteral("1280"));

    EXPECT_EQ(height->text().toStdString(), locale.toString(720).toStdString());
    EXPECT_EQ(widget->GetData().ChildByPath(Tag(IFormatCodecVideo::TAG_HEIGHT)).GetInt64(), 720);
}

INSTANTIATE_TEST_SUITE_P(Locales, ResizeNumbers, ::testing::Values("ar_EG", "fa_IR", "de_DE", "C"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
