// Every gallery page, shown as the gallery renders it, at the two usual desktop
// font sizes: no label, button, check box, combo box item or tab text is clipped.
#include "Gallery.h"
#include "TextFit.h"
#include "WidgetLeakCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PageAtSize {
    size_t page;
    int pointSize;
};

std::vector<PageAtSize> EveryPageAtEverySize()
{
    std::vector<PageAtSize> cases;
    for (size_t i = 0; i < Gallery::Pages().size(); ++i) {
        for (const int pointSize : {9, 10})
            cases.push_back({i, pointSize});
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<PageAtSize>& info)
{
    std::string name = Gallery::Pages()[info.param.page].name.toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name + "_" + std::to_string(info.param.pointSize) + "pt";
}

class GalleryTextFitTest : public WidgetTest, public ::testing::WithParamInterface<PageAtSize>
{
};

TEST_P(GalleryTextFitTest, EveryTextFits)
{
    Gallery::UseFont(GetParam().pointSize);
    const Gallery::ShownPage shown(Gallery::Pages()[GetParam().page]);
    ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
    EXPECT_TRUE(TextFit::AllTextsFit(shown.Widget()));
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryTextFitTest, ::testing::ValuesIn(EveryPageAtEverySize()), CaseName);

TEST(GalleryPagesTest, TheGalleryHasPages)
{
    // An empty list would make the suite above pass without a page.
    EXPECT_GE(Gallery::Pages().size(), 40u);
}

} // namespace
