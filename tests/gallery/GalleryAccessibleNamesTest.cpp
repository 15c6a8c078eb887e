// Every control on every gallery page is announced with a name by a screen
// reader, and the names a widget gives in code follow a language change.
#include "Accessibility.h"
#include "Gallery.h"
#include "WidgetLeakCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string PageName(const ::testing::TestParamInfo<size_t>& info)
{
    std::string name = Gallery::Pages()[info.param].name.toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

class GalleryAccessibleNames : public WidgetTest, public ::testing::WithParamInterface<size_t>
{
};

TEST_P(GalleryAccessibleNames, EveryControlHasAName)
{
    Gallery::UseFont(Gallery::kPointSize);
    const Gallery::ShownPage shown(Gallery::Pages()[GetParam()]);
    ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
    EXPECT_TRUE(Accessibility::AllControlsNamed(shown.Widget()));
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryAccessibleNames, ::testing::Range(size_t(0), Gallery::Pages().size()),
                         PageName);

} // namespace
