/*
 * Binds the form's boxes and an embedded rate-control block to tagged settings. The constructor
 * builds the form, puts the block in front, connects change signals to slots and registers
 * controls under their tags. A user's change then runs from the Qt signal into a slot, which
 * passes the tag on through NotifySettingChanged. For profile, preset, tune and passes the slot
 * must name the same tag the box was registered with, so change both together.
 */
#include "codecs/SettingsWidgetVideoCodecX264.h"

#include "FormatConstants.h"
#include "Preset.h"
#include "framework/SlotGuard.h"
#include "codecs/VideoRateControl_p.h"
#include "framework/PropertyComboBox.h"
#include "ui_BitrateSelectionWidget.h"
#include "ui_SettingsWidgetVideoCodecX264.h"
#include "framework/ScreenReader.h"

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;
using Conf::IFormatCodecVideo;

// m_bitrate is a member and also a Qt child of this widget. Members are destroyed before the
// QWidget base, so the block leaves its parent before QWidget deletes the remaining children, and
// it is not deleted twice.
SettingsWidgetVideoCodecX264::SettingsWidgetVideoCodecX264(const std::string& domain, QWidget* parent)
    : QWidget(parent),
      SettingsWidgetBase(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, this),
      m_ui(std::make_unique<Ui::SettingsWidgetVideoCodecX264>()),
      m_bitrate(false, domain, this),
      m_localization(Core::GetLocalizationManagerForDomain(domain))
{
    // Must come first: it creates the boxes and layouts that the m_ui pointers below refer to.
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    // QComboBox may overload currentIndexChanged, so qOverload picks the int form; the slot takes
    // no argument and Qt drops the index.
    connect(m_ui->profileBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecX264::onProfileBoxCurrentIndexChanged);
    connect(m_ui->qualityBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecX264::onPresetBoxCurrentIndexChanged);
    connect(m_ui->tuneBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecX264::onTuneBoxCurrentIndexChanged);
    connect(m_ui->encodingPassesBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecX264::onEncodingPassesCurrentIndexChanged);
    setProperty(ISettingsWidget::HAS_ADVANCED_SETTINGS.c_str(), true);

    // The form holds only the passes column: the rate-control block goes in front of it.
    m_ui->baseLayout->insertWidget(0, &m_bitrate);
    // The layout takes ownership of the spacer, which lands behind both the block and the passes
    // column.
    m_ui->baseLayout->addSpacerItem(new QSpacerItem(30, 20));

    Ui::BitrateSelectionWidget* const rate = m_bitrate.Form();
    // After the block's own mode handler: the frames switch before the sinks hear.
    connect(rate->bitrateTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecX264::onBitrateModeChanged);
    // Every text change, typed or set, not only the end of an edit.
    connect(rate->bitrateEdit, &QLineEdit::textChanged, this, &SettingsWidgetVideoCodecX264::onBitrateValueChanged);
    connect(rate->qualitySlider, &QSlider::valueChanged, this, &SettingsWidgetVideoCodecX264::onQualityChanged);

    const std::string& domainName = m_localization.Domain();
    // The same object goes in twice, once as the registry of controls and once as the holder of
    // the labels to align.
    RegisterVideoRateControls(*this, *this, m_bitrate, domainName);
    RegisterControl(EncodingOptionTag(IFormatCodec::TAG_PROFILE), PropertyComboBox::Create(m_ui->profileBox, domainName));
    RegisterControl(EncodingOptionTag(IFormatCodec::TAG_PRESET), PropertyComboBox::Create(m_ui->qualityBox, domainName));
    RegisterControl(EncodingOptionTag(IFormatCodecVideo::TAG_X264_TUNE),
                    PropertyComboBox::Create(m_ui->tuneBox, domainName));
    // A plain tag, unlike the three above: the number of passes is not kept below the encoding
    // options node.
    RegisterControl(IFormatCodecVideo::TAG_MULTIPASS_ENCODING,
                    PropertyComboBox::Create(m_ui->encodingPassesBox, domainName));
    AddLabel(m_ui->profileLabel);
}

// Defined here because the header only forward-declares the form class, and unique_ptr needs the
// complete type to delete it.
SettingsWidgetVideoCodecX264::~SettingsWidgetVideoCodecX264() = default;

// Only visibility changes; the boxes keep their values and stay registered while hidden.
void SettingsWidgetVideoCodecX264::showAdvancedSettings(bool state)
{
    m_ui->testFrame->setVisible(state);
    m_ui->encodingPassesWidget->setVisible(state);
    // The block's spacer stands in for the hidden passes column.
    m_bitrate.SetAdvancedLayout(state);
}

void SettingsWidgetVideoCodecX264::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecX264::onBitrateModeChanged()
{
    // Only the tag is passed on, not the new mode.
    GuardSlot("onBitrateModeChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE_MODE); });
}

void SettingsWidgetVideoCodecX264::onBitrateValueChanged()
{
    GuardSlot("onBitrateValueChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE); });
}

void SettingsWidgetVideoCodecX264::onQualityChanged()
{
    GuardSlot("onQualityChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_QUALITY); });
}

void SettingsWidgetVideoCodecX264::onProfileBoxCurrentIndexChanged()
{
    GuardSlot("onProfileBoxCurrentIndexChanged", [this] { NotifySettingChanged(EncodingOptionTag(IFormatCodec::TAG_PROFILE)); });
}

void SettingsWidgetVideoCodecX264::onPresetBoxCurrentIndexChanged()
{
    GuardSlot("onPresetBoxCurrentIndexChanged", [this] { NotifySettingChanged(EncodingOptionTag(IFormatCodec::TAG_PRESET)); });
}

void SettingsWidgetVideoCodecX264::onTuneBoxCurrentIndexChanged()
{
    GuardSlot("onTuneBoxCurrentIndexChanged", [this] { NotifySettingChanged(EncodingOptionTag(IFormatCodecVideo::TAG_X264_TUNE)); });
}

void SettingsWidgetVideoCodecX264::onEncodingPassesCurrentIndexChanged()
{
    // Uses the bare tag, matching the registration in the constructor; wrapped in
    // EncodingOptionTag it would name another setting.
    GuardSlot("onEncodingPassesCurrentIndexChanged", [this] { NotifySettingChanged(IFormatCodecVideo::TAG_MULTIPASS_ENCODING); });
}

} // namespace Gui
} // namespace Orvex
