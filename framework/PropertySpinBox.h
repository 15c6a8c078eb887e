#pragma once
#include "IntRangeControl.h"
#include "presetui_export.h"

#include <QSpinBox>

namespace Orvex {
namespace Gui {

/// \brief Binds a spin box to an Int64 property (see IntRangeControl for the
/// narrowing to Qt's int range).
class PRESETUI_EXPORT PropertySpinBox : public IntRangeControl<QSpinBox>
{
public:
    static boost::intrusive_ptr<Conf::IConstraintConsumer> Create(QSpinBox* widget);

private:
    explicit PropertySpinBox(QSpinBox* widget);
    ~PropertySpinBox() override;
};

} // namespace Gui
} // namespace Orvex
