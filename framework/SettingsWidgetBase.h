#pragma once
#include "ControlAlignmentImpl.h"
#include "SettingsWidgetImpl.h"

#include <QWidget>

namespace Orvex {
namespace Gui {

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
/// widgets use ISettingsWidgetFormat). The counter starts at 0; the widget
/// deletes itself when the last reference is released, leaving its Qt parent
/// if it has one.
template <class Interface = ISettingsWidget>
class SettingsWidgetBase : public virtual Interface, public SettingsWidgetImpl, public ControlAlignmentImpl
{
public:
    SettingsWidgetBase(const std::string& rootName, QWidget* self) : SettingsWidgetImpl(rootName), m_self(self) {}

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

    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

private:
    QWidget* const m_self; // this object's own QWidget base
};

} // namespace Gui
} // namespace Orvex
