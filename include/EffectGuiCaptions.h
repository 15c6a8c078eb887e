#pragma once
#include "EffectGui.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

class QFontDialog;
namespace Ui {
class EffectGuiCaptions;
}

namespace Orvex {
namespace Gui {

/// \brief Settings widget of the captions effect: the caption text, a font
/// button, a transparency slider (0 to 100 %) and a colour button.
///
/// Its data tree has an empty root name and two bound entries:
/// - TAG_TEXT: the caption text (String);
/// - TAG_TRANSPARENCY: the transparency in percent (Int64, 0 to 100).
/// The font and the colour are not bound to any property: the font dialog's
/// choice is neither stored nor applied, and the colour button's signals are
/// not connected.
/// \code
/// Orvex::Core::Property data("");
/// data.SetChild(EffectGuiCaptions::TAG_TEXT, "Hello");
/// data.SetChild(EffectGuiCaptions::TAG_TRANSPARENCY, int64_t(25));
/// auto gui = EffectGuiCaptions::CreateSettingsWidget(parentWidget);
/// gui->SetData(data);
/// \endcode
class PRESETUI_EXPORT EffectGuiCaptions : public QWidget, public SettingsWidgetBase<IEffectGui>
{
    Q_OBJECT
    Q_INTERFACES(Orvex::Gui::IEffectGui Orvex::Gui::SettingsWidgetImpl ControlAlignmentImpl)

public:
    static const std::string TAG_TEXT;
    static const std::string TAG_TRANSPARENCY;

    explicit EffectGuiCaptions(QWidget* parent = nullptr);
    ~EffectGuiCaptions() override;

    /// A new captions widget with that Qt parent; null (and nothing created)
    /// when the parent is null.
    static EffectGuiPtr CreateSettingsWidget(QWidget* parent);
    /// A new captions widget whose Qt parent is the given settings widget's
    /// widget; null for a null argument. The argument's reference is released.
    static EffectGuiPtr CreateSettingsWidget(SettingsWidgetPtr parent);

    std::string ClassID() const override;
    std::string GetEffectName() const override;
    std::string GetEffectCategory() const override;
    QImage GetEffectIcon() const override;

protected:
    /// On QEvent::LanguageChange the form's texts follow, the transparency
    /// read-out keeps the slider's value.
    void changeEvent(QEvent* event) override;

private slots:
    void OnShowFontDialog();
    void OnFontChanged(QFont font);

private:
    const std::string m_classId;
    const std::string m_effectName;
    const std::string m_effectCategory;
    const QImage m_icon;
    std::unique_ptr<::Ui::EffectGuiCaptions> m_ui;
    QPointer<QFontDialog> m_fontDialog; // owned by this widget (Qt child)
};

} // namespace Gui
} // namespace Orvex
