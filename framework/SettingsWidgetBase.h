#pragma once
#include "ControlAlignmentImpl.h"
#include "SettingsWidgetImpl.h"

#include <QObject>
#include <QWidget>

namespace Orvex {
namespace Gui {

/// \brief Lets a reference-counted widget outlive its Qt parent.
///
/// Watches the widget's current Qt parent. When that parent is destroyed while
/// the widget still has references, the widget leaves it just before the
/// parent deletes its children (hidden and without a parent, as
/// QWidget::setParent(nullptr) leaves it); the last Release deletes it later.
/// A widget without references is left to the parent, which deletes it as
/// usual. SettingsWidgetBase holds one; concrete widgets never see it. The
/// codec chooser and the effect panel, counted widgets too, hold one as well.
class PRESETUI_EXPORT SettingsWidgetParentWatch : public QObject
{
public:
    /// name: the widget's name in log lines (a settings widget's root name).
    SettingsWidgetParentWatch(QWidget* widget, const IRefCountable* counted, const std::string& name);
    ~SettingsWidgetParentWatch() override;

    /// Deletes the widget once control is back in the event loop, for a last
    /// release while the widget's own code is still running (a sink releasing
    /// it from a callback). Taken back if the widget is referenced
    /// again before then.
    void DeleteWhenIdle();

    /// Logs the error of a settings widget deleted directly while references remain.
    static void ReportDeletedWhileReferenced(const std::string& rootName, uint32_t references);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* parent);
    void OnParentDestroyed(QObject* parent);

    QWidget* const m_widget;              // the watched settings widget; owns this watch through its base
    const IRefCountable* const m_counted; // the same object's counter
    const std::string m_rootName;         // for the log line
    QMetaObject::Connection m_parentConnection;
    bool m_deletePending = false; // DeleteWhenIdle posted a deferred delete
};

/// \brief The interface forwarding that every concrete settings widget shares,
/// said once.
///
/// A concrete widget derives from QWidget (first, for moc) and from this:
/// \code
/// class SettingsWidgetFoo : public QWidget, public SettingsWidgetBase<ISettingsWidget>
/// {
///     Q_OBJECT
/// public:
///     explicit SettingsWidgetFoo(const std::string& domain, QWidget* parent = nullptr)
///         : QWidget(parent), SettingsWidgetBase(KEY_ROOT, this) { ... RegisterControl(...); }
/// };
/// \endcode
/// Interface is ISettingsWidget or an interface derived from it (the format
/// widgets use ISettingsWidgetFormat). QWidget must come first among the bases:
/// this base watches the QWidget from its constructor.
///
/// Lifetime, where reference counts meet Qt parenthood:
/// - The counter starts at 0. Hand the widget out as a boost::intrusive_ptr;
///   the last Release deletes it, leaving its Qt parent if it has one (a
///   deleted QWidget removes itself from its parent, so the parent never
///   deletes it a second time).
/// - If the Qt parent is destroyed while references remain, the widget leaves
///   the parent just before the parent deletes its children and lives on,
///   hidden and without a parent, until its last reference is released. So a
///   reference never dangles because a form went away first.
/// - A widget nobody ever referenced (count 0) belongs to its Qt parent alone.
/// - The last Release from inside a change notification (a sink that closes
///   the panel), or from any other sink callback the widget makes inside a
///   SettingsWidgetImpl::NotifyingScope (a format widget's stream count), does
///   not delete at once: the widget's slot and the Qt code that emitted the
///   signal are still running on it. It is deleted when control is back in
///   the event loop (deleteLater).
/// - Never delete a referenced settings widget directly; release it.
///
/// Name the bases for qt_metacast (so that a host holding only the QWidget
/// reaches them by name) with
/// `Q_INTERFACES(Orvex::Gui::ISettingsWidget Orvex::Gui::SettingsWidgetImpl ControlAlignmentImpl)`
/// beside Q_OBJECT.
template <class Interface = ISettingsWidget>
class SettingsWidgetBase : public virtual Interface, public SettingsWidgetImpl, public ControlAlignmentImpl
{
public:
    SettingsWidgetBase(const std::string& rootName, QWidget* self)
        : SettingsWidgetImpl(rootName), m_self(self), m_parentWatch(self, this, rootName)
    {
    }
    ~SettingsWidgetBase() override
    {
        // Only a direct delete (not the last Release) gets here with references left.
        if (m_refCount.GetRefCountImpl() != 0)
            SettingsWidgetParentWatch::ReportDeletedWhileReferenced(RootName(), m_refCount.GetRefCountImpl());
    }

    void AddNotificationSink(ISettingsWidgetNotificationSink* sink) override
    {
        SettingsWidgetImpl::AddNotificationSink(sink);
    }
    void RemoveNotificationSink(ISettingsWidgetNotificationSink* sink) override
    {
        SettingsWidgetImpl::RemoveNotificationSink(sink);
    }
    void SetConstraints(const ISettingsWidget::ConstraintMap& constraints) override
    {
        SettingsWidgetImpl::SetConstraints(constraints);
    }
    void SetData(const Core::Property& data) override { SettingsWidgetImpl::SetData(data); }
    Core::Property GetData() override { return SettingsWidgetImpl::GetData(); }
    boost::intrusive_ptr<Conf::IConstraintConsumer> GetControl(const std::string& tag) override
    {
        return SettingsWidgetImpl::GetControl(tag);
    }
    void ResetControls() override { SettingsWidgetImpl::ResetControls(); }
    int GetMaxLabelWidth() override { return ControlAlignmentImpl::GetMaxLabelWidth(); }
    void SetLabelWidth(int width) override { ControlAlignmentImpl::SetLabelWidth(width); }
    void* GetWidgetPtr() override { return m_self; }

    uint32_t AddRef() const override { return m_refCount.AddRefImpl(); }
    uint32_t GetRefCount() const override { return m_refCount.GetRefCountImpl(); }
    uint32_t Release() const override
    {
        const uint32_t remaining = m_refCount.ReleaseImpl();
        if (remaining == 0) {
            if (IsNotifying())
                m_parentWatch.DeleteWhenIdle();
            else
                delete this;
        }
        return remaining;
    }

private:
    QWidget* const m_self; // this object's own QWidget base
    ::Orvex::RefCountImpl m_refCount;
    mutable SettingsWidgetParentWatch m_parentWatch; // mutable: Release is const
};

} // namespace Gui
} // namespace Orvex
