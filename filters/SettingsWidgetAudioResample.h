#pragma once
#include "Localization.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <QWidget>
#include <memory>

namespace Ui {
class SettingsWidgetAudioResample;
}

namespace Orvex {
namespace Gui {
class UIValueFormatter;

/// \brief Settings of the audio resample filter: the sample rate (ascending, the
/// marker -1 first as "Same as input") and the channel layout (layout 0 shown as
/// "Same as input").
class PRESETUI_EXPORT SettingsWidgetAudioResample : public QWidget, public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
public:
    explicit SettingsWidgetAudioResample(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetAudioResample() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onChannelsBoxCurrentIndexChanged(int index);
    void onSampleRateBoxCurrentIndexChanged(int index);

private:
    std::unique_ptr<::Ui::SettingsWidgetAudioResample> m_ui;
    Core::DomainLocalizationManager m_localization;
    std::unique_ptr<UIValueFormatter> m_sampleRateFormatter; // may be null; used by the sample-rate control
};

} // namespace Gui
} // namespace Orvex
