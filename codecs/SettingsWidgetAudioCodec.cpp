#include "codecs/SettingsWidgetAudioCodec.h"

#include "FormatConstants.h"
#include "Preset.h"
#include "framework/SlotGuard.h"
#include "framework/PropertyComboBox.h"
#include "framework/PropertySlider.h"
#include "ui_BitrateSelectionWidget.h"

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;

SettingsWidgetAudioCodec::SettingsWidgetAudioCodec(const std::string& domain, QWidget* parent)
    : BitrateSelectionWidget(true, domain, parent),
      SettingsWidgetBase(Conf::IPreset::KEY_FILTER_AUDIO_CODEC, this),
      m_localization(Core::GetLocalizationManagerForDomain(domain))
{
    Ui::BitrateSelectionWidget* const form = Form();
    // The base connected its own mode handler first, so the frames are switched
    // before onBitrateModeChanged tells the sinks.
    connect(form->bitrateTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetAudioCodec::onBitrateModeChanged);
    connect(form->audioBitrateBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetAudioCodec::onBitrateValueChanged);
    connect(form->qualitySlider, &QSlider::valueChanged, this, &SettingsWidgetAudioCodec::onQualityChanged);

    const std::string& domainName = m_localization.Domain();
    RegisterControl(IFormatCodec::TAG_BITRATE_MODE,
                    PropertyComboBox::Create(form->bitrateTypeBox, domainName, GetFormatter()));
    RegisterControl(IFormatCodec::TAG_BITRATE,
                    PropertyComboBox::Create(form->audioBitrateBox, domainName, GetFormatter()));
    RegisterControl(IFormatCodec::TAG_QUALITY, PropertySlider::Create(form->qualitySlider));

    // bitrateLabel belongs to the hidden video frame; it still takes part in the
    // alignment so that the audio and video columns line up alike.
    AddLabel(form->bitrateTypeLabel);
    AddLabel(form->bitrateLabel);
}

SettingsWidgetAudioCodec::~SettingsWidgetAudioCodec() = default;

void SettingsWidgetAudioCodec::onBitrateModeChanged()
{
    GuardSlot("onBitrateModeChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE_MODE); });
}

void SettingsWidgetAudioCodec::onBitrateValueChanged()
{
    GuardSlot("onBitrateValueChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE); });
}

void SettingsWidgetAudioCodec::onQualityChanged()
{
    GuardSlot("onQualityChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_QUALITY); });
}

} // namespace Gui
} // namespace Orvex
