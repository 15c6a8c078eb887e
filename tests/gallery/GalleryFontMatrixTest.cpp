// Every gallery page under every desktop font (DesktopFonts.h) at 11 pt, the
// largest usual UI size, in English and German: every text is whole, Tab
// follows the reading order and every control has a spoken name. The suites
// beside this one check the same at 9 and 10 pt in the suite's own font and
// in every language; the dialog's tabs go through all three sizes in
// tests/dialog.
#include "Accessibility.h"
#include "DesktopFonts.h"
#include "Gallery.h"
#include "ReadingOrder.h"
#include "TestName.h"
#include "TextFit.h"
#include "Translation.h"
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kPointSize = 11;

// One font and language per test, every page in it (a test program's start
// costs more than a page).
struct FontCase {
    size_t family; // in DesktopFonts::kFamilies
    const char* language;
};

std::string CaseName(const FontCase& row)
{
    return TestName(std::string(DesktopFonts::kFamilies[row.family].family) + "_" + row.language);
}

void PrintTo(const FontCase& row, std::ostream* out)
{
    *out << CaseName(row);
}

std::vector<FontCase> FontCases()
{
    std::vector<FontCase> cases;
    for (size_t family = 0; family < std::size(DesktopFonts::kFamilies); ++family) {
        for (const char* language : {"en", "de"})
            cases.push_back({family, language});
    }
    return cases;
}

class GalleryFontMatrix : public WidgetTest, public ::testing::WithParamInterface<FontCase>
{
protected:
    ~GalleryFontMatrix() override { Orvex::Gui::SetLanguage(QLocale(QLocale::English)); }
};

TEST_P(GalleryFontMatrix, EveryPageIsWholeInReadingOrderAndNamed)
{
    const DesktopFonts::Family& family = DesktopFonts::kFamilies[GetParam().family];
    const std::string missing = DesktopFonts::Missing(family);
    ASSERT_TRUE(missing.empty()) << missing;
    if (std::string(GetParam().language) != "en") {
        ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QString::fromLatin1(GetParam().language))));
    }
    const DesktopFonts::Use font(family.family, kPointSize);
    ASSERT_EQ(DesktopFonts::Use::Family(), QString::fromLatin1(family.family)) << "another font stood in";
    for (const Gallery::Page& each : Gallery::Pages()) {
        const std::string name = each.name.toStdString();
        const Gallery::ShownPage shown(each);
        ASSERT_NE(shown.Widget(), nullptr) << name << ": " << shown.Error().toStdString();
        QWidget* const page = shown.Widget();
        EXPECT_TRUE(TextFit::AllTextsFit(page)) << name;
        EXPECT_TRUE(Accessibility::AllControlsNamed(page)) << name;
        QApplication::setActiveWindow(page->window());
        QApplication::processEvents();
        const QList<QWidget*> expected = ReadingOrder::Sorted(page, ReadingOrder::TabControls(page));
        if (expected.isEmpty())
            continue; // a page of pictures or labels only
        const QList<QWidget*> visited = ReadingOrder::TabChain(page, expected.front());
        EXPECT_EQ(ReadingOrder::Names(visited), ReadingOrder::Names(expected)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, GalleryFontMatrix, ::testing::ValuesIn(FontCases()),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return CaseName(info.param); });

} // namespace
