#pragma once
#include "Localization.h"
#include "SettingsManager.h"
#include "framework/ProxyPropertyComponent.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QLineEdit;

namespace Ui {
class SettingsWidgetVideoResize;
}

namespace Orvex {
namespace Gui {

/// \brief Settings of the video resize filter: the output frame size (a fixed
/// list with preset sizes, or the sizes a constraint allows), width and height
/// with a keep-proportions lock, the resize quality and the resize method with
/// preview pictures.
///
/// "Smart fit...", "Up to size..." and the preset sizes exist only in the
/// widget: they are stored as IResize::FRAME_SIZE_CUSTOM with a resize mode
/// and the width and height. The lock state persists in the settings store
/// under "keepRatioState".
class PRESETUI_EXPORT SettingsWidgetVideoResize : public QWidget, public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
public:
    /// Frame-size values that only the combo box holds (IResize::FRAME_SIZE_CUSTOM
    /// with a suffix); they read back as FRAME_SIZE_CUSTOM.
    static const std::string FRAME_SIZE_SMART_FIT;
    static const std::string FRAME_SIZE_UP_TO;
    static const std::string FRAME_SIZE_WITH_VALUE;
    /// The preset sizes (width, height) of the built-in list, in list order.
    static const std::array<std::pair<int32_t, int32_t>, 15> PRESET_FRAME_SIZES;

    SettingsWidgetVideoResize(const std::shared_ptr<App::ISettingsManager>& settings,
                              const std::string& localizationDomain, QWidget* parent = nullptr);
    ~SettingsWidgetVideoResize() override;

    /// The base behaviour, then the entry and the enabled states follow the data:
    /// a custom size with mode smart fit or up to shows that entry, a custom
    /// size equal to a preset shows the preset. Throws ChildNameIsNotFound when
    /// the data lacks the width, height or mode.
    void SetData(const Core::Property& data) override;

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onFrameSizeBoxCurrentIndexChanged();
    void onWidthEditValueEdited();
    void onHeightEditValueEdited();
    void onResizeQualityBoxCurrentIndexChanged();
    void onResizeMethodBoxCurrentIndexChanged();
    void onKeepRatioCheckBoxStateChanged();
    void onShowFrameSizeInfo();

private:
    void ShowArrow();
    using ValueList = ProxyPropertyComponent::ValueList;

    void FramesizeUpdated();
    Core::Property ModeGetValue(const Core::Property& value);
    void ResizeMethodChanged();
    void ResizeValueChanged();
    ValueList BuildFrameSizeList(const ValueList& offered, int& selected);
    Core::Property ModeSetValue(const Core::Property& value);
    ValueList BuildResizeQualityList(const ValueList& offered, int& selected);
    ValueList BuildResizeMethodList(const ValueList& offered, int& selected);
    void UpdateProportionalValue(QLineEdit* edited, const std::string& sourceTag, const std::string& targetTag,
                                 double factor);
    void UpdateProportion();
    void NotifyResizeSetting(const std::string& key);
    /// The help button's text for a frame-size entry, in the current language;
    /// empty for an entry without help.
    QString FrameSizeHelp(const std::string& frameSize) const;
    /// Whether the resize-method box holds exactly these modes, in this order.
    bool ModeListHolds(const std::vector<std::string>& modes) const;
    /// The preview picture of a mode ("original" or a resize mode's value),
    /// loaded from the resources at its first use only.
    const QPixmap& Preview(const QString& name);

    std::unique_ptr<::Ui::SettingsWidgetVideoResize> m_ui;
    Core::DomainLocalizationManager m_localization;
    std::shared_ptr<App::ISettingsManager> m_settings;
    boost::intrusive_ptr<Conf::IConstraintConsumer> m_frameSizeBox;    // the combo box's own control, not its proxy
    boost::intrusive_ptr<Conf::IConstraintConsumer> m_resizeMethodBox; // likewise
    bool m_updateGuard = true; // false while a proportional update writes the other dimension
    double m_proportion = 1.0; // width / height while the lock is on
    int64_t m_cachedWidth = 0; // of the last SetData
    int64_t m_cachedHeight = 0;
    int64_t m_fixedEntryCount = 0; // entries before the preset sizes: 6 with the built-in list, else 0
    // The preview pictures loaded so far, by name: one drive refills the mode
    // list several times, and each refill asks for the pictures again.
    std::map<QString, QPixmap> m_previews;
    QString m_shownSource; // the preview names on image1 and image2; empty before the first
    QString m_shownResult;
};

} // namespace Gui
} // namespace Orvex
