/*
 * Keeps one property tree and a map of controls in step. SetData stores a tree and pushes the
 * child found at each registered tag into its control; GetData pulls the controls' values back
 * into the same tree and returns a copy. Both find the control through the virtual GetControl, so
 * a subclass can withhold or swap it. Changes leave through NotifySettingChanged, which hands the
 * root name joined with the tag to the sinks.
 */
#include "framework/SettingsWidgetImpl.h"

#include "Exception.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

namespace {
// Cuts at each separator and keeps empty components: with "/" as separator, "a/b" gives "a" and
// "b", and "a/" gives "a" and "". An empty path gives one empty component, so the result has at
// least one entry.
std::vector<std::string> SplitPath(const std::string& path)
{
    const std::string& separator = Core::Property::SEPARATOR;
    std::vector<std::string> components;
    // find() matches an empty separator right at start, which would then not advance, and the loop
    // below would not end.
    if (separator.empty()) {
        components.push_back(path);
        return components;
    }
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type found = path.find(separator, start);
        if (found == std::string::npos) {
            components.push_back(path.substr(start));
            return components;
        }
        components.push_back(path.substr(start, found - start));
        start = found + separator.size();
    }
}
} // namespace

SettingsWidgetImpl::SettingsWidgetImpl(const std::string& rootName) : m_rootName(rootName), m_data(rootName) {}

SettingsWidgetImpl::~SettingsWidgetImpl() = default;

SettingsWidgetImpl::ControlPtr SettingsWidgetImpl::GetControl(const std::string& tag)
{
    const auto found = m_controls.find(tag);
    if (found != m_controls.end())
        return found->second;
    VLOG(51) << "Unknown control tag: " << tag;
    return nullptr;
}

void SettingsWidgetImpl::RegisterControl(const std::string& tag, const ControlPtr& control)
{
    m_controls[tag] = control;
}

void SettingsWidgetImpl::NotifySettingChanged(const std::string& tag)
{
    const std::string fullPath = m_rootName + Core::Property::SEPARATOR + tag;
    VLOG(52) << "The setting [" << tag << "] has changed; notifying the subscribers using the full path [" << fullPath << "]...";
    // Must span the whole loop: if a sink drops the last reference, the deletion is put off, and
    // m_sinks and m_rootName stay valid for the remaining sinks.
    const NotifyingScope notifying(*this);
    // Called from the widgets' Qt slots: whatever a sink throws is logged and
    // the others still hear of the change, but nothing reaches Qt's event loop.
    // The next sink is looked up after each call, so a sink that removes
    // itself or another one leaves no dangling iterator.
    for (auto it = m_sinks.begin(); it != m_sinks.end();) {
        ISettingsWidgetNotificationSink* const sink = *it;
        try {
            sink->OnSettingChanged(fullPath);
        } catch (...) {
            VLOG(50) << "A notification sink of widget '" << m_rootName << "' failed on [" << fullPath
                     << "]: " << boost::current_exception_diagnostic_information();
        }
        // Searches by pointer value, so the entry itself may be gone: with sinks at 10, 20 and 30,
        // when 20 removes itself, upper_bound(20) still finds 30. A sink added during the call is
        // reached in this round only if its address is above the current one.
        it = m_sinks.upper_bound(sink);
    }
}

void SettingsWidgetImpl::AddNotificationSink(ISettingsWidgetNotificationSink* sink)
{
    if (!sink) {
        LOG(WARNING) << "A null notification sink for widget '" << m_rootName << "' is ignored";
        return;
    }
    m_sinks.insert(sink);
}

void SettingsWidgetImpl::RemoveNotificationSink(ISettingsWidgetNotificationSink* sink)
{
    m_sinks.erase(sink);
}

void SettingsWidgetImpl::SetConstraints(const ISettingsWidget::ConstraintMap& constraints)
{
    for (const auto& [tag, constraint] : constraints) {
        const ControlPtr control = GetControl(tag);
        // A tag without a control and a null constraint are both passed over, so the map may hold
        // more tags than this widget serves.
        if (control && constraint)
            constraint->Apply(control);
    }
}

void SettingsWidgetImpl::SetData(const Core::Property& data)
{
    VLOG(52) << "Setting data...";
    if (m_data.Name() != data.Name())
        VLOG(51) << "Property names aren't the same ('" << m_data.Name() << "' vs. '" << data.Name() << "'), is this an intent?";
    try {
        // A failed copy is logged and does not stop the loading: the loop below reads a non-empty
        // tree from data itself, not from m_data.
        m_data.CopyDataFrom(data);
    } catch (const Core::PropertyException& e) {
        VLOG(50) << boost::diagnostic_information(e);
    }

    for (const auto& entry : m_controls) {
        const std::string& tag = entry.first;
        // Only a missing child is handled per tag; another exception from the lookup or from
        // SetValue leaves the loop, with the earlier controls already filled.
        try {
            // An empty tree re-applies what the widget already holds.
            const Core::Property& source = data.IsEmpty() ? m_data : data;
            // Paths are looked up only in an array, so a tree that is a single scalar leaves the
            // controls as they were.
            if (source.IsEmpty() || source.Type() != PropertyTypes::Array) {
                VLOG(51) << "No data found for tag '" << tag << "'";
                continue;
            }
            if (source.ChildExistsByPath(tag)) {
                const Core::Property& child = source.ChildByPath(tag);
                if (const ControlPtr control = GetControl(tag))
                    control->SetValue(child);
            } else {
                VLOG(51) << "Child doesn't exist by path '" << tag << "'";
            }
        } catch (const Core::ChildNameIsNotFound& e) {
            VLOG(51) << "No data found for tag '" << tag << "'\n" << boost::diagnostic_information(e);
        }
    }
    VLOG(52) << "Done setting data.";
}

Core::Property SettingsWidgetImpl::GetData()
{
    // Values are laid over m_data instead of a fresh tree, so entries that no control serves stay
    // in the result.
    for (const auto& entry : m_controls) {
        const std::string& tag = entry.first;
        const ControlPtr control = GetControl(tag);
        if (!control)
            continue;
        const Core::Property value = control->GetValue();
        // The tag's entry in m_data is left as it is, so a value stored earlier is still returned.
        if (value.IsEmpty()) {
            VLOG(51) << "No value in control with tag '" << tag << "'";
            continue;
        }
        // Creating the path fails where a component is a scalar (a tree that
        // does not have the widget's shape); that control is skipped instead of
        // letting the exception reach the caller.
        try {
            Core::Property* target = nullptr;
            if (m_data.ChildExistsByPath(tag)) {
                target = &m_data.ChildByPath(tag);
            } else {
                VLOG(51) << "Key '" << tag << "'' is not found in the hierarchy";
                target = &m_data;
                for (const std::string& component : SplitPath(tag)) {
                    if (!target->ChildExists(component))
                        target->SetChild(component);
                    // Steps down one level per component: for a, b, c where only a exists, b and c
                    // are created and target ends on c.
                    target = &(*target)[component];
                }
            }
            target->CopyDataFrom(value);
        } catch (const Core::PropertyException& e) {
            VLOG(50) << boost::diagnostic_information(e);
        }
    }
    return m_data;
}

void SettingsWidgetImpl::ResetControls()
{
    // Reads the map directly, unlike SetConstraints, SetData and GetData, so a control that an
    // overridden GetControl withholds is reset too.
    for (const auto& entry : m_controls)
        if (entry.second)
            entry.second->Reset();
}

} // namespace Gui
} // namespace Orvex
