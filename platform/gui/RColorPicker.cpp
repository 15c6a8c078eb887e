#include "RColorPicker.h"

#include <QColorDialog>
#include <QEvent>
#include <QPainter>
#include <QPixmap>

#include <functional>
#include <utility>

namespace Orvex {
namespace Gui {

namespace {

// Calls back when the watched widget's palette changes (the header is the
// host's and has no changeEvent).
class PaletteWatch : public QObject
{
public:
    PaletteWatch(QWidget* watched, std::function<void()> changed) : QObject(watched), m_changed(std::move(changed))
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::PaletteChange)
            m_changed();
        return false;
    }

private:
    std::function<void()> m_changed;
};

} // namespace

RColorPicker::RColorPicker(QWidget* parent) : QPushButton(parent), m_color(Qt::black)
{
    connect(this, &QPushButton::clicked, this, &RColorPicker::PickColor);
    new PaletteWatch(this, [this] { UpdateIcon(); }); // owned by the picker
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
    // Outlined in the button's text colour: a swatch of the button's own face
    // colour (black on a dark palette) still shows where it is.
    QPixmap swatch(32, 32);
    swatch.fill(m_color);
    QPainter painter(&swatch);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1.5, 1.5, 29, 29));
    painter.end();
    setIcon(QIcon(swatch));
}

} // namespace Gui
} // namespace Orvex
