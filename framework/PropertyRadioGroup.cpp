/*
 * Keeps a list of value and button pairs, turning the checked button into a value and a value into
 * a checked button. Both directions walk the list in construction order and stop at the first
 * match, so order decides between duplicates.
 */
#include "framework/PropertyRadioGroup.h"

#include <glog/logging.h>

namespace Orvex {
namespace Gui {

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertyRadioGroup::Create(const Buttons& buttons)
{
    return new PropertyRadioGroup(buttons);
}

PropertyRadioGroup::PropertyRadioGroup(const Buttons& buttons)
{
    m_buttons.reserve(buttons.size());
    for (const auto& [value, button] : buttons) {
        // Values are reported unnamed, whatever name the caller gave them.
        Core::Property unnamed;
        unnamed.CopyDataFrom(value);
        m_buttons.emplace_back(std::move(unnamed), button);
    }
}

PropertyRadioGroup::~PropertyRadioGroup() = default;

Core::Property PropertyRadioGroup::GetValue()
{
    // A button destroyed with its form counts as unchecked.
    for (const auto& [value, button] : m_buttons)
        if (button && button->isChecked())
            return value;
    // Reached when the list is empty, too; the caller gets an empty property.
    LOG(WARNING) << "No radio button is checked!";
    return Core::Property();
}

void PropertyRadioGroup::SetValue(const Core::Property& value)
{
    for (const auto& [candidate, button] : m_buttons) {
        if (button && candidate == value) {
            button->setChecked(true);
            // When nothing matches, the buttons keep their present state.
            return;
        }
    }
    LOG(WARNING) << "Radio button is not found!";
}

} // namespace Gui
} // namespace Orvex
