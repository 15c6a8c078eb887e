#pragma once
#include "Localization.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <QWidget>
#include <memory>

namespace Ui {
class SettingsWidgetVideoResample;
}

namespace Orvex {
namespace Gui {

/// \brief Settings of the frame-rate filter: one combo box with the frame rates a
/// constraint allows, in ascending order, the input's own rate shown as
/// "Same as input".
class PRESETUI_EXPORT SettingsWidgetVideoResample : public QWidget, public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
public:
    explicit SettingsWidgetVideoResample(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoResample() override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onFrameRateBoxCurrentIndexChanged(int index);

private:
    std::unique_ptr<::Ui::SettingsWidgetVideoResample> m_ui;
    Core::DomainLocalizationManager m_localization;
    boost::intrusive_ptr<Conf::IConstraintConsumer> m_frameRateBox; // the combo box's own control, behind the proxy
};

} // namespace Gui
} // namespace Orvex
