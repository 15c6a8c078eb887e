#pragma once
#include "formats/SettingsWidgetFormatBase.h"
#include "presetui_export.h"

#include <QWidget>
#include <memory>

namespace Ui {
class SettingsWidgetFormatMp3;
}

namespace Orvex {
namespace Gui {

/// \brief The MP3 container: one stream, no controls; keeps the preset tree it was given.
class PRESETUI_EXPORT SettingsWidgetFormatMp3 : public QWidget, public SettingsWidgetFormatBase
{
    Q_OBJECT
public:
    explicit SettingsWidgetFormatMp3(QWidget* parent = nullptr);
    ~SettingsWidgetFormatMp3() override;

    void SetConstraints(const ConstraintMap&) override {}
    void SetData(const Core::Property& data) override;
    Core::Property GetData() override;
    ControlPtr GetControl(const std::string&) override { return nullptr; }
    /// Always 1.
    unsigned int GetStreamCount() const override { return 1; }

private:
    std::unique_ptr<Ui::SettingsWidgetFormatMp3> m_ui;
    Core::Property m_tree;
};

} // namespace Gui
} // namespace Orvex
