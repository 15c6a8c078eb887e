#include "filters/LockCheckBoxStyle.h"

#include "framework/ApplicationStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

namespace Orvex {
namespace Gui {

namespace {

// The pictures are 7 x 16; the check box, all of which takes a click, is
// 16 x 16 with the picture in its middle.
const QSize kLockSize(16, 16);

const QString kFolder = QStringLiteral(":/SettingsWidgetVideoResize/");

// The four pictures in the strokes for a light window ("") or a dark one ("-dark").
struct Pictures {
    explicit Pictures(const QString& variant)
        : unlocked(kFolder + QStringLiteral("unlock-normal") + variant + QStringLiteral(".png")),
          unlockedHovered(kFolder + QStringLiteral("unlock-hovered") + variant + QStringLiteral(".png")),
          locked(kFolder + QStringLiteral("lock-normal") + variant + QStringLiteral(".png")),
          lockedHovered(kFolder + QStringLiteral("lock-hovered") + variant + QStringLiteral(".png"))
    {
    }
    QPixmap unlocked;
    QPixmap unlockedHovered;
    QPixmap locked;
    QPixmap lockedHovered;
};

class LockStyle : public QProxyStyle
{
public:
    LockStyle() : QProxyStyle(NewApplicationStyle()), m_onLight(QString()), m_onDark(QStringLiteral("-dark")) {}

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        widget->setAttribute(Qt::WA_Hover); // the hovered pictures
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_IndicatorWidth:
            return kLockSize.width();
        case PM_IndicatorHeight:
            return kLockSize.height();
        case PM_CheckBoxLabelSpacing:
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override
    {
        if (type == CT_CheckBox) // the lock beside the text, no margins
            return QSize(contents.width() + kLockSize.width(), std::max(contents.height(), kLockSize.height()));
        return QProxyStyle::sizeFromContents(type, option, contents, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_IndicatorCheckBox) {
            if (const QPixmap* picture = Picture(option->state, option->palette)) {
                // Centred in the indicator's rectangle, cut to it.
                const QRect rect = option->rect;
                const QRect placed = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, picture->size(), rect);
                const QRect shown = placed.intersected(rect);
                painter->drawPixmap(shown.topLeft(), *picture, QRect(shown.topLeft() - placed.topLeft(), shown.size()));
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    // A disabled lock is never hovered. Pressed shows the normal picture, as
    // does a third state while hovered or pressed; a third state otherwise has
    // no picture (the style's own box). Light strokes on a dark window.
    const QPixmap* Picture(State state, const QPalette& palette) const
    {
        const Pictures& set = palette.color(QPalette::Window).lightness() < 128 ? m_onDark : m_onLight;
        const bool pressed = state & State_Sunken;
        const bool underMouse = (state & State_Enabled) && (state & State_MouseOver);
        if (state & State_NoChange)
            return underMouse || pressed ? &set.locked : nullptr;
        const bool hovered = underMouse && !pressed;
        if (state & State_On)
            return hovered ? &set.lockedHovered : &set.locked;
        return hovered ? &set.unlockedHovered : &set.unlocked;
    }

    Pictures m_onLight;
    Pictures m_onDark;
};

} // namespace

void DrawAsLock(QCheckBox* box)
{
    // One for the application: made with the first lock, deleted with the application.
    static QPointer<LockStyle> shared;
    if (!shared) {
        shared = new LockStyle;
        shared->setParent(QCoreApplication::instance());
    }
    box->setStyle(shared);
}

} // namespace Gui
} // namespace Orvex
