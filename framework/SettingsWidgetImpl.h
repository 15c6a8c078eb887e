#pragma once
#include "SettingsWidget.h"
#include "presetui_export.h"

#include <QObject>

#include <map>
#include <set>
#include <string>

namespace Orvex {
namespace Gui {

/// \brief The shared work of every settings widget: its data tree, the controls
/// registered by tag and the notification sinks.
///
/// Concrete widgets register one control per tag in their constructor and call
/// NotifySettingChanged(tag) from the Qt slot of that control's input.
class PRESETUI_EXPORT SettingsWidgetImpl
{
public:
    using ControlPtr = boost::intrusive_ptr<Conf::IConstraintConsumer>;

    explicit SettingsWidgetImpl(const std::string& rootName);
    virtual ~SettingsWidgetImpl();

    /// The control serving the tag; null (logged at verbose 51) when unknown.
    /// Called virtually by every operation below, so a widget decides which
    /// control, if any, serves a tag.
    virtual ControlPtr GetControl(const std::string& tag);

    /// Stores the control under the tag, replacing (and releasing) an earlier one.
    void RegisterControl(const std::string& tag, const ControlPtr& control);
    /// Tells every sink, in ascending pointer order, of a user change under tag.
    /// Whatever a sink throws is logged (verbose 50) and the next sink follows.
    /// A sink may remove sinks or release the widget's last reference from its
    /// callback (the widget then goes once its slot has returned).
    void NotifySettingChanged(const std::string& tag);
    /// Whether a notification (or another sink callback) is running now,
    /// somewhere up the call stack.
    bool IsNotifying() const { return m_notifyDepth > 0; }

    /// A null sink is ignored with a warning.
    void AddNotificationSink(ISettingsWidgetNotificationSink* sink);
    void RemoveNotificationSink(ISettingsWidgetNotificationSink* sink);
    void SetConstraints(const ISettingsWidget::ConstraintMap& constraints);
    void SetData(const Core::Property& data);
    Core::Property GetData();
    void ResetControls();

    const std::string& RootName() const { return m_rootName; }

protected:
    /// Marks a call into a host's sink as running while it lives, as
    /// NotifySettingChanged does for its own: a last release meanwhile deletes
    /// the widget only once control is back in the event loop. For the widgets'
    /// other callbacks (a format widget's stream count).
    class NotifyingScope
    {
    public:
        explicit NotifyingScope(SettingsWidgetImpl& widget) : m_depth(widget.m_notifyDepth) { ++m_depth; }
        ~NotifyingScope() { --m_depth; }
        NotifyingScope(const NotifyingScope&) = delete;
        NotifyingScope& operator=(const NotifyingScope&) = delete;

    private:
        int& m_depth;
    };

    const std::string m_rootName;
    std::set<ISettingsWidgetNotificationSink*> m_sinks; // not owned
    Core::Property m_data;
    std::map<std::string, ControlPtr> m_controls;

private:
    int m_notifyDepth = 0; // nested sink callbacks running now
};

} // namespace Gui
} // namespace Orvex

// Let qt_metacast / qobject_cast reach these bases of a settings widget by name
// (Q_INTERFACES in the widget's class).
Q_DECLARE_INTERFACE(Orvex::Gui::ISettingsWidget, "ISettingsWidget")
Q_DECLARE_INTERFACE(Orvex::Gui::SettingsWidgetImpl, "SettingsWidgetImpl")
