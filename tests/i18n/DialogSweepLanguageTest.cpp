// Everything a person sees of the open preset dialog follows a live switch to
// German and back: every tab of every built-in preset, with the advanced
// settings hidden and shown, every label, button, list entry and tool tip.
#include "I18nTestSupport.h"
#include "WidgetLeakCheck.h"
#include "tests/dialog/DialogTestSupport.h"

#include "Translation.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace I18nTest;

// Made under a German locale, as a German host would make it: its numbers are
// German in either language, so only the language differs between the walks.
class DialogSweep : public WidgetTest, public ::testing::WithParamInterface<size_t>
{
protected:
    DialogSweep() { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }
    ~DialogSweep() override
    {
        Orvex::Gui::SetLanguage(QLocale::c());
        QLocale::setDefault(m_previousLocale);
    }
    DialogTest::Host host;

private:
    const QLocale m_previousLocale;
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

TEST_P(DialogSweep, EveryVisibleTextFollowsToGermanAndBack)
{
    const auto& preset = DialogTest::BuiltInPresets().at(GetParam());
    const auto dialog = host.Open(DialogTest::BuiltInPresets(), preset);
    dialog->show();
    const std::vector<View> english = Walk(*dialog);
    ASSERT_FALSE(english.empty());

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de"))));
    DeliverLanguageChange();
    const std::vector<View> german = Walk(*dialog);
    ASSERT_EQ(german.size(), english.size()) << "the language changed which views the dialog offers";
    for (size_t i = 0; i < german.size(); ++i) {
        SCOPED_TRACE(german[i].where.toStdString());
        EXPECT_EQ(Among(german[i].texts, ShippedTexts().englishOnly), QStringList()) << Joined(german[i].texts);
        EXPECT_EQ(german[i].texts.size(), english[i].texts.size()) << Joined(german[i].texts);
        EXPECT_FALSE(Among(german[i].texts, ShippedTexts().germanOnly).isEmpty()) << Joined(german[i].texts);
    }

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("en"))));
    DeliverLanguageChange();
    const std::vector<View> back = Walk(*dialog);
    ASSERT_EQ(back.size(), english.size());
    for (size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(back[i].where.toStdString());
        EXPECT_EQ(Differences(english[i].texts, back[i].texts), QStringList());
    }
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogSweep,
                         ::testing::Range(size_t(0), DialogTest::BuiltInPresets().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string id = DialogTest::BuiltInPresets().at(info.param)->GetId();
                             for (char& c : id)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return id;
                         });

} // namespace
