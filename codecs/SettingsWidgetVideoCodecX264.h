#pragma once
#include "codecs/BitrateSelectionWidget.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <memory>

namespace Ui {
class SettingsWidgetVideoCodecX264;
}

namespace Orvex {
namespace Gui {

/// \brief Settings widget of the H.264 codec: the rate-control block, the number
/// of encoding passes and, in the codec's encoding options, profile, preset and
/// tune. Passes and the options row form the advanced part (showAdvancedSettings).
class PRESETUI_EXPORT SettingsWidgetVideoCodecX264 : public QWidget, public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
    Q_INTERFACES(Orvex::Gui::ISettingsWidget Orvex::Gui::SettingsWidgetImpl ControlAlignmentImpl)
public:
    explicit SettingsWidgetVideoCodecX264(const std::string& domain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoCodecX264() override;

public slots:
    void showAdvancedSettings(bool state);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();
    void onProfileBoxCurrentIndexChanged();
    void onPresetBoxCurrentIndexChanged();
    void onTuneBoxCurrentIndexChanged();
    void onEncodingPassesCurrentIndexChanged();

private:
    std::unique_ptr<Ui::SettingsWidgetVideoCodecX264> m_ui;
    BitrateSelectionWidget m_bitrate; // a child of this widget, placed first in baseLayout
    Core::DomainLocalizationManager m_localization;
};

} // namespace Gui
} // namespace Orvex
