#pragma once
#include "formats/SettingsWidgetFormatBase.h"
#include "presetui_export.h"

#include <QWidget>
#include <cstdint>
#include <memory>

namespace Ui {
class SettingsWidgetFormatMp4;
}

namespace Orvex {
namespace Gui {

/// \brief The MP4 container: the progressive-download and PSP-mode flags. It has
/// an advanced section (the whole widget), shown through showAdvancedSettings.
class PRESETUI_EXPORT SettingsWidgetFormatMp4 : public QWidget, public SettingsWidgetFormatBase
{
    Q_OBJECT
public:
    explicit SettingsWidgetFormatMp4(QWidget* parent = nullptr);
    ~SettingsWidgetFormatMp4() override;

    void SetConstraints(const ConstraintMap&) override {}
    /// Takes only the two flags (those present) and the stream count from the tree.
    void SetData(const Core::Property& data) override;
    unsigned int GetStreamCount() const override;

public slots:
    void onProgressiveReadToggled(bool);
    void onPspModeToggled(bool);
    void showAdvancedSettings(bool visible);

protected:
    void changeEvent(QEvent* event) override;

private:

    std::unique_ptr<Ui::SettingsWidgetFormatMp4> m_ui;
    int32_t m_streamCount = 2;
};

} // namespace Gui
} // namespace Orvex
