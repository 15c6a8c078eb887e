#pragma once
/// \brief A push button that shows a colour as its icon and lets the user pick
/// another one in a QColorDialog when clicked.
/// \code
/// auto* picker = new Orvex::Gui::RColorPicker(parent);
/// picker->SetColor(Qt::white);
/// connect(picker, &Orvex::Gui::RColorPicker::ColorChanged, this, &Panel::OnColor);
/// \endcode
#include "orvex_platform_export.h"

#include <QColor>
#include <QPushButton>

namespace Orvex {
namespace Gui {

class ORVEX_PLATFORM_EXPORT RColorPicker : public QPushButton
{
    Q_OBJECT
public:
    explicit RColorPicker(QWidget* parent = nullptr);
    ~RColorPicker() override;

    QColor GetColor() const;
    /// Shows the colour; emits ColorChanged when it differs from the current one.
    void SetColor(const QColor& color);

signals:
    void ColorChanged(const QColor& color);

private:
    void PickColor();
    void UpdateIcon();

    QColor m_color;
};

} // namespace Gui
} // namespace Orvex
