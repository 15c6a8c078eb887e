#pragma once
#include "EffectGui.h"
#include "presetui_export.h"

#include <QWidget>
#include <memory>
#include <set>

class QPropertyAnimation;
namespace Ui {
class EffectSetupWidget;
}

namespace Orvex {
namespace Gui {
class SettingsWidgetParentWatch;

/// \brief Panel hosting one effect's settings widget above Reset, Cancel and
/// Apply buttons, which it reports to every registered IEffectPanelSink.
///
/// show() and hide() through IEffectPanel (or this class) animate the minimum
/// height between 0 and 200 px in 150 ms; through a plain QWidget pointer they
/// do not. The panel neither reads nor writes effect data. See IEffectPanel for
/// how the hosted widget's Qt parent and reference meet.
///
/// Like a settings widget, a referenced panel outlives a Qt parent that is
/// destroyed: it leaves the parent (hidden, without a parent) and is deleted
/// by its last Release. A panel nobody references belongs to its parent.
class PRESETUI_EXPORT EffectSetupWidget : public QWidget, public virtual IEffectPanel
{
    Q_OBJECT
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    explicit EffectSetupWidget(QWidget* parent = nullptr);
    ~EffectSetupWidget() override;

    void RegisterSink(IEffectPanelSink* sink) override;
    void UnregisterSink(IEffectPanelSink* sink) override;
    void SetEffectWidget(EffectGuiPtr gui) override;
    EffectGuiPtr EffectWidget() const override;

public slots:
    void show() override;
    void hide() override;

protected:
    /// On QEvent::LanguageChange the buttons' texts follow.
    void changeEvent(QEvent* event) override;

private slots:
    void animation(bool expand);
    void animationFinished();
    void NotifyReset();
    void NotifyCancel();
    void NotifyApply();

private:
    void DetachEffectWidget();
    void Notify(void (IEffectPanelSink::*operation)(), const char* name);

    std::unique_ptr<::Ui::EffectSetupWidget> m_ui;
    std::set<IEffectPanelSink*> m_sinks; // not owned; ordered by pointer value
    EffectGuiPtr m_effectWidget;         // its QWidget is our Qt child while held
    bool m_expanded = false;             // whether the last animation went to the expanded height
    QPropertyAnimation* m_animation = nullptr; // owned; null when none runs
    std::unique_ptr<SettingsWidgetParentWatch> m_parentWatch; // lets a referenced panel outlive its parent
};

} // namespace Gui
} // namespace Orvex
