#pragma once
#include "Localization.h"
#include "formats/SettingsWidgetFormatBase.h"
#include "presetui_export.h"

#include <QPointer>
#include <QWidget>
#include <map>
#include <memory>
#include <string>

namespace Ui {
class SettingsWidgetFormatDvd;
}

namespace Orvex {
namespace Gui {
class BitrateSelectionWidget;

/// \brief The DVD container: TV standard, aspect ratio, disc type and the video
/// bitrate. Its data is the whole preset tree; choosing a TV standard or an
/// aspect ratio rewrites the video stream's frame size, frame rate and pixel
/// aspect in it. Always two streams.
class PRESETUI_EXPORT SettingsWidgetFormatDvd : public QWidget, public SettingsWidgetFormatBase
{
    Q_OBJECT
public:
    explicit SettingsWidgetFormatDvd(const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetFormatDvd() override;

    /// Sets the audio stream to "same as input" (sample rate -1, unknown layout),
    /// loads the tree and shows the aspect ratio its frame size and pixel aspect
    /// make. Throws Orvex::Core::ChildNameIsNotFound when the tree lacks the video
    /// stream's width, height or pixel aspect.
    void SetData(const Core::Property& data) override;
    unsigned int GetStreamCount() const override { return 2; }

    /// Value of the aspect choice: "16:9" or "4:3".
    static const char* const ASPECT_TAG;

private slots:
    void onTVStandardChanged();
    void onAspectChanged();
    void onDVDTypeChanged();
    void onBitrateModeChanged();
    void onBitrateValueChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void UpdateAspect();
    void ApplyTVStandard();

    std::unique_ptr<Ui::SettingsWidgetFormatDvd> m_ui;
    QPointer<BitrateSelectionWidget> m_bitrateWidget; // owned by this widget as its Qt parent
    Core::DomainLocalizationManager m_localization;
    std::map<std::string, ControlPtr> m_comboControls; // TV standard, disc size and aspect
};

} // namespace Gui
} // namespace Orvex
