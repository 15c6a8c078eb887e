#pragma once
/// \brief The settings-widget interface: what the host and the preset dialog
/// see of every codec, filter, format, effect and generated widget.
///
/// Drive a widget in this order: ResetControls, SetConstraints, SetData; read
/// the edited tree with GetData. Every user change reaches the registered sinks
/// as OnSettingChanged(root name + SEPARATOR + tag).
#include "Property.h"
#include "PropertyConstraint.h"
#include "RefCount.h"
#include "orvex_platform_export.h"

#include <map>
#include <string>

namespace Orvex {
namespace Gui {

class ORVEX_PLATFORM_EXPORT ISettingsWidgetNotificationSink
{
public:
    virtual ~ISettingsWidgetNotificationSink();
    virtual void OnSettingChanged(const std::string& fullPath) = 0;
};

class ORVEX_PLATFORM_EXPORT ISettingsWidget : public virtual IRefCountable
{
public:
    using ConstraintMap = Conf::ConstraintMap;

    virtual void AddNotificationSink(ISettingsWidgetNotificationSink* sink) = 0;
    virtual void RemoveNotificationSink(ISettingsWidgetNotificationSink* sink) = 0;
    virtual void SetConstraints(const ConstraintMap& constraints) = 0;
    virtual void SetData(const Core::Property& data) = 0;
    virtual Core::Property GetData() = 0;
    /// Null when no control serves the tag.
    virtual boost::intrusive_ptr<Conf::IConstraintConsumer> GetControl(const std::string& tag) = 0;
    virtual void ResetControls() = 0;
    virtual int GetMaxLabelWidth() = 0;
    virtual void SetLabelWidth(int width) = 0;
    /// The widget itself, a QWidget*.
    virtual void* GetWidgetPtr() = 0;

    // Keys of the parameter descriptions that WidgetGenerator turns into widgets.
    static const std::string KEY_PARAMETER_ID;
    static const std::string KEY_CONTROL_TYPE_ID;
    static const std::string KEY_LABEL_LID;
    static const std::string CONTROL_TYPE_COMBO;
    static const std::string CONTROL_TYPE_SPIN;
    static const std::string CONTROL_TYPE_EDIT;
    static const std::string CONTROL_TYPE_SLIDER;
    static const std::string CONTROL_TYPE_CHECKBOX;
    static const std::string CONTROL_SLIDER_LABEL_RIGHT;
    /// Name of the dynamic property set to true on widgets with an advanced
    /// section; such widgets offer the slot showAdvancedSettings(bool).
    static const std::string HAS_ADVANCED_SETTINGS;
};

using SettingsWidgetPtr = boost::intrusive_ptr<ISettingsWidget>;

} // namespace Gui
} // namespace Orvex
