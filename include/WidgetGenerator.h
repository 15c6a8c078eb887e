#pragma once
/// \brief Builds a settings widget from a parameter description.
///
/// The description is an Array property; each child describes one parameter
/// with the keys of Orvex::Gui::ISettingsWidget:
/// \code
/// Orvex::Core::Property description("params");
/// Orvex::Core::Property& p = description.SetChild("quality");
/// p.SetChild(Orvex::Gui::ISettingsWidget::KEY_PARAMETER_ID, "quality");
/// p.SetChild(Orvex::Gui::ISettingsWidget::KEY_CONTROL_TYPE_ID, Orvex::Gui::ISettingsWidget::CONTROL_TYPE_SLIDER);
/// p.SetChild(Orvex::Gui::ISettingsWidget::KEY_LABEL_LID, "label.quality");
/// Orvex::Gui::SettingsWidgetPtr w = Orvex::Gui::WidgetGenerator::Create(description, "core");
/// \endcode
/// One form row per parameter; malformed parameters are skipped with a warning.
#include "Property.h"
#include "SettingsWidget.h"
#include "presetui_export.h"

#include <string>

namespace Orvex {
namespace Gui {

class PRESETUI_EXPORT WidgetGenerator
{
public:
    /// A new widget without parent; null (with an error log) when the
    /// description is not an Array.
    static boost::intrusive_ptr<ISettingsWidget> Create(const Core::Property& description,
                                                        const std::string& localizationDomain);
};

} // namespace Gui
} // namespace Orvex
