// Every text of the preset dialog is whole, as a desktop user sees it: every tab
// of every built-in preset, at first show and after switching tabs, presets and codecs,
// at the usual desktop font sizes (9 and 10 pt), with and without the advanced
// settings shown, in every language the library has (translations are longer
// than the English texts the form was drawn for).
#include "DialogTestSupport.h"
#include "PresetDialog.h"
#include "PresetStorage.h"
#include "TestName.h"
#include "TextFit.h"
#include "Translation.h"
#include "WidgetLeakCheck.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QLocale>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using DialogTest::BuiltInPresets;
using DialogTest::ClickTab;
using DialogTest::PresetItems;
using DialogTest::Settle;
using DialogTest::ShownCodecBox;
using DialogTest::Tabs;

using Orvex::Conf::ConstPresetPtr;

class DialogTextFit : public WidgetTest
{
protected:
    ~DialogTextFit() override
    {
        QApplication::setFont(m_appFont);
        Orvex::Gui::SetLanguage(QLocale(QLocale::English));
    }

    // Before the dialog is made: the catalog's names and the form's texts are
    // then those of the language from the start.
    static void UseLanguage(const std::string& language)
    {
        if (language != "en") {
            ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QString::fromStdString(language)))) << language;
        }
    }

    void UsePointSize(int pointSize)
    {
        QFont font = m_appFont;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
    }

    std::unique_ptr<Orvex::Gui::PresetDialog> Open(const ConstPresetPtr& start, bool advanced)
    {
        m_settings->WriteBool("showAdvancedSettings", advanced);
        auto dialog = std::make_unique<Orvex::Gui::PresetDialog>(
            m_settings, Orvex::ClientAPI::PresetStorage::Create(m_folder.path().toStdString() + "/presets"),
            BuiltInPresets(), start, false);
        dialog->show();
        Settle();
        return dialog;
    }

    // With PRESETUI_TEXTFIT_PICTURES set to a folder, a failing state is also
    // saved there as a picture, to see what the user would see.
    static void ExpectFits(QWidget& dialog, const std::string& state)
    {
        const ::testing::AssertionResult fits = TextFit::AllTextsFit(&dialog);
        EXPECT_TRUE(fits) << state;
        const QString folder = qEnvironmentVariable("PRESETUI_TEXTFIT_PICTURES");
        if (fits || folder.isEmpty())
            return;
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string file = TestName(std::string(test->name()) + "-" + state) + ".png";
        dialog.grab().save(folder + QLatin1Char('/') + QString::fromStdString(file));
    }

    // The dialog as it is now, then every other tab, then the first one again:
    // each state is checked while it is shown (hidden pages are not measured).
    static void ExpectEveryTabFits(QWidget& dialog, const std::string& when)
    {
        QTabWidget* tabs = Tabs(dialog);
        ASSERT_NE(tabs, nullptr);
        const int first = tabs->currentIndex();
        ExpectFits(dialog, when + ", tab " + std::to_string(first) + " as shown");
        if (tabs->isHidden())
            return; // a DVD preset shows its format panel only
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == first)
                continue;
            ClickTab(tabs, i);
            ExpectFits(dialog, when + ", tab " + std::to_string(i) + " after switching to it");
        }
        if (tabs->count() > 1) {
            ClickTab(tabs, first);
            ExpectFits(dialog, when + ", tab " + std::to_string(first) + " after switching back");
        }
    }

    QTemporaryDir m_folder;
    Orvex::App::SettingsManagerPtr m_settings = Orvex::Platform::CreateMemorySettingsManager();

private:
    const QFont m_appFont = QApplication::font();
};

// --- Every built-in preset as the start preset -----------------------------

std::vector<std::string> Languages()
{
    std::vector<std::string> languages;
    for (const QString& language : Orvex::Gui::AvailableLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

// "" for the source texts, "_de" for German.
std::string LanguageSuffix(const std::string& language)
{
    return language == "en" ? std::string() : "_" + TestName(language);
}

struct StartCase {
    size_t preset;
    int pointSize;
    bool advanced;
    std::string language; // a locale name, "en" for the source texts
};

// A failing row reads as its case.
void PrintTo(const StartCase& row, std::ostream* out)
{
    *out << BuiltInPresets()[row.preset]->GetId() << " at " << row.pointSize << " pt in " << row.language
         << (row.advanced ? ", advanced settings shown" : "");
}

std::vector<StartCase> StartCases()
{
    std::vector<StartCase> cases;
    for (const std::string& language : Languages()) {
        for (size_t i = 0; i < BuiltInPresets().size(); ++i) {
            for (const int pointSize : {9, 10}) {
                for (const bool advanced : {false, true})
                    cases.push_back({i, pointSize, advanced, language});
            }
        }
    }
    return cases;
}

std::string StartCaseName(const ::testing::TestParamInfo<StartCase>& info)
{
    return TestName(BuiltInPresets()[info.param.preset]->GetId()) + "_" + std::to_string(info.param.pointSize) + "pt" +
           (info.param.advanced ? "_advanced" : "") + LanguageSuffix(info.param.language);
}

class DialogTextFitAtStart : public DialogTextFit, public ::testing::WithParamInterface<StartCase>
{
};

TEST_P(DialogTextFitAtStart, EveryTabShowsEveryTextWhole)
{
    UseLanguage(GetParam().language);
    UsePointSize(GetParam().pointSize);
    const auto dialog = Open(BuiltInPresets()[GetParam().preset], GetParam().advanced);
    ExpectEveryTabFits(*dialog, "at first show");

    // The advanced parts appear and go while the dialog is open.
    auto* advanced = dialog->findChild<QAbstractButton*>(QStringLiteral("advancedButton"));
    ASSERT_NE(advanced, nullptr);
    if (!advanced->isVisible())
        return;
    QTest::mouseClick(advanced, Qt::LeftButton);
    Settle();
    EXPECT_NE(advanced->isChecked(), GetParam().advanced);
    ExpectEveryTabFits(*dialog, "after toggling the advanced settings");
    QTest::mouseClick(advanced, Qt::LeftButton);
    Settle();
    EXPECT_EQ(advanced->isChecked(), GetParam().advanced);
    ExpectEveryTabFits(*dialog, "after toggling them back");
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogTextFitAtStart, ::testing::ValuesIn(StartCases()), StartCaseName);

// --- Switching through the list --------------------------------------------

struct WalkCase {
    int pointSize;
    int tab; // current while the presets change: 0 video, 1 audio
    std::string language;
};

void PrintTo(const WalkCase& row, std::ostream* out)
{
    *out << row.pointSize << " pt in " << row.language << ", " << (row.tab == 0 ? "video" : "audio")
         << " tab kept";
}

std::vector<WalkCase> WalkCases()
{
    std::vector<WalkCase> cases;
    for (const std::string& language : Languages()) {
        for (const int pointSize : {9, 10}) {
            for (const int tab : {0, 1})
                cases.push_back({pointSize, tab, language});
        }
    }
    return cases;
}

class DialogTextFitWhileSwitching : public DialogTextFit, public ::testing::WithParamInterface<WalkCase>
{
};

// The user walks the preset list with the arrow key while one tab stays
// current, so the other tab's widgets are rebuilt while it is hidden; every
// preset is checked after the switch and after visiting each tab. The walk
// goes down the list and back up, so every preset follows both neighbours.
TEST_P(DialogTextFitWhileSwitching, EveryPresetAfterTheOneBefore)
{
    UseLanguage(GetParam().language);
    UsePointSize(GetParam().pointSize);
    const auto dialog = Open(BuiltInPresets().front(), false);
    auto* presetBox = dialog->findChild<QComboBox*>(QStringLiteral("presetBox"));
    ASSERT_NE(presetBox, nullptr);
    ASSERT_EQ(PresetItems(*presetBox).size(), int(BuiltInPresets().size()));

    const auto keepTab = [&] {
        QTabWidget* tabs = Tabs(*dialog);
        if (!tabs->isHidden() && tabs->count() > GetParam().tab && tabs->currentIndex() != GetParam().tab)
            ClickTab(tabs, GetParam().tab);
    };
    keepTab();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        for (int step = 1; step < int(BuiltInPresets().size()); ++step) {
            const int before = presetBox->currentIndex();
            QTest::keyClick(presetBox, key);
            Settle();
            ASSERT_NE(presetBox->currentIndex(), before);
            ExpectEveryTabFits(*dialog, "after switching to " + presetBox->currentText().toStdString());
            keepTab();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Walk, DialogTextFitWhileSwitching, ::testing::ValuesIn(WalkCases()),
                         [](const ::testing::TestParamInfo<WalkCase>& info) {
                             return std::to_string(info.param.pointSize) + "pt_" +
                                    (info.param.tab == 0 ? "video" : "audio") + "_tab_kept" +
                                    LanguageSuffix(info.param.language);
                         });

TEST(DialogTextFitLanguages, TheLibraryHasATranslationToCheck)
{
    // With English alone the suites above would check no translation.
    EXPECT_GE(Languages().size(), 2u);
}

// Without a font for a script, Qt draws boxes of one width and the checks
// above would measure those; ./dev installs one for each (fonts-wqy-microhei
// for Japanese and Chinese, DejaVu for the rest).
TEST(DialogTextFitLanguages, AFontWritesEveryShippedScript)
{
    const QFontDatabase fonts;
    for (const QFontDatabase::WritingSystem system :
         {QFontDatabase::Latin, QFontDatabase::Cyrillic, QFontDatabase::Arabic, QFontDatabase::Japanese,
          QFontDatabase::SimplifiedChinese}) {
        EXPECT_FALSE(fonts.families(system).isEmpty()) << "no font for " << QFontDatabase::writingSystemName(system).toStdString();
    }
}

// --- Choosing every codec --------------------------------------------------

class DialogTextFitWhileChoosingCodecs : public DialogTextFit, public ::testing::WithParamInterface<StartCase>
{
protected:
    static void Press(QComboBox* box, Qt::Key key)
    {
        QTest::keyClick(box, key);
        Settle();
    }
};

// On each tab the user goes through every codec the chooser offers with the
// arrow keys; every tab is checked after each choice, as the new codec's
// widget replaces the old one.
TEST_P(DialogTextFitWhileChoosingCodecs, EveryCodecOnEveryTab)
{
    UseLanguage(GetParam().language);
    UsePointSize(GetParam().pointSize);
    const auto dialog = Open(BuiltInPresets()[GetParam().preset], GetParam().advanced);
    QTabWidget* tabs = Tabs(*dialog);
    ASSERT_NE(tabs, nullptr);
    if (tabs->isHidden())
        return; // a DVD preset has no tabs and no chooser
    for (int tab = 0; tab < tabs->count(); ++tab) {
        ClickTab(tabs, tab);
        QComboBox* codecs = ShownCodecBox(*tabs->widget(tab));
        if (!codecs)
            continue;
        while (codecs->currentIndex() > 0) {
            const int before = codecs->currentIndex();
            Press(codecs, Qt::Key_Up);
            if (codecs->currentIndex() == before)
                break;
        }
        for (;;) {
            ExpectEveryTabFits(*dialog, "tab " + std::to_string(tab) + " codec " + codecs->currentText().toStdString());
            const int before = codecs->currentIndex();
            Press(codecs, Qt::Key_Down);
            if (codecs->currentIndex() == before)
                break;
        }
    }
}

// Every codec in every state costs much: the full sweep runs in the source
// texts, German, Russian (the longest texts) and Arabic (mirrored); the other
// languages are walked at 10 pt with the advanced settings shown, where the
// most widgets are shown in the widest font (the suites above still check
// their every preset at both sizes).
std::vector<StartCase> CodecCases()
{
    std::vector<StartCase> cases;
    for (const StartCase& row : StartCases()) {
        const bool full = row.language == "en" || row.language == "de" || row.language == "ru" || row.language == "ar";
        if (full || (row.pointSize == 10 && row.advanced))
            cases.push_back(row);
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogTextFitWhileChoosingCodecs, ::testing::ValuesIn(CodecCases()),
                         StartCaseName);

} // namespace
