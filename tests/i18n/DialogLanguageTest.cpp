// The open preset dialog follows a language change and comes back: its title,
// preset list, buttons (the advanced button in both states) and the codec lists
// from the catalog, for every built-in preset, with nothing left in English.
#include "I18nTestSupport.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"
#include "tests/dialog/DialogTestSupport.h"

#include "Translation.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

using namespace I18nTest;

std::string Joined(const QStringList& texts)
{
    return texts.join(QStringLiteral(" | ")).toStdString();
}

class DialogLanguage : public GermanNumbersTest, public ::testing::WithParamInterface<size_t>
{
protected:
    DialogTest::Host host;
};

// The items of every codec list of the dialog's streams.
QStringList CodecLists(const QWidget& dialog)
{
    QStringList items;
    for (const auto* box : dialog.findChildren<QComboBox*>(QStringLiteral("codecBox")))
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
    return items;
}

// The dialog's own texts: title, preset list, buttons, and the codec lists
// from the catalog.
QStringList DialogTexts(const QWidget& dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const char* name : {"presetLabel", "saveAsButton", "deleteButton", "advancedButton"}) {
        if (const auto* label = DialogTest::Child<QLabel>(dialog, name))
            texts << label->text();
        else if (const auto* button = DialogTest::Child<QAbstractButton>(dialog, name))
            texts << button->text();
        else
            texts << QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
    }
    if (const auto* box = DialogTest::Child<QComboBox>(dialog, "presetBox"))
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
    return texts + CodecLists(dialog);
}

TEST_P(DialogLanguage, TitlePresetListButtonsAndCodecListsFollowAndComeBack)
{
    const auto& preset = DialogTest::BuiltInPresets().at(GetParam());
    SCOPED_TRACE(preset->GetId());
    const auto dialog = host.Open(DialogTest::BuiltInPresets(), preset);
    dialog->show();
    auto* advanced = DialogTest::Child<QAbstractButton>(*dialog, "advancedButton");
    ASSERT_NE(advanced, nullptr);
    const QStringList english = DialogTexts(*dialog);

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de"))));
    DeliverLanguageChange();
    const QStringList german = DialogTexts(*dialog);
    EXPECT_EQ(german.size(), english.size());
    EXPECT_EQ(Among(german, ShippedTexts().englishOnly), QStringList()) << Joined(german);
    EXPECT_TRUE(german.contains(QString::fromUtf8("Löschen"))) << Joined(german);
    if (advanced->isVisible()) {
        EXPECT_EQ(advanced->text(), QString::fromUtf8("Erweitert anzeigen"));
        advanced->click();
        EXPECT_EQ(advanced->text(), QString::fromUtf8("Erweitert ausblenden"));
        advanced->click();
    }

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("en"))));
    DeliverLanguageChange();
    EXPECT_EQ(DialogTexts(*dialog), english);
    dialog->hide();
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogLanguage,
                         ::testing::Range(size_t(0), DialogTest::BuiltInPresets().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return TestName(DialogTest::BuiltInPresets().at(info.param)->GetId());
                         });

} // namespace
