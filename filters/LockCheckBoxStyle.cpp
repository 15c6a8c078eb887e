#include "filters/LockCheckBoxStyle.h"

#include "framework/ApplicationStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>
#include <algorithm>

namespace Orvex {
namespace Gui {

namespace {

const QSize kLockSize(7, 16);

class LockStyle : public QProxyStyle
{
public:
    LockStyle()
        : QProxyStyle(NewApplicationStyle()),
          m_unlocked(QStringLiteral(":/SettingsWidgetVideoResize/unlock-normal.png")),
          m_unlockedHovered(QStringLiteral(":/SettingsWidgetVideoResize/unlock-hovered.png")),
          m_locked(QStringLiteral(":/SettingsWidgetVideoResize/lock-normal.png")),
          m_lockedHovered(QStringLiteral(":/SettingsWidgetVideoResize/lock-hovered.png"))
    {
    }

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
            if (const QPixmap* picture = Picture(option->state)) {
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
    // no picture (the style's own box).
    const QPixmap* Picture(State state) const
    {
        const bool pressed = state & State_Sunken;
        const bool underMouse = (state & State_Enabled) && (state & State_MouseOver);
        if (state & State_NoChange)
            return underMouse || pressed ? &m_locked : nullptr;
        const bool hovered = underMouse && !pressed;
        if (state & State_On)
            return hovered ? &m_lockedHovered : &m_locked;
        return hovered ? &m_unlockedHovered : &m_unlocked;
    }

    QPixmap m_unlocked;
    QPixmap m_unlockedHovered;
    QPixmap m_locked;
    QPixmap m_lockedHovered;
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
