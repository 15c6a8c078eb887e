/*
 * Walks a widget tree, takes the picture each visible widget shows and measures how much of it
 * contrasts with the colour beneath. FaintPictures picks an image and a background by widget type
 * and hands both to ShareStandingOut, which blends them and rates the result pixel by pixel
 * through Contrast. Shares under the threshold become text lines, which AllPicturesStandOut turns
 * into a gtest result.
 */
#include "Legibility.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Legibility {
namespace {

double Channel(int value)
{
    const double c = value / 255.0;
    // Undoes the sRGB gamma: values up to 10 (10 / 255 = 0.0392) take the linear branch, 11 and
    // above the power curve.
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& color)
{
    return 0.2126 * Channel(color.red()) + 0.7152 * Channel(color.green()) + 0.0722 * Channel(color.blue());
}

constexpr double kShare = 0.1;

QString Describe(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" '") + widget->objectName() + QLatin1Char('\'');
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty())
            return text + QStringLiteral(" in '") + up->objectName() + QLatin1Char('\'');
    }
    return text;
}

} // namespace

double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter goes on top, so argument order does not matter; black and white give 1.05 / 0.05
    // = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double ShareStandingOut(const QImage& picture, const QColor& background, double contrast)
{
    QImage laid(picture.size(), QImage::Format_ARGB32_Premultiplied);
    laid.fill(background);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&laid);
        painter.drawImage(0, 0, picture);
    }
    const QRgb under = background.rgb();
    int drawn = 0;
    int standing = 0;
    for (int y = 0; y < laid.height(); ++y) {
        for (int x = 0; x < laid.width(); ++x) {
            const QRgb pixel = laid.pixel(x, y);
            // Compared after blending and without alpha, so transparent margins equal the
            // background and do not dilute the share.
            if ((pixel & 0xffffff) == (under & 0xffffff))
                continue;
            ++drawn;
            if (Contrast(QColor(pixel), background) >= contrast)
                ++standing;
        }
    }
    // A blank or fully transparent picture gives 0, so FaintPictures reports it.
    return drawn == 0 ? 0.0 : double(standing) / drawn;
}

QStringList FaintPictures(QWidget* root)
{
    QStringList faint;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        QImage picture;
        QColor background;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
            if (pixmap.isNull())
                continue;
            picture = pixmap.toImage();
            background = label->palette().color(label->backgroundRole());
        } else if (auto* check = qobject_cast<QCheckBox*>(widget); check && check->text().isEmpty()) {
            // Must come before the QAbstractButton branch, since QCheckBox derives from it; a
            // check box with text falls through to there and counts only if it has an icon.
            picture = check->grab().toImage();
            background = check->palette().color(check->backgroundRole());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (button->icon().isNull())
                continue;
            // A disabled button is judged by its disabled icon, usually the paler one.
            picture = button->icon().pixmap(button->iconSize(), button->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
            background = button->palette().color(QPalette::Button);
        } else {
            continue;
        }
        const double share = ShareStandingOut(picture, background);
        // Strictly below: 10 of 100 drawn pixels pass, 9 are reported.
        if (share < kShare) {
            faint << QStringLiteral("%1: %2 % of its pixels stand out by 3:1 from %3 (%4 needed)")
                         .arg(Describe(widget))
                         .arg(qRound(share * 100))
                         .arg(background.name())
                         .arg(qRound(kShare * 100));
        }
    }
    return faint;
}

::testing::AssertionResult AllPicturesStandOut(QWidget* root)
{
    const QStringList faint = FaintPictures(root);
    if (faint.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faint.join(QLatin1Char('\n')).toStdString();
}

} // namespace Legibility
