#pragma once
#include "codecs/BitrateSelectionWidget.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <memory>

namespace Ui {
class SettingsWidgetVideoCodecX265;
}

namespace Orvex {
namespace Gui {

/// \brief Settings widget of the H.265 codec: the rate-control block and, as its
/// advanced part, the encoder preset in the codec's encoding options.
class PRESETUI_EXPORT SettingsWidgetVideoCodecX265 : public QWidget, public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
    Q_INTERFACES(Orvex::Gui::ISettingsWidget Orvex::Gui::SettingsWidgetImpl ControlAlignmentImpl)
public:
    explicit SettingsWidgetVideoCodecX265(const std::string& domain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoCodecX265() override;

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

private:
    std::unique_ptr<Ui::SettingsWidgetVideoCodecX265> m_ui;
    BitrateSelectionWidget m_bitrate; // a child of this widget, placed in baseLayout
    Core::DomainLocalizationManager m_localization;
};

} // namespace Gui
} // namespace Orvex
