/*
 * Allocates the spin box control and returns it as a counted interface pointer; value handling
 * comes from IntRangeControl.
 */
#include "framework/PropertySpinBox.h"

namespace Orvex {
namespace Gui {

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertySpinBox::Create(QSpinBox* widget)
{
    return new PropertySpinBox(widget);
}

PropertySpinBox::PropertySpinBox(QSpinBox* widget) : IntRangeControl(widget) {}

PropertySpinBox::~PropertySpinBox() = default;

} // namespace Gui
} // namespace Orvex
