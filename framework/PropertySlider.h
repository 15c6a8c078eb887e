#pragma once
#include "IntRangeControl.h"
#include "presetui_export.h"

#include <QSlider>

namespace Orvex {
namespace Gui {

/// \brief Binds a slider to an Int64 property (see IntRangeControl for the
/// narrowing to Qt's int range).
class PRESETUI_EXPORT PropertySlider : public IntRangeControl<QSlider>
{
public:
    static boost::intrusive_ptr<Conf::IConstraintConsumer> Create(QSlider* widget);

private:
    explicit PropertySlider(QSlider* widget);
    ~PropertySlider() override;
};

} // namespace Gui
} // namespace Orvex
