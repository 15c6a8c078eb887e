// A language change while the dialog is open renames the listed presets and
// retitles the window, without loading anything again.
#include "DialogTestSupport.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "Localization.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QEvent>

using namespace DialogTest;

namespace {

// Switches the interface language while a preset dialog is showing and checks that the list text
// and the title change, that the current row stays and that no preset load is logged. The test
// sets the locale, then calls DeliverLanguageChange so that the posted LanguageChange events are
// handled before it reads any text. The fixture's destructor goes back to English, so the next
// test does not start in German.
void DeliverLanguageChange()
{
    // The application's change reaches the windows, which pass it to their children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

class LoadedTextsLanguage : public WidgetTest
{
protected:
    ~LoadedTextsLanguage() override
    {
        // Done here and not at the end of the test, because a failed ASSERT leaves the body early.
        // host still exists, as members are destroyed after the destructor's body.
        Orvex::Gui::SetLanguage(QLocale(QLocale::English));
        DeliverLanguageChange();
    }
    Host host;
};

TEST_F(LoadedTextsLanguage, ListAndTitleFollowWithoutReload)
{
    const auto dialog = host.Open("mp3-320");
    dialog->show();
    auto* box = Child<QComboBox>(*dialog, "presetBox");
    const int row = box->currentIndex();
    ASSERT_EQ(box->currentText(), "MP3 - 320 kbps");
    ASSERT_EQ(dialog->windowTitle(), "MP3 Settings");

    LogCapture log(52);
    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de"))));
    DeliverLanguageChange();
    const std::string german = Orvex::Core::GetLocalizationManagerForDomain("core").Translate("MP3 - 320 kbps");
    // Without a real translation the comparison with the list text below would pass even if
    // nothing had been renamed.
    ASSERT_NE(german, "MP3 - 320 kbps") << "the catalog has a German name for it";
    EXPECT_EQ(box->currentIndex(), row);
    EXPECT_EQ(box->currentText().toStdString(), german);
    EXPECT_EQ(dialog->windowTitle().toStdString(),
              QCoreApplication::translate("PresetDialog", "%1 Settings").arg("MP3").toStdString());
    EXPECT_NE(dialog->windowTitle(), "MP3 Settings");
    EXPECT_EQ(log.CountContaining("Loading preset"), 0) << log.Dump();

    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QLocale::English)));
    DeliverLanguageChange();
    EXPECT_EQ(box->currentText(), "MP3 - 320 kbps");
    EXPECT_EQ(dialog->windowTitle(), "MP3 Settings");
}

} // namespace
