#pragma once
#include "formats/SettingsWidgetFormatBase.h"
#include "presetui_export.h"

#include <QWidget>
#include <cstdint>
#include <memory>

namespace Ui {
class SettingsWidgetFormatAvi;
}

namespace Orvex {
namespace Gui {

/// \brief The AVI container: no controls of its own; keeps the preset tree it was
/// given and counts its streams. The host may add or remove streams through the
/// two slots, and is told the new count through its format sink.
class PRESETUI_EXPORT SettingsWidgetFormatAvi : public QWidget, public SettingsWidgetFormatBase
{
    Q_OBJECT
public:
    explicit SettingsWidgetFormatAvi(QWidget* parent = nullptr);
    ~SettingsWidgetFormatAvi() override;

    void SetConstraints(const ConstraintMap&) override {}
    /// Stores a copy of the tree; the stream count becomes the number of its streams.
    void SetData(const Core::Property& data) override;
    Core::Property GetData() override;
    ControlPtr GetControl(const std::string&) override { return nullptr; }
    unsigned int GetStreamCount() const override;

public slots:
    void onAddStreamClicked();
    /// Stops at zero streams.
    void onRemoveStreamClicked();

private:
    void ChangeStreamCount(int32_t count);

    std::unique_ptr<Ui::SettingsWidgetFormatAvi> m_ui;
    int32_t m_streamCount = 2;
    Core::Property m_tree;
};

} // namespace Gui
} // namespace Orvex
