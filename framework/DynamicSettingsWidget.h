#pragma once
#include "Localization.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class DynamicSettingsWidget;
}

namespace Orvex {
namespace Gui {
class ControlEventSink;

/// \brief A settings widget generated from a parameter description: one form row
/// per parameter, each a caption and a standard Qt input bound to a control.
///
/// Its root name is empty, so a change of the input under tag t is announced as
/// SEPARATOR + t. Built by WidgetGenerator::Create. Captions and combo-box
/// items follow a language change.
class PRESETUI_EXPORT DynamicSettingsWidget : public QWidget, public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
public:
    explicit DynamicSettingsWidget(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~DynamicSettingsWidget() override;

    /// Adds the row of one parameter description; a malformed one is skipped
    /// with a warning.
    void AddParameter(const Core::Property& parameter);

protected:
    void changeEvent(QEvent* event) override;

private:
    Core::DomainLocalizationManager m_localization;
    // The caption labels with their text keys; the labels are owned by the form.
    std::vector<std::pair<QPointer<QLabel>, std::string>> m_captions;
    std::unique_ptr<Ui::DynamicSettingsWidget> m_ui;
    std::vector<std::unique_ptr<ControlEventSink>> m_eventSinks; // owned; disconnect when deleted
};

} // namespace Gui
} // namespace Orvex
