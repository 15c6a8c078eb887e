#include "SettingsWidget.h"

namespace Orvex {
namespace Gui {

ISettingsWidgetNotificationSink::~ISettingsWidgetNotificationSink() = default;

// Keys of the parameter descriptions of generated widgets (stored in data files,
// so they must never change once published).
const std::string ISettingsWidget::KEY_PARAMETER_ID = "parameterId";
const std::string ISettingsWidget::KEY_CONTROL_TYPE_ID = "controlType";
const std::string ISettingsWidget::KEY_LABEL_LID = "labelId";
const std::string ISettingsWidget::CONTROL_TYPE_COMBO = "combo";
const std::string ISettingsWidget::CONTROL_TYPE_SPIN = "spin";
const std::string ISettingsWidget::CONTROL_TYPE_EDIT = "edit";
const std::string ISettingsWidget::CONTROL_TYPE_SLIDER = "slider";
const std::string ISettingsWidget::CONTROL_TYPE_CHECKBOX = "checkbox";
const std::string ISettingsWidget::CONTROL_SLIDER_LABEL_RIGHT = "sliderLabelRight";
const std::string ISettingsWidget::HAS_ADVANCED_SETTINGS = "hasAdvancedSettings";

} // namespace Gui
} // namespace Orvex
