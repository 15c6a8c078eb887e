// Widgets of columns, label over box, in every shipped language: where a label
// is wider than its box (Japanese "Sample rate", Brazilian Portuguese "Resize
// quality"), the layout's spacing alone put the next column's label a word
// space away, and the two labels read as one.
#include "FilterTestSupport.h"
#include "ScopedLanguage.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "Translation.h"
#include "app/SettingsStores.h"
#include "filters/SettingsWidgetAudioResample.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

using namespace FilterTests;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::LayoutRecord;
using Orvex::Gui::ISettingsWidget;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Proc::IFilterResample;
using Orvex::Proc::IFilterResize;
using Orvex::Proc::IResample;
using Orvex::Proc::IResize;

namespace {

// Two labels closer than this read as one phrase in a script without spaces
// between words; wider than any space of the desktop fonts at their usual sizes.
constexpr int kLeastLabelGap = 10;

// Where a label draws its text, as its alignment places it in its direction.
QRect TextRect(const QLabel* label)
{
    const QRect area = label->contentsRect();
    const int width = std::min(label->fontMetrics().horizontalAdvance(label->text()), area.width());
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    QRect text(area.left(), area.top(), width, area.height());
    if (alignment & Qt::AlignRight)
        text.moveRight(area.right());
    else if (alignment & Qt::AlignHCenter)
        text.moveLeft(area.left() + (area.width() - width) / 2);
    return text.translated(label->mapTo(label->window(), QPoint(0, 0)));
}

// The drawn texts of two labels side by side are at least kLeastLabelGap apart.
void ExpectApart(const QWidget* widget, const char* firstName, const char* secondName, const std::string& language)
{
    auto* firstLabel = widget->findChild<QLabel*>(QString::fromLatin1(firstName));
    auto* secondLabel = widget->findChild<QLabel*>(QString::fromLatin1(secondName));
    ASSERT_NE(firstLabel, nullptr) << firstName;
    ASSERT_NE(secondLabel, nullptr) << secondName;
    ASSERT_TRUE(firstLabel->isVisible() && secondLabel->isVisible()) << firstName << ", " << secondName;
    const QRect first = TextRect(firstLabel);
    const QRect second = TextRect(secondLabel);
    const int gap = second.left() > first.left() ? second.left() - first.right() - 1 : first.left() - second.right() - 1;
    EXPECT_GE(gap, kLeastLabelGap) << firstLabel->text().toStdString() << " | " << secondLabel->text().toStdString()
                                   << " in " << language;
}

class ColumnLabels : public ::testing::TestWithParam<std::string>
{};

TEST_P(ColumnLabels, OfTheResampleWidgetKeepAGap)
{
    ScopedLanguage language(GetParam().c_str());
    ASSERT_TRUE(language.Set());
    const std::string rate = IResample::CLASS_ID + Property::SEPARATOR + IFormatCodecAudio::TAG_SAMPLE_RATE;
    const std::string layout = IResample::CLASS_ID + Property::SEPARATOR + IFormatCodecAudio::TAG_LAYOUT;
    boost::intrusive_ptr<ISettingsWidget> held(new Orvex::Gui::SettingsWidgetAudioResample("tests.filters"));
    auto* widget = static_cast<QWidget*>(held->GetWidgetPtr());
    // The lists as a preset shows them first: each box as narrow as "Same as input".
    held->SetConstraints({{rate, List({{"rate.auto", Integer(-1)}})},
                          {layout, List({{"layout.unknown", Text(LayoutRecord::Find(0).tag)}})}});
    Property data(IFilterResample::CLASS_ID);
    Property& resample = data.SetChild(IResample::CLASS_ID);
    resample.SetChild(IFormatCodecAudio::TAG_SAMPLE_RATE, int64_t(-1));
    resample.SetChild(IFormatCodecAudio::TAG_LAYOUT, LayoutRecord::Find(0).tag);
    held->SetData(data);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));

    ExpectApart(widget, "sampleRateLabel", "channelsLabel", GetParam());
}

TEST_P(ColumnLabels, OfTheResizeWidgetKeepAGap)
{
    ScopedLanguage language(GetParam().c_str());
    ASSERT_TRUE(language.Set());
    const auto tag = [](const std::string& key) { return IResize::CLASS_ID + Property::SEPARATOR + key; };
    boost::intrusive_ptr<ISettingsWidget> held(new Orvex::Gui::SettingsWidgetVideoResize(
        Orvex::Platform::CreateMemorySettingsManager(), "tests.filters"));
    auto* widget = static_cast<QWidget*>(held->GetWidgetPtr());
    held->SetConstraints(
        {{tag(IResize::FRAME_SIZE_MODE), List({{"original", Text(IResize::FRAME_SIZE_ORIGINAL)},
                                               {"custom", Text(IResize::FRAME_SIZE_CUSTOM)}})},
         {tag(IResize::METHOD), List({{"quality.bicubic", Text("bicubic")}})},
         {tag(IResize::MODE), List({{"mode.letterbox", Text(IResize::MODE_LETTERBOX)}})}});
    Property data(IFilterResize::CLASS_ID);
    Property& resize = data.SetChild(IResize::CLASS_ID);
    resize.SetChild(IResize::FRAME_SIZE_MODE, std::string(IResize::FRAME_SIZE_CUSTOM));
    resize.SetChild(IFormatCodecVideo::TAG_WIDTH, int64_t(1920));
    resize.SetChild(IFormatCodecVideo::TAG_HEIGHT, int64_t(1080));
    resize.SetChild(IResize::METHOD, std::string("bicubic"));
    resize.SetChild(IResize::MODE, std::string(IResize::MODE_LETTERBOX));
    held->SetData(data);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget));

    ExpectApart(widget, "frameSizeLabel", "widthLabel", GetParam());
    ExpectApart(widget, "resizeQualityLabel", "resizeMethodLabel", GetParam());
}

std::vector<std::string> Languages()
{
    std::vector<std::string> names;
    for (const QString& language : Orvex::Gui::AvailableLanguages())
        names.push_back(language.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ColumnLabels, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
