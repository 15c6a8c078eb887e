#include "RColorPicker.h"

#include <QColorDialog>
#include <QPixmap>

namespace Orvex {
namespace Gui {

RColorPicker::RColorPicker(QWidget* parent) : QPushButton(parent), m_color(Qt::black)
{
    connect(this, &QPushButton::clicked, this, &RColorPicker::PickColor);
    UpdateIcon();
}

RColorPicker::~RColorPicker() = default;

QColor RColorPicker::GetColor() const
{
    return m_color;
}

void RColorPicker::SetColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    UpdateIcon();
    emit ColorChanged(m_color);
}

void RColorPicker::PickColor()
{
    const QColor chosen =
        QColorDialog::getColor(m_color, this, QString(), QColorDialog::ShowAlphaChannel);
    // An invalid colour means the user cancelled.
    if (chosen.isValid())
        SetColor(chosen);
}

void RColorPicker::UpdateIcon()
{
    // Large enough for any icon size a form sets; Qt scales it down.
    QPixmap swatch(32, 32);
    swatch.fill(m_color);
    setIcon(QIcon(swatch));
}

} // namespace Gui
} // namespace Orvex
