#pragma once
/// \brief The effect interfaces: an effect's settings widget (IEffectGui), the
/// panel that hosts one (IEffectPanel) and the receivers of the panel's
/// Reset, Apply and Cancel buttons (IEffectPanelSink).
///
/// \code
/// boost::intrusive_ptr<Orvex::Gui::IEffectPanel> panel(new Orvex::Gui::EffectSetupWidget);
/// panel->SetEffectWidget(Orvex::Gui::EffectGuiCaptions::CreateSettingsWidget(window));
/// panel->RegisterSink(this);   // this: an IEffectPanelSink that outlives the registration
/// panel->show();               // animated; a call through QWidget* is not
/// \endcode
#include "SettingsWidget.h"
#include "orvex_platform_export.h"

#include <QImage>
#include <QObject>
#include <string>

namespace Orvex {
namespace Gui {

/// An effect's settings widget: a settings widget with an identity.
class ORVEX_PLATFORM_EXPORT IEffectGui : public virtual ISettingsWidget
{
public:
    ~IEffectGui() override;

    virtual std::string ClassID() const = 0;
    virtual std::string GetEffectName() const = 0;
    virtual std::string GetEffectCategory() const = 0;
    virtual QImage GetEffectIcon() const = 0;
};

using EffectGuiPtr = boost::intrusive_ptr<IEffectGui>;

/// Receives the buttons of an effect panel. Sinks are not owned by the panel
/// (hence no public destructor here): unregister a sink before destroying it.
class ORVEX_PLATFORM_EXPORT IEffectPanelSink
{
public:
    virtual void OnReset() = 0;
    virtual void OnApply() = 0;
    virtual void OnCancel() = 0;

protected:
    ~IEffectPanelSink();
};

/// A panel hosting one effect widget above Reset, Cancel and Apply buttons.
///
/// While hosted, the effect widget's QWidget is a Qt child of the panel and the
/// panel holds one reference to it. When the panel lets go of it (another
/// widget set, null set, or the panel destroyed) the QWidget is first taken out
/// of the panel (hidden, no Qt parent) and only then released, so a host that
/// still holds a reference keeps a live, parentless widget, and one that holds
/// none sees it deleted exactly once.
class ORVEX_PLATFORM_EXPORT IEffectPanel : public virtual IRefCountable
{
public:
    ~IEffectPanel() override;

    /// Sinks are kept once each and notified in ascending pointer order; a null
    /// sink is kept and skipped. From its callback a sink may unregister sinks
    /// (an unregistered one is not called any more) or release the panel (the
    /// remaining sinks are then not called).
    virtual void RegisterSink(IEffectPanelSink* sink) = 0;
    virtual void UnregisterSink(IEffectPanelSink* sink) = 0;
    /// Replaces the hosted widget; null empties the panel.
    virtual void SetEffectWidget(EffectGuiPtr gui) = 0;
    /// The hosted widget (a new reference), or null.
    virtual EffectGuiPtr EffectWidget() const = 0;
    /// Shows or hides the panel with an animation of its minimum height.
    virtual void show() = 0;
    virtual void hide() = 0;
};

using EffectPanelPtr = boost::intrusive_ptr<IEffectPanel>;

} // namespace Gui
} // namespace Orvex

// qobject_cast<Orvex::Gui::IEffectGui*>(widget) finds the interface of an effect
// widget given as a plain QWidget.
Q_DECLARE_INTERFACE(Orvex::Gui::IEffectGui, "IEffectGui")
