/*
 * Reports changes of a video codec's rate control to the settings framework. The constructor
 * connects the form's signals to the slots and registers the same controls by tag; each slot then
 * only sends the tag of the control that changed. The widget is itself the rate-control form, so
 * there is no second form to build or retranslate here.
 */
#include "codecs/SettingsWidgetVideoCodecCVBR.h"

#include "FormatConstants.h"
#include "Preset.h"
#include "framework/SlotGuard.h"
#include "codecs/VideoRateControl_p.h"
#include "ui_BitrateSelectionWidget.h"

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;

SettingsWidgetVideoCodecCVBR::SettingsWidgetVideoCodecCVBR(const std::string& domain, QWidget* parent)
    : BitrateSelectionWidget(false, domain, parent),
      SettingsWidgetBase(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, this),
      m_localization(Core::GetLocalizationManagerForDomain(domain))
{
    Ui::BitrateSelectionWidget* const form = Form();
    // The base connected its own mode handler first: the frames switch before the sinks hear.
    connect(form->bitrateTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecCVBR::onBitrateModeChanged);
    // Every text change, typed or set, not only the end of an edit.
    connect(form->bitrateEdit, &QLineEdit::textChanged, this, &SettingsWidgetVideoCodecCVBR::onBitrateValueChanged);
    connect(form->qualitySlider, &QSlider::valueChanged, this, &SettingsWidgetVideoCodecCVBR::onQualityChanged);

    // One object fills all three roles: it keeps the registered controls, aligns the labels and
    // supplies the form.
    RegisterVideoRateControls(*this, *this, *this, m_localization.Domain());
    // The shared function adds just the mode and bitrate labels, so the quality pair joins the
    // alignment here.
    AddLabel(form->qualityLabel);
    AddLabel(form->qualityValueLabel);
}

SettingsWidgetVideoCodecCVBR::~SettingsWidgetVideoCodecCVBR() = default;

void SettingsWidgetVideoCodecCVBR::onBitrateModeChanged()
{
    GuardSlot("onBitrateModeChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE_MODE); });
}

void SettingsWidgetVideoCodecCVBR::onBitrateValueChanged()
{
    GuardSlot("onBitrateValueChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE); });
}

void SettingsWidgetVideoCodecCVBR::onQualityChanged()
{
    GuardSlot("onQualityChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_QUALITY); });
}

} // namespace Gui
} // namespace Orvex
