/*
 * Keeps a counted widget and its Qt parent from deleting each other at the wrong time. An event
 * filter on the widget notices a new parent or a pending deferred delete, and a connection to the
 * current parent's destroyed() signal notices that parent going. Each time the reference count,
 * read at that moment, decides whether Qt may go ahead.
 */
#include "framework/SettingsWidgetBase.h"

#include <QEvent>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

SettingsWidgetParentWatch::SettingsWidgetParentWatch(QWidget* widget, const IRefCountable* counted,
                                                     const std::string& rootName)
    : m_widget(widget), m_counted(counted), m_rootName(rootName)
{
    m_widget->installEventFilter(this);
    // The filter sees only later ParentChange events, so the parent set in the QWidget constructor
    // is picked up here.
    Watch(m_widget->parentWidget());
}

SettingsWidgetParentWatch::~SettingsWidgetParentWatch() = default;

void SettingsWidgetParentWatch::DeleteWhenIdle()
{
    m_deletePending = true;
    m_widget->deleteLater();
}

bool SettingsWidgetParentWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return false;
    if (event->type() == QEvent::ParentChange) {
        Watch(m_widget->parentWidget());
    } else if (event->type() == QEvent::DeferredDelete && m_deletePending) {
        // Cleared in either case, so a deferred delete that DeleteWhenIdle did not post passes
        // through whatever the count.
        m_deletePending = false;
        // Referenced again since the last release: the new owner decides.
        if (m_counted->GetRefCount() != 0)
            return true;
    }
    return false;
}

void SettingsWidgetParentWatch::Watch(QWidget* parent)
{
    // One parent is followed at a time; with a null parent no connection remains until the next
    // ParentChange.
    disconnect(m_parentConnection);
    m_parentConnection = {};
    if (parent)
        m_parentConnection = connect(parent, &QObject::destroyed, this, &SettingsWidgetParentWatch::OnParentDestroyed);
}

void SettingsWidgetParentWatch::OnParentDestroyed(QObject* parent)
{
    // QWidget emits destroyed() before it deletes its children, so the widget
    // can still step out of the way here.
    if (m_widget->parent() != parent || m_counted->GetRefCount() == 0)
        return;
    VLOG(51) << "Settings widget '" << m_rootName << "' outlived its Qt parent with " << m_counted->GetRefCount()
             << " reference(s) left; it lives on without a parent until the last one is released";
    // This raises ParentChange, so eventFilter calls Watch again and the connection to the dying
    // parent is dropped.
    m_widget->setParent(nullptr);
}

void SettingsWidgetParentWatch::ReportDeletedWhileReferenced(const std::string& rootName, uint32_t references)
{
    LOG(ERROR) << "Settings widget '" << rootName << "' was deleted directly with " << references
               << " reference(s) left; release it instead";
}

} // namespace Gui
} // namespace Orvex
