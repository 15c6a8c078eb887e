#pragma once
#include "codecs/BitrateSelectionWidget.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

namespace Orvex {
namespace Gui {

/// \brief Settings widget of the video codecs that offer only rate control
/// (bitrate mode, typed bitrate, quality); the rate-control form is its only form.
class PRESETUI_EXPORT SettingsWidgetVideoCodecCVBR : public BitrateSelectionWidget,
                                                     public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
    Q_INTERFACES(Orvex::Gui::ISettingsWidget Orvex::Gui::SettingsWidgetImpl ControlAlignmentImpl)
public:
    explicit SettingsWidgetVideoCodecCVBR(const std::string& domain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoCodecCVBR() override;

private slots:
    void onBitrateModeChanged();
    void onBitrateValueChanged();
    void onQualityChanged();

private:
    Core::DomainLocalizationManager m_localization;
};

} // namespace Gui
} // namespace Orvex
