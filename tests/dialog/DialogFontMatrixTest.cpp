// The preset dialog under every desktop font (DesktopFonts.h) at 9, 10 and
// 11 pt, in English and German: on every tab of a representative set of
// built-in presets, with the advanced settings shown, every text is whole, Tab
// follows the reading order and every control has a spoken name. The sweeps
// over every preset and codec run in the suite's own font (the other test
// files); this covers what a font changes: widths, heights, wrapping, rows.
//
// The set: MP4 H.264 (format panel, both tabs, the advanced rows), Matroska
// (no format panel, an audio tab without advanced settings), DVD (its panel
// only) and MP3 (one tab titled by its codec).
#include "Accessibility.h"
#include "DesktopFonts.h"
#include "DialogTestSupport.h"
#include "ReadingOrder.h"
#include "TestName.h"
#include "TextFit.h"
#include "Translation.h"
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <QLocale>
#include <QTabWidget>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace DialogTest;

namespace {

const char* const kPresets[] = {"mp4-h264-1080p", "mkv-h264-aac", "dvd-pal", "mp3-320"};

// One font, size and language per test, the presets of the set in it (a test
// program's start costs more than a preset).
struct FontCase {
    size_t family; // in DesktopFonts::kFamilies
    int pointSize;
    const char* language;
};

std::string CaseName(const FontCase& row)
{
    return TestName(std::string(DesktopFonts::kFamilies[row.family].family) + "_" + std::to_string(row.pointSize) +
                    "pt_" + row.language);
}

void PrintTo(const FontCase& row, std::ostream* out)
{
    *out << CaseName(row);
}

std::vector<FontCase> FontCases()
{
    std::vector<FontCase> cases;
    for (size_t family = 0; family < std::size(DesktopFonts::kFamilies); ++family) {
        for (const int pointSize : DesktopFonts::kPointSizes) {
            for (const char* language : {"en", "de"})
                cases.push_back({family, pointSize, language});
        }
    }
    return cases;
}

class DialogFontMatrix : public WidgetTest, public ::testing::WithParamInterface<FontCase>
{
protected:
    ~DialogFontMatrix() override { Orvex::Gui::SetLanguage(QLocale(QLocale::English)); }

    static void ExpectWhole(QWidget& dialog, const std::string& state)
    {
        EXPECT_TRUE(TextFit::AllTextsFit(&dialog)) << state;
        EXPECT_TRUE(Accessibility::AllControlsNamed(&dialog)) << state;
        const QList<QWidget*> expected = ReadingOrder::Sorted(&dialog, ReadingOrder::TabControls(&dialog));
        ASSERT_FALSE(expected.isEmpty()) << state;
        // Visited first: a name tells where its control stands now, and Tab scrolls the page.
        const QList<QWidget*> visited = ReadingOrder::TabChain(&dialog, expected.front());
        EXPECT_EQ(ReadingOrder::Names(visited), ReadingOrder::Names(expected)) << state;
    }

    Host host;
};

TEST_P(DialogFontMatrix, EveryTabOfTheSetIsWholeInReadingOrderAndNamed)
{
    const DesktopFonts::Family& family = DesktopFonts::kFamilies[GetParam().family];
    const std::string missing = DesktopFonts::Missing(family);
    ASSERT_TRUE(missing.empty()) << missing;
    if (std::string(GetParam().language) != "en") {
        ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QString::fromLatin1(GetParam().language))));
    }
    const DesktopFonts::Use font(family.family, GetParam().pointSize);
    ASSERT_EQ(DesktopFonts::Use::Family(), QString::fromLatin1(family.family)) << "another font stood in";

    host.settings->WriteBool("showAdvancedSettings", true);
    for (const char* preset : kPresets) {
        const auto dialog = host.Open(preset);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        Settle();
        QTabWidget* tabs = Tabs(*dialog);
        ASSERT_NE(tabs, nullptr);
        if (tabs->isHidden()) {
            ExpectWhole(*dialog, std::string(preset) + ", the dialog");
            continue;
        }
        for (int i = 0; i < tabs->count(); ++i) {
            ClickTab(tabs, i);
            ExpectWhole(*dialog, std::string(preset) + ", tab " + tabs->tabText(i).toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, DialogFontMatrix, ::testing::ValuesIn(FontCases()),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return CaseName(info.param); });

} // namespace
