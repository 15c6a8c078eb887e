#pragma once
/// \brief The combo box of every settings form: a QComboBox whose popup is
/// never narrower than its longest entry, so long codec and preset names stay
/// readable in the narrow (173 px) boxes of the forms.
#include "orvex_platform_export.h"

#include <QComboBox>

namespace Orvex {
namespace Gui {

class ORVEX_PLATFORM_EXPORT AdvancedComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit AdvancedComboBox(QWidget* parent = nullptr);
    ~AdvancedComboBox() override;

    void showPopup() override;
};

} // namespace Gui
} // namespace Orvex
