// Every picture of every gallery page stands out from what it is drawn on,
// in the style's own palette and in a dark one: the library's strokes follow
// the palette (Legibility.h tells what stands out). And no page shows a list
// enabled with nothing in it.
#include "EmptyControls.h"
#include "Gallery.h"
#include "Legibility.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct PaletteCase {
    size_t page;
    Gallery::Palette palette;
};

std::string CaseName(const ::testing::TestParamInfo<PaletteCase>& info)
{
    return TestName(Gallery::Pages()[info.param.page].name.toStdString()) +
           (info.param.palette == Gallery::Palette::Dark ? "_dark" : "_light");
}

void PrintTo(const PaletteCase& row, std::ostream* out)
{
    *out << CaseName(::testing::TestParamInfo<PaletteCase>(row, 0));
}

std::vector<PaletteCase> EveryPageInBothPalettes()
{
    std::vector<PaletteCase> cases;
    for (size_t i = 0; i < Gallery::Pages().size(); ++i) {
        for (const Gallery::Palette palette : {Gallery::Palette::Light, Gallery::Palette::Dark})
            cases.push_back({i, palette});
    }
    return cases;
}

class GalleryLegibility : public WidgetTest, public ::testing::WithParamInterface<PaletteCase>
{
protected:
    ~GalleryLegibility() override { Gallery::UsePalette(Gallery::Palette::Light); }
};

TEST_P(GalleryLegibility, EveryPictureStandsOut)
{
    Gallery::UseFont(Gallery::kPointSize);
    Gallery::UsePalette(GetParam().palette);
    const Gallery::ShownPage shown(Gallery::Pages()[GetParam().page]);
    ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
    EXPECT_TRUE(Legibility::AllPicturesStandOut(shown.Widget()));
}

TEST_P(GalleryLegibility, NoListIsEnabledAndEmpty)
{
    if (GetParam().palette == Gallery::Palette::Dark)
        GTEST_SKIP() << "the palette changes no list";
    Gallery::UseFont(Gallery::kPointSize);
    const Gallery::ShownPage shown(Gallery::Pages()[GetParam().page]);
    ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
    EXPECT_TRUE(EmptyControls::NoneEnabledAndEmpty(shown.Widget()));
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryLegibility, ::testing::ValuesIn(EveryPageInBothPalettes()), CaseName);

} // namespace
