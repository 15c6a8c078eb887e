// Every gallery page, shown as the gallery renders it, at the two usual desktop
// font sizes: no label, button, check box, combo box item or tab text is clipped.
// Every page is also checked in every language the library has, since
// translations are longer than the English texts the forms were drawn for.
#include "Gallery.h"
#include "TestName.h"
#include "TextFit.h"
#include "Translation.h"
#include "WidgetLeakCheck.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct PageCase {
    size_t page;
    int pointSize;
    std::string language; // a locale name, "en" for the source texts
};

std::vector<PageCase> EveryPageAtEverySize()
{
    std::vector<PageCase> cases;
    for (size_t i = 0; i < Gallery::Pages().size(); ++i) {
        for (const int pointSize : {9, 10})
            cases.push_back({i, pointSize, "en"});
    }
    return cases;
}

std::vector<PageCase> PagesInEveryLanguage()
{
    std::vector<PageCase> cases;
    for (const QString& language : Orvex::Gui::AvailableLanguages()) {
        if (language == QLatin1String("en"))
            continue; // the suite above
        for (size_t i = 0; i < Gallery::Pages().size(); ++i) {
            for (const int pointSize : {9, 10})
                cases.push_back({i, pointSize, language.toStdString()});
        }
    }
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<PageCase>& info)
{
    std::string name = TestName(Gallery::Pages()[info.param.page].name.toStdString());
    name += "_" + std::to_string(info.param.pointSize) + "pt";
    if (info.param.language != "en")
        name += "_" + info.param.language;
    return name;
}

// ctest lists each case with its parameter: show the case's name, not a byte dump.
void PrintTo(const PageCase& page, std::ostream* out)
{
    *out << CaseName(::testing::TestParamInfo<PageCase>(page, 0));
}

class GalleryTextFitTest : public WidgetTest, public ::testing::WithParamInterface<PageCase>
{
protected:
    ~GalleryTextFitTest() override { Orvex::Gui::SetLanguage(QLocale(QLocale::English)); }
};

TEST_P(GalleryTextFitTest, EveryTextFits)
{
    if (GetParam().language != "en") {
        ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QString::fromStdString(GetParam().language))));
    }
    Gallery::UseFont(GetParam().pointSize);
    const Gallery::ShownPage shown(Gallery::Pages()[GetParam().page]);
    ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
    EXPECT_TRUE(TextFit::AllTextsFit(shown.Widget()));
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryTextFitTest, ::testing::ValuesIn(EveryPageAtEverySize()), CaseName);
INSTANTIATE_TEST_SUITE_P(Translated, GalleryTextFitTest, ::testing::ValuesIn(PagesInEveryLanguage()), CaseName);

TEST(GalleryPagesTest, TheGalleryHasPagesAndTheLibraryATranslation)
{
    // An empty list would make the suites above pass without a page.
    EXPECT_GE(Gallery::Pages().size(), 40u);
    EXPECT_GE(Orvex::Gui::AvailableLanguages().size(), 2);
}

} // namespace
