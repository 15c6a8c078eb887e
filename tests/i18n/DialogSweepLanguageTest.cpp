// Everything a person sees of the open preset dialog follows a live switch to
// German and back: every tab of every built-in preset, with the advanced
// settings hidden and shown and with every codec the chooser offers, every
// label, button, list entry and tool tip.
#include "I18nTestSupport.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"
#include "tests/dialog/DialogTestSupport.h"

#include "Translation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace I18nTest;

class DialogSweep : public GermanNumbersTest, public ::testing::WithParamInterface<size_t>
{
protected:
    DialogTest::Host host;
};

// One view of the dialog: which tab, whether advanced settings are shown, and
// what it shows then.
struct View {
    QString where;
    QStringList texts;
};

// Walks the tabs as a person would, by clicking their titles, and on each tab
// shows the advanced settings where the toggle offers them (and hides them
// again, so that every walk starts and ends alike).
std::vector<View> Walk(QWidget& dialog)
{
    std::vector<View> views;
    auto* tabs = DialogTest::Child<QTabWidget>(dialog, "mediaDataWidget");
    auto* advanced = DialogTest::Child<QAbstractButton>(dialog, "advancedButton");
    if (!tabs || !advanced) {
        ADD_FAILURE() << "no tab widget or advanced button";
        return views;
    }
    const int count = tabs->isVisible() ? tabs->count() : 1;
    for (int i = 0; i < count; ++i) {
        if (tabs->isVisible()) {
            QTabBar* bar = tabs->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        }
        const QString where = QStringLiteral("tab %1").arg(i);
        views.push_back({where, VisibleTexts(&dialog)});
        if (advanced->isVisible()) {
            QTest::mouseClick(advanced, Qt::LeftButton);
            views.push_back({where + QStringLiteral(", advanced shown"), VisibleTexts(&dialog)});
            QTest::mouseClick(advanced, Qt::LeftButton);
        }
    }
    if (tabs->isVisible()) {
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    }
    return views;
}

std::string Joined(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

// Where two walks of one view differ, position by position, for a failure
// message that names the texts (a printed list stops after 32).
QStringList Differences(const QStringList& expected, const QStringList& actual)
{
    QStringList differences;
    for (int i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const QString was = i < expected.size() ? expected[i] : QStringLiteral("<none>");
        const QString is = i < actual.size() ? actual[i] : QStringLiteral("<none>");
        if (was != is)
            differences << QStringLiteral("%1: \"%2\" is now \"%3\"").arg(i).arg(was, is);
    }
    return differences;
}

// Walks the dialog in the language it was made in, switches to the other one
// and walks it again, then back: the other language shows no text that only
// the first one has, and the first comes back exactly as it was.
void ExpectFollowsAndComesBack(const std::function<std::vector<View>()>& walk, const QString& from = QStringLiteral("en"),
                               const QString& to = QStringLiteral("de"))
{
    const bool toGerman = to == QLatin1String("de");
    const QSet<QString>& onlyBefore = toGerman ? ShippedTexts().englishOnly : ShippedTexts().germanOnly;
    const QSet<QString>& onlyAfter = toGerman ? ShippedTexts().germanOnly : ShippedTexts().englishOnly;
    const std::vector<View> first = walk();
    ASSERT_FALSE(first.empty());

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(to)));
    DeliverLanguageChange();
    const std::vector<View> other = walk();
    ASSERT_EQ(other.size(), first.size()) << "the language changed which views the dialog offers";
    for (size_t i = 0; i < other.size(); ++i) {
        SCOPED_TRACE((other[i].where + QStringLiteral(", in ") + to).toStdString());
        EXPECT_EQ(Among(other[i].texts, onlyBefore), QStringList()) << Joined(other[i].texts);
        EXPECT_EQ(other[i].texts.size(), first[i].texts.size()) << Joined(other[i].texts);
        EXPECT_FALSE(Among(other[i].texts, onlyAfter).isEmpty()) << Joined(other[i].texts);
    }

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(from)));
    DeliverLanguageChange();
    const std::vector<View> back = walk();
    ASSERT_EQ(back.size(), first.size());
    for (size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE((back[i].where + QStringLiteral(", back in ") + from).toStdString());
        EXPECT_EQ(Differences(first[i].texts, back[i].texts), QStringList());
    }
}

TEST_P(DialogSweep, EveryVisibleTextFollowsToGermanAndBack)
{
    const auto dialog = host.Open(DialogTest::BuiltInPresets(), DialogTest::BuiltInPresets().at(GetParam()));
    dialog->show();
    ExpectFollowsAndComesBack([&] { return Walk(*dialog); });
    dialog->hide();
}

// A dialog made while the application is German (a German host) switches to
// English and back: the widgets that filled their lists in German follow too.
// Its numbers are English here, so that no German number ("44,1 kHz") is taken
// for a German text left in English.
TEST_P(DialogSweep, MadeInGermanFollowsToEnglishAndBack)
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de"))));
    DeliverLanguageChange();
    const auto dialog = host.Open(DialogTest::BuiltInPresets(), DialogTest::BuiltInPresets().at(GetParam()));
    dialog->show();
    ExpectFollowsAndComesBack([&] { return Walk(*dialog); }, QStringLiteral("de"), QStringLiteral("en"));
    dialog->hide();
}

// Every codec the chooser offers, on every tab, brings its own widget: each
// is chosen in a dialog of its own (so that no codec's remembered values shape
// another's view), then walked through the switch and back.
TEST_P(DialogSweep, EveryCodecOfTheChooserFollowsToGermanAndBack)
{
    const auto& preset = DialogTest::BuiltInPresets().at(GetParam());
    const auto probe = host.Open(DialogTest::BuiltInPresets(), preset);
    probe->show();
    auto* tabs = DialogTest::Child<QTabWidget>(*probe, "mediaDataWidget");
    ASSERT_NE(tabs, nullptr);
    const int tabCount = tabs->isVisible() ? tabs->count() : 0;
    std::vector<std::pair<int, int>> choices; // tab, codec index
    for (int tab = 0; tab < tabCount; ++tab) {
        tabs->setCurrentIndex(tab);
        if (QComboBox* box = DialogTest::ShownCodecBox(*probe))
            for (int codec = 0; codec < box->count(); ++codec)
                choices.emplace_back(tab, codec);
    }
    probe->hide();
    if (choices.empty())
        GTEST_SKIP() << "no codec chooser is shown for this preset";

    for (const auto& [tab, codec] : choices) {
        SCOPED_TRACE(QStringLiteral("tab %1, codec %2").arg(tab).arg(codec).toStdString());
        DialogTest::Host own;
        const auto dialog = own.Open(DialogTest::BuiltInPresets(), preset);
        dialog->show();
        auto* bar = DialogTest::Child<QTabWidget>(*dialog, "mediaDataWidget")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
        QComboBox* box = DialogTest::ShownCodecBox(*dialog);
        ASSERT_NE(box, nullptr);
        DialogTest::ChooseIndexWithKeys(box, codec);
        // A layout shows the new codec widget by a queued call (QLayout::addChildWidget).
        QCoreApplication::processEvents();
        ExpectFollowsAndComesBack([&] {
            auto* advanced = DialogTest::Child<QAbstractButton>(*dialog, "advancedButton");
            std::vector<View> views{{QStringLiteral("chosen"), VisibleTexts(dialog.get())}};
            if (advanced && advanced->isVisible()) {
                QTest::mouseClick(advanced, Qt::LeftButton);
                views.push_back({QStringLiteral("chosen, advanced shown"), VisibleTexts(dialog.get())});
                QTest::mouseClick(advanced, Qt::LeftButton);
            }
            return views;
        });
        dialog->hide();
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogSweep,
                         ::testing::Range(size_t(0), DialogTest::BuiltInPresets().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return TestName(DialogTest::BuiltInPresets().at(info.param)->GetId());
                         });

} // namespace
