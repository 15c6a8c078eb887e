/*
 * Connects a form with one encoder option, the preset, and an embedded rate-control block to
 * tagged settings. The constructor sets up the form, adds the block, connects the signals and
 * registers the controls. Later changes travel from a Qt signal through a slot to
 * NotifySettingChanged, carrying just the tag.
 */
#include "codecs/SettingsWidgetVideoCodecX265.h"

#include "FormatConstants.h"
#include "Preset.h"
#include "framework/SlotGuard.h"
#include "codecs/VideoRateControl_p.h"
#include "framework/PropertyComboBox.h"
#include "ui_BitrateSelectionWidget.h"
#include "ui_SettingsWidgetVideoCodecX265.h"
#include "framework/ScreenReader.h"

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;

// The block is both a member and a Qt child: it is destroyed with the members, before the QWidget
// base deletes what children are left, so it has one owner in effect.
SettingsWidgetVideoCodecX265::SettingsWidgetVideoCodecX265(const std::string& domain, QWidget* parent)
    : QWidget(parent),
      SettingsWidgetBase(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, this),
      m_ui(std::make_unique<Ui::SettingsWidgetVideoCodecX265>()),
      m_bitrate(false, domain, this),
      m_localization(Core::GetLocalizationManagerForDomain(domain))
{
    // Fills the pointers in m_ui; any use of a box or layout before this call would read an unset
    // pointer.
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    // The form has no profile box: onProfileBoxCurrentIndexChanged stays unconnected.
    connect(m_ui->qualityBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecX265::onPresetBoxCurrentIndexChanged);
    setProperty(ISettingsWidget::HAS_ADVANCED_SETTINGS.c_str(), true);

    // Appended behind whatever the form already placed in this layout; the layout does not own the
    // widget.
    m_ui->baseLayout->addWidget(&m_bitrate);

    Ui::BitrateSelectionWidget* const rate = m_bitrate.Form();
    // After the block's own mode handler: the frames switch before the sinks hear.
    connect(rate->bitrateTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &SettingsWidgetVideoCodecX265::onBitrateModeChanged);
    // Every text change, typed or set, not only the end of an edit.
    connect(rate->bitrateEdit, &QLineEdit::textChanged, this, &SettingsWidgetVideoCodecX265::onBitrateValueChanged);
    // valueChanged also fires when code sets the slider, so loading a value can reach the slot as
    // well as a user's drag.
    connect(rate->qualitySlider, &QSlider::valueChanged, this, &SettingsWidgetVideoCodecX265::onQualityChanged);

    const std::string& domainName = m_localization.Domain();
    RegisterVideoRateControls(*this, *this, m_bitrate, domainName);
    // The slot for qualityBox builds its tag with the same call; the two must stay equal for the
    // change to refer to this control.
    RegisterControl(EncodingOptionTag(IFormatCodec::TAG_PRESET), PropertyComboBox::Create(m_ui->qualityBox, domainName));
}

// Kept out of the header, where the form class is incomplete and unique_ptr could not delete it.
SettingsWidgetVideoCodecX265::~SettingsWidgetVideoCodecX265() = default;

void SettingsWidgetVideoCodecX265::showAdvancedSettings(bool state)
{
    m_ui->testFrame->setVisible(state);
}

void SettingsWidgetVideoCodecX265::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event when the translator changes; the call renews the texts of this form
    // only, not those of the block's form.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

void SettingsWidgetVideoCodecX265::onBitrateModeChanged()
{
    GuardSlot("onBitrateModeChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE_MODE); });
}

void SettingsWidgetVideoCodecX265::onBitrateValueChanged()
{
    GuardSlot("onBitrateValueChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_BITRATE); });
}

void SettingsWidgetVideoCodecX265::onQualityChanged()
{
    GuardSlot("onQualityChanged", [this] { NotifySettingChanged(IFormatCodec::TAG_QUALITY); });
}

void SettingsWidgetVideoCodecX265::onProfileBoxCurrentIndexChanged()
{
    GuardSlot("onProfileBoxCurrentIndexChanged", [this] { NotifySettingChanged(EncodingOptionTag(IFormatCodec::TAG_PROFILE)); });
}

void SettingsWidgetVideoCodecX265::onPresetBoxCurrentIndexChanged()
{
    GuardSlot("onPresetBoxCurrentIndexChanged", [this] { NotifySettingChanged(EncodingOptionTag(IFormatCodec::TAG_PRESET)); });
}

} // namespace Gui
} // namespace Orvex
