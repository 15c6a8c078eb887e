#pragma once
#include "codecs/BitrateSelectionWidget.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <memory>

namespace Ui {
class SettingsWidgetVideoCodecMpeg4;
}

namespace Orvex {
namespace Gui {

/// \brief Settings widget of the MPEG-4 codec: the rate-control block and, as its
/// advanced part, the profile in the codec's encoding options.
class PRESETUI_EXPORT SettingsWidgetVideoCodecMpeg4 : public QWidget, public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
    Q_INTERFACES(Orvex::Gui::ISettingsWidget Orvex::Gui::SettingsWidgetImpl ControlAlignmentImpl)
public:
    explicit SettingsWidgetVideoCodecMpeg4(const std::string& domain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoCodecMpeg4() override;

public slots:
    void showAdvancedSettings(bool state);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();
    void onProfileBoxCurrentIndexChanged();

private:
    std::unique_ptr<Ui::SettingsWidgetVideoCodecMpeg4> m_ui;
    BitrateSelectionWidget m_bitrate; // a child of this widget, placed in baseLayout
    Core::DomainLocalizationManager m_localization;
};

} // namespace Gui
} // namespace Orvex
