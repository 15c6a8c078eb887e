/*
 * Allocates the slider control and returns it as a counted interface pointer; value handling comes
 * from the IntRangeControl base.
 */
#include "framework/PropertySlider.h"

namespace Orvex {
namespace Gui {

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertySlider::Create(QSlider* widget)
{
    return new PropertySlider(widget);
}

PropertySlider::PropertySlider(QSlider* widget) : IntRangeControl(widget) {}

PropertySlider::~PropertySlider() = default;

} // namespace Gui
} // namespace Orvex
