#pragma once
#include "codecs/BitrateSelectionWidget.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

namespace Orvex {
namespace Gui {

/// \brief Settings widget of an audio codec: bitrate mode, bitrate (picked from
/// the offered values) and quality, rooted at the preset's audio codec node.
class PRESETUI_EXPORT SettingsWidgetAudioCodec : public BitrateSelectionWidget,
                                                 public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
    Q_INTERFACES(Orvex::Gui::ISettingsWidget Orvex::Gui::SettingsWidgetImpl ControlAlignmentImpl)
public:
    explicit SettingsWidgetAudioCodec(const std::string& domain, QWidget* parent = nullptr);
    ~SettingsWidgetAudioCodec() override;

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();

private:
    Core::DomainLocalizationManager m_localization;
};

} // namespace Gui
} // namespace Orvex
