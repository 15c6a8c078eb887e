#pragma once
// Whether the pictures of a shown widget tree stand out from what they are
// drawn on, in whatever palette the application has (a dark colour scheme
// turns a dark grey stroke on a light window into dark grey on dark grey).
//
// Pictures are a label's pixmap (on the label's background), a button's icon
// (on the button's face colour) and a check box without text, whose indicator
// a style sheet draws as a picture (the widget as shown, on its background).
// A picture stands out when at least a tenth of its drawn pixels have a
// contrast of 3:1 with the colour under them (WCAG's least contrast for a
// graphic that carries meaning); a photograph passes by its dark or light
// parts, a one-colour symbol only by its colour.
//
//   Gallery::UsePalette(Gallery::Palette::Dark);
//   page->show();
//   EXPECT_TRUE(Legibility::AllPicturesStandOut(page));
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QStringList>

class QWidget;

namespace Legibility {

// WCAG's contrast ratio of two opaque colours, 1 to 21.
double Contrast(const QColor& a, const QColor& b);

// The share (0 to 1) of the picture's drawn pixels, laid over background,
// with at least the contrast to it; drawn pixels are those that differ from
// the background at all. No drawn pixel gives 0.
double ShareStandingOut(const QImage& picture, const QColor& background, double contrast = 3.0);

// One line per shown picture under root that does not stand out.
QStringList FaintPictures(QWidget* root);

::testing::AssertionResult AllPicturesStandOut(QWidget* root);

} // namespace Legibility
