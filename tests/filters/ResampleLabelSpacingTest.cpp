// The audio resample widget's two columns, label over box, in every shipped
// language: where a label is wider than its box (Japanese "Sample rate"), the
// layout's spacing alone put the next column's label a word space away, and
// the two labels read as one.
#include "FilterTestSupport.h"
#include "ScopedLanguage.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "Translation.h"
#include "filters/SettingsWidgetAudioResample.h"

#include <QLabel>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

using namespace FilterTests;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::LayoutRecord;
using Orvex::Gui::ISettingsWidget;
using Orvex::Proc::IFilterResample;
using Orvex::Proc::IResample;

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

class ResampleLabels : public ::testing::TestWithParam<std::string>
{};

TEST_P(ResampleLabels, KeepAGapBetweenTheColumns)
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

    auto* rateLabel = widget->findChild<QLabel*>(QStringLiteral("sampleRateLabel"));
    auto* channelsLabel = widget->findChild<QLabel*>(QStringLiteral("channelsLabel"));
    ASSERT_NE(rateLabel, nullptr);
    ASSERT_NE(channelsLabel, nullptr);
    const QRect first = TextRect(rateLabel);
    const QRect second = TextRect(channelsLabel);
    const int gap = second.left() > first.left() ? second.left() - first.right() - 1 : first.left() - second.right() - 1;
    EXPECT_GE(gap, kLeastLabelGap) << rateLabel->text().toStdString() << " | " << channelsLabel->text().toStdString()
                                   << " in " << GetParam();
}

std::vector<std::string> Languages()
{
    std::vector<std::string> names;
    for (const QString& language : Orvex::Gui::AvailableLanguages())
        names.push_back(language.toStdString());
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, ResampleLabels, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
