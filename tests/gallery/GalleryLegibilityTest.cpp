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

struct PageIndex {
    size_t page;
};

std::string CaseName(const ::testing::TestParamInfo<PageIndex>& info)
{
    return TestName(Gallery::Pages()[info.param.page].name.toStdString());
}

void PrintTo(const PageIndex& row, std::ostream* out)
{
    *out << CaseName(::testing::TestParamInfo<PageIndex>(row, 0));
}

std::vector<PageIndex> EveryPage()
{
    std::vector<PageIndex> pages;
    for (size_t i = 0; i < Gallery::Pages().size(); ++i)
        pages.push_back({i});
    return pages;
}

class GalleryLegibility : public WidgetTest, public ::testing::WithParamInterface<PageIndex>
{
protected:
    ~GalleryLegibility() override { Gallery::UsePalette(Gallery::Palette::Light); }
};

TEST_P(GalleryLegibility, EveryPictureStandsOutInBothPalettes)
{
    Gallery::UseFont(Gallery::kPointSize);
    for (const Gallery::Palette palette : {Gallery::Palette::Light, Gallery::Palette::Dark}) {
        Gallery::UsePalette(palette);
        const Gallery::ShownPage shown(Gallery::Pages()[GetParam().page]);
        ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
        EXPECT_TRUE(Legibility::AllPicturesStandOut(shown.Widget()))
            << (palette == Gallery::Palette::Dark ? "in the dark palette" : "in the style's palette");
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryLegibility, ::testing::ValuesIn(EveryPage()), CaseName);

class GalleryPages : public WidgetTest
{
};

TEST_F(GalleryPages, NoListIsEnabledAndEmpty)
{
    Gallery::UseFont(Gallery::kPointSize);
    for (const Gallery::Page& page : Gallery::Pages()) {
        const Gallery::ShownPage shown(page);
        ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
        EXPECT_TRUE(EmptyControls::NoneEnabledAndEmpty(shown.Widget())) << page.name.toStdString();
    }
}

} // namespace
