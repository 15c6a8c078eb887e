// Arabic reads right to left: the dialog mirrors when the language is chosen,
// also while it is open, and goes back with English; the arrow between the
// resize previews points from the source picture to the result in either
// direction.
#include "ScopedLanguage.h"
#include "WidgetLeakCheck.h"
#include "tests/dialog/DialogTestSupport.h"

#include "Translation.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

using namespace DialogTest;

// Which way a drawn arrow points: its shaft ends square, its head in a tip,
// so the outermost columns of ink are shorter on the side it points to.
enum class Points { Left, Right, Unknown };

void PrintTo(Points points, std::ostream* out)
{
    *out << (points == Points::Left ? "left" : points == Points::Right ? "right" : "nowhere");
}

Points Pointing(const QLabel& arrow)
{
    const QImage image = arrow.pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
    std::vector<int> ink;
    for (int x = 0; x < image.width(); ++x) {
        int column = 0;
        for (int y = 0; y < image.height(); ++y)
            column += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
        if (column > 0 || !ink.empty())
            ink.push_back(column);
    }
    while (!ink.empty() && ink.back() == 0)
        ink.pop_back();
    if (ink.size() < 4)
        return Points::Unknown;
    const int left = ink[0] + ink[1];
    const int right = ink[ink.size() - 1] + ink[ink.size() - 2];
    if (left == right)
        return Points::Unknown;
    return right < left ? Points::Right : Points::Left;
}

struct Previews {
    QLabel* source = nullptr;
    QLabel* arrow = nullptr;
    QLabel* result = nullptr;
};

Previews Find(const QWidget& dialog)
{
    return {dialog.findChild<QLabel*>(QStringLiteral("image1")), dialog.findChild<QLabel*>(QStringLiteral("arrow")),
            dialog.findChild<QLabel*>(QStringLiteral("image2"))};
}

// The arrow points from the source's side to the result's.
void ExpectArrowFromSourceToResult(const QWidget& dialog, const char* state)
{
    const Previews previews = Find(dialog);
    ASSERT_TRUE(previews.source && previews.arrow && previews.result) << state;
    const int source = previews.source->mapTo(&dialog, QPoint()).x();
    const int arrow = previews.arrow->mapTo(&dialog, QPoint()).x();
    const int result = previews.result->mapTo(&dialog, QPoint()).x();
    EXPECT_TRUE((source < arrow && arrow < result) || (result < arrow && arrow < source))
        << state << ": the arrow is not between the previews";
    EXPECT_EQ(Pointing(*previews.arrow), result > source ? Points::Right : Points::Left) << state;
}

class RightToLeft : public WidgetTest
{
protected:
    Host host;
};

TEST_F(RightToLeft, ArabicMirrorsTheDialogFromTheStart)
{
    ScopedLanguage arabic("ar");
    ASSERT_TRUE(arabic.Set());
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    EXPECT_TRUE(dialog->isRightToLeft());
    const Previews previews = Find(*dialog);
    ASSERT_TRUE(previews.source && previews.result);
    EXPECT_GT(previews.source->mapTo(dialog.get(), QPoint()).x(), previews.result->mapTo(dialog.get(), QPoint()).x())
        << "the source picture, read first, stands on the right";
    ExpectArrowFromSourceToResult(*dialog, "opened in Arabic");
}

TEST_F(RightToLeft, AnOpenDialogMirrorsWithTheLanguageAndBack)
{
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    ASSERT_FALSE(dialog->isRightToLeft());
    ExpectArrowFromSourceToResult(*dialog, "in English");

    {
        ScopedLanguage arabic("ar");
        ASSERT_TRUE(arabic.Set());
        Settle();
        EXPECT_TRUE(dialog->isRightToLeft());
        ExpectArrowFromSourceToResult(*dialog, "switched to Arabic");

        // Another left-to-right language undoes the mirroring.
        ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("ru"))));
        Settle();
        EXPECT_FALSE(dialog->isRightToLeft());
        ExpectArrowFromSourceToResult(*dialog, "switched on to Russian");
        ASSERT_TRUE(arabic.Set());
        Settle();
    }
    Settle();
    EXPECT_FALSE(dialog->isRightToLeft());
    ExpectArrowFromSourceToResult(*dialog, "back in English");
}

} // namespace
