/*
 * Turns a property array into a settings widget by adding one parameter for each child, in index
 * order; a description of another type is logged and gives null, so a caller must be ready for
 * that.
 */
#include "WidgetGenerator.h"

#include "framework/DynamicSettingsWidget.h"

#include <glog/logging.h>

namespace Orvex {
namespace Gui {

boost::intrusive_ptr<ISettingsWidget> WidgetGenerator::Create(const Core::Property& description,
                                                              const std::string& localizationDomain)
{
    if (description.Type() != PropertyTypes::Array) {
        LOG(ERROR) << "The 'description' parameter must be an array.";
        return nullptr;
    }
    boost::intrusive_ptr<DynamicSettingsWidget> widget(new DynamicSettingsWidget(localizationDomain, nullptr));
    for (size_t i = 0; i < description.Count(); ++i)
        widget->AddParameter(description[i]);
    return widget;
}

} // namespace Gui
} // namespace Orvex
