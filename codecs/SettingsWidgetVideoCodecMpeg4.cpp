/*
 * Puts a profile list and an embedded rate-control block into one settings widget for the preset's
 * video codec node. The constructor builds the form, inserts the block, connects the value signals
 * and then registers the controls under their tags. After that, a change in a field runs a small
 * slot that reports that field's tag, without the new value, through NotifySettingChanged.
 */
#include "codecs/SettingsWidgetVideoCodecMpeg4.h"

#include "FormatConstants.h"
#include "Preset.h"
#include "framework/SlotGuard.h"
#include "codecs/VideoRateControl_p.h"
#include "framework/PropertyComboBox.h"
#include "ui_BitrateSelectionWidget.h"
#include "ui_SettingsWidgetVideoCodecMpeg4.h"
#include "framework/ScreenReader.h"

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;

// The false selects the block's video variant, with a typed bitrate. The block is a member and
// also a Qt child: members are destroyed before the QWidget base, so it leaves its parent's child
// list before that base deletes the remaining children.
SettingsWidgetVideoCodecMpeg4::SettingsWidgetVideoCodecMpeg4(const std::string& domain, QWidget* parent)
    : QWidget(parent),
      SettingsWidgetBase(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, this),
      m_ui(std::make_unique<Ui::SettingsWidgetVideoCodecMpeg4>()),
      m_bitrate(false, domain, this),
      m_localization(Core::GetLocalizationManagerForDomain(domain))
{
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    connect(m_ui->profileBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecMpeg4::onProfileBoxCurrentIndexChanged);
    // A dynamic property, so it can be read through a plain QObject pointer; showAdvancedSettings
    // is the switch that goes with it.
    setProperty(ISettingsWidget::HAS_ADVANCED_SETTINGS.c_str(), true);

    m_ui->baseLayout->addWidget(&m_bitrate);

    Ui::BitrateSelectionWidget* const rate = m_bitrate.Form();
    // After the block's own mode handler: the frames switch before the sinks hear.
    connect(rate->bitrateTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecMpeg4::onBitrateModeChanged);
    // Every text change, typed or set, not only the end of an edit.
    connect(rate->bitrateEdit, &QLineEdit::textChanged, this, &SettingsWidgetVideoCodecMpeg4::onBitrateValueChanged);
    connect(rate->qualitySlider, &QSlider::valueChanged, this, &SettingsWidgetVideoCodecMpeg4::onQualityChanged);

    const std::string& domainName = m_localization.Domain();
    RegisterVideoRateControls(*this, *this, m_bitrate, domainName);
    RegisterControl(EncodingOptionTag(IFormatCodec::TAG_PROFILE), PropertyComboBox::Create(m_ui->profileBox, domainName));
    AddLabel(m_ui->profileLabel);
}

SettingsWidgetVideoCodecMpeg4::~SettingsWidgetVideoCodecMpeg4() = default;

void SettingsWidgetVideoCodecMpeg4::showAdvancedSettings(bool state)
{
    m_ui->testFrame->setVisible(state);
}

void SettingsWidgetVideoCodecMpeg4::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Only this form's texts are renewed here. Qt passes the language change on to child widgets,
    // and the rate block renews its own in its changeEvent.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecMpeg4::onBitrateModeChanged()
{
    GuardSlot("onBitrateModeChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE_MODE); });
}

void SettingsWidgetVideoCodecMpeg4::onBitrateValueChanged()
{
    // Runs for intermediate texts too: typing 2500 into an empty field key by key reports 2, 25,
    // 250 and 2500, four notifications.
    GuardSlot("onBitrateValueChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE); });
}

void SettingsWidgetVideoCodecMpeg4::onQualityChanged()
{
    GuardSlot("onQualityChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_QUALITY); });
}

void SettingsWidgetVideoCodecMpeg4::onProfileBoxCurrentIndexChanged()
{
    // The tag has to be wrapped just as at registration, or the notification would name a
    // different setting than the profile control's.
    GuardSlot("onProfileBoxCurrentIndexChanged", [this] { NotifySettingChanged(EncodingOptionTag(IFormatCodec::TAG_PROFILE)); });
}

} // namespace Gui
} // namespace Orvex
