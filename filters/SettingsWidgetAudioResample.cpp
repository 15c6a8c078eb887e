/*
 * Edits the sample rate and channel layout of an audio resample filter through two combo boxes.
 * Each box sits behind a proxy that reworks the offered values before they are listed: rates are
 * sorted, and layout 0 gets a translated label. The proxies are registered under one tag per
 * setting, and an index change reports that same tag through NotifySettingChanged. The widget owns
 * the formatter that supplies the rate texts, so it has to exist before the rate control and
 * outlive it. A language change relabels the existing items in place.
 */
#include "SettingsWidgetAudioResample.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "UIValueFormatter.h"
#include "framework/OwnItemTexts.h"
#include "framework/PropertyComboBox.h"
#include "framework/ProxyPropertyComponent.h"
#include "framework/SlotGuard.h"
#include "ui_SettingsWidgetAudioResample.h"
#include "framework/ScreenReader.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>

namespace Orvex {
namespace Gui {
namespace {

const char* const CONTEXT = "SettingsWidgetAudioResample";
// The macro only marks the text for extraction and yields the plain literal; the lookup happens at
// each translate call. Its context must equal CONTEXT, or no translation is found.
const char* const SAME_AS_INPUT = QT_TRANSLATE_NOOP("SettingsWidgetAudioResample", "Same as input");
// The sample rate that stands for the input's own.
constexpr int64_t ORIGINAL_RATE = -1;

// Used both to register the control and to report its changes, so the two agree. The prefix is the
// class id of IResample, while the constructor gives the base that of IFilterResample.
std::string SampleRateTag()
{
    return Proc::IResample::CLASS_ID + Core::Property::SEPARATOR + Conf::IFormatCodecAudio::TAG_SAMPLE_RATE;
}

std::string ChannelsTag()
{
    return Proc::IResample::CLASS_ID + Core::Property::SEPARATOR + Conf::IFormatCodecAudio::TAG_LAYOUT;
}

// The labels do not matter: the combo box shows the formatter's text of each
// rate, and the marker -1 ("Same as input") sorts first.
ProxyPropertyComponent::ValueList SortSampleRates(const ProxyPropertyComponent::ValueList& offered)
{
    ProxyPropertyComponent::ValueList result = offered;
    // Offered rates 48000, -1, 44100 come out as -1, 44100, 48000; equal rates keep their offered
    // order.
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.second.GetInt64() < b.second.GetInt64(); });
    return result;
}

ProxyPropertyComponent::ValueList RewriteChannels(const ProxyPropertyComponent::ValueList& offered)
{
    ProxyPropertyComponent::ValueList result;
    for (const auto& [label, value] : offered) {
        // The type is tested first so that GetString runs on strings only. Unlike the rates, the
        // layouts stay in the order in which they were offered.
        if (value.Type() == PropertyTypes::String && value.GetString() == Conf::LayoutRecord::Find(0).tag) {
            result.emplace_back(QCoreApplication::translate(CONTEXT, SAME_AS_INPUT).toStdString(),
                                Core::Property(ChannelsTag(), Conf::LayoutRecord::Find(0).tag));
        } else {
            result.emplace_back(label, value);
        }
    }
    return result;
}

} // namespace

SettingsWidgetAudioResample::SettingsWidgetAudioResample(const std::string& localizationDomain, QWidget* parent)
    : QWidget(parent)
    , SettingsWidgetBase(Proc::IFilterResample::CLASS_ID, this)
    , m_ui(std::make_unique<::Ui::SettingsWidgetAudioResample>())
    , m_localization(Core::GetLocalizationManagerForDomain(localizationDomain))
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    connect(m_ui->sampleRateBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetAudioResample::onSampleRateBoxCurrentIndexChanged);
    connect(m_ui->channelsBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetAudioResample::onChannelsBoxCurrentIndexChanged);

    // Must precede the registration below, which passes the formatter on as a raw pointer, null if
    // the factory returned none.
    m_sampleRateFormatter.reset(CreateSampleRateUIValueFormatter());
    if (m_sampleRateFormatter) {
        m_sampleRateFormatter->AddMarkerValue(Core::Property("Auto", ORIGINAL_RATE),
                                              QCoreApplication::translate(CONTEXT, SAME_AS_INPUT));
    }

    RegisterControl(
        SampleRateTag(),
        ProxyPropertyComponent::Create(
            PropertyComboBox::Create(m_ui->sampleRateBox, localizationDomain, m_sampleRateFormatter.get()),
            [](const ProxyPropertyComponent::ValueList& offered, int&) { return SortSampleRates(offered); }));
    RegisterControl(ChannelsTag(),
                    ProxyPropertyComponent::Create(
                        PropertyComboBox::Create(m_ui->channelsBox, localizationDomain),
                        [](const ProxyPropertyComponent::ValueList& offered, int&) { return RewriteChannels(offered); },
                        {}, [](const Core::Property& value) { return value; }));

    AddLabel(m_ui->sampleRateLabel);
    AddLabel(m_ui->channelsLabel);
}

// Members of this class are destroyed before the inherited m_controls, so without the explicit
// clear the formatter would be gone while the control still pointed to it.
SettingsWidgetAudioResample::~SettingsWidgetAudioResample()
{
    // The sample-rate control points to the formatter: release the controls first.
    m_controls.clear();
}

void SettingsWidgetAudioResample::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    GuardSlot("changeEvent", [this] {
        m_ui->sampleRateLabel->setText(QCoreApplication::translate("SettingsWidgetAudioResample", "Sample rate"));
        m_ui->channelsLabel->setText(QCoreApplication::translate("SettingsWidgetAudioResample", "Channels"));
        // "Same as input" is this widget's own text in both lists; the
        // formatter labels the marker of a later filling too.
        const QString sameAsInput = QCoreApplication::translate(CONTEXT, SAME_AS_INPUT);
        if (m_sampleRateFormatter)
            m_sampleRateFormatter->AddMarkerValue(Core::Property("Auto", ORIGINAL_RATE), sameAsInput);
        // Items are identified by their stored data, as their text is still in the old language:
        // the number -1 here, the tag of layout 0 as a string below.
        RetranslateOwnItems(m_ui->sampleRateBox, CONTEXT, {{QVariant(qlonglong(ORIGINAL_RATE)), SAME_AS_INPUT}});
        RetranslateOwnItems(m_ui->channelsBox, CONTEXT,
                            {{QString::fromStdString(Conf::LayoutRecord::Find(0).tag), SAME_AS_INPUT}});
    });
}

void SettingsWidgetAudioResample::onChannelsBoxCurrentIndexChanged(int)
{
    // The new index is not passed on; the notification names just the setting.
    GuardSlot("onChannelsBoxCurrentIndexChanged", [this] { NotifySettingChanged(ChannelsTag()); });
}

void SettingsWidgetAudioResample::onSampleRateBoxCurrentIndexChanged(int)
{
    GuardSlot("onSampleRateBoxCurrentIndexChanged", [this] { NotifySettingChanged(SampleRateTag()); });
}

} // namespace Gui
} // namespace Orvex
