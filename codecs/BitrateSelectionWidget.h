#pragma once
#include "Localization.h"
#include "presetui_export.h"

#include <QWidget>
#include <memory>
#include <string>

namespace Ui {
class BitrateSelectionWidget;
}

namespace Orvex {
namespace Gui {
class UIValueFormatter;

/// \brief The rate-control block of the codec widgets: bitrate mode, the bitrate
/// field of that mode and a quality slider with its value label.
///
/// It binds no property itself: the embedding widget creates the controls on the
/// form's widgets (Form()) and registers them under its codec tags. The audio
/// variant picks the bitrate from a combo box, the video variant types it into a
/// numeric edit, with a disabled placeholder in the automatic mode.
/// \code
/// BitrateSelectionWidget rate(false, domain, this);
/// RegisterControl(IFormatCodec::TAG_BITRATE,
///                 PropertyEditBox::Create(rate.Form()->bitrateEdit, rate.GetFormatter()));
/// \endcode
class PRESETUI_EXPORT BitrateSelectionWidget : public QWidget
{
    Q_OBJECT
public:
    BitrateSelectionWidget(bool audio, const std::string& domain, QWidget* parent = nullptr);
    ~BitrateSelectionWidget() override;

    /// The form with every widget, layout and spacer; include "ui_BitrateSelectionWidget.h".
    Ui::BitrateSelectionWidget* Form() const { return m_ui.get(); }
    /// The bitrate formatter for the embedding widget's bitrate control; owned by
    /// this widget, so controls given it must not outlive it. May be null.
    UIValueFormatter* GetFormatter() const { return m_formatter.get(); }
    bool IsAudio() const { return m_audio; }

    /// Hides the trailing spacer while the advanced column beside this block is
    /// shown, so the spacer takes that column's place when it is hidden.
    void SetAdvancedLayout(bool advanced);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onBitrateTypeBoxCurrentIndexChanged(int index);
    void onQualitySliderValueChanged();

private:
    void RetranslateUi();
    /// Labels the automatic mode "Auto" in the current language, whatever
    /// label its constraint gave it.
    void LabelAutomaticMode();

    std::unique_ptr<Ui::BitrateSelectionWidget> m_ui;
    Core::DomainLocalizationManager m_localization;
    std::unique_ptr<UIValueFormatter> m_formatter;
    const bool m_audio;
};

} // namespace Gui
} // namespace Orvex
