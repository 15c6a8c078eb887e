// The system locale lists the user's further languages: a Swedish-speaking
// Finnish desktop with LANGUAGE=sv_FI:sv:de gets the German translation, and
// the catalog texts and Qt's own texts must then be German too, not English
// and Swedish beside a German dialog; one who ranks English before German
// (LANGUAGE=sv:en:de) gets English. The system locale is read once per
// process, so the test runs itself again in such an environment.

#include "LogCapture.h"
#include "Localization.h"
#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QProcess>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

const char* const CHILD_MARK = "PRESETUI_TEST_SYSTEM_LANGUAGE";

std::string Text(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

// What the German files say for a text of Qt's own, or nothing without them.
std::string QtGerman(const char* context, const char* source)
{
    QTranslator german;
    if (!german.load(QStringLiteral("qtbase_de"), QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return std::string();
    return german.translate(context, source).toStdString();
}

// In the child: the desktop's locale as a host passes it by default.
void ExpectGermanFromTheSystemLocale()
{
    LogCapture log(52);
    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale::system())) << QLocale::system().name().toStdString();
    // A progress line, at the verbosity of progress (a host's own -v=1 must not show it).
    bool said = false;
    for (const LogCapture::Line& line : log.Lines())
        if (line.text.find("the user's further language") != std::string::npos) {
            EXPECT_EQ(line.verbosity, 52) << line.text;
            said = true;
        }
    EXPECT_TRUE(said) << log.Dump();
    EXPECT_EQ(Text("PresetDialog", "Delete"), "Löschen");
    EXPECT_EQ(Orvex::Core::GetLocalizationManagerForDomain("core").Translate("bitrateMode.cbr"), "Konstante Bitrate");
    const std::string qtGerman = QtGerman("QLineEdit", "&Undo");
    if (!qtGerman.empty()) {
        EXPECT_EQ(Text("QLineEdit", "&Undo"), qtGerman);
    }
    Orvex::Gui::SetLanguage(QLocale::c());
}

void ExpectEnglishFromTheSystemLocale()
{
    ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale::system())) << QLocale::system().name().toStdString();
    EXPECT_EQ(Text("PresetDialog", "Delete"), "Delete");
    EXPECT_EQ(Orvex::Core::GetLocalizationManagerForDomain("core").Translate("bitrateMode.cbr"), "Constant bitrate");
    EXPECT_EQ(Text("QLineEdit", "&Undo"), "&Undo");
    Orvex::Gui::SetLanguage(QLocale::c());
}

// Runs this test again with LANG and LANGUAGE set as a desktop sets them.
void ExpectChildPasses(const char* test, const char* lang, const char* languages)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LANG"), QString::fromLatin1(lang));
    environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(languages));
    environment.insert(QString::fromLatin1(CHILD_MARK), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SystemLanguage.") +
                                                          QString::fromLatin1(test)});
    ASSERT_TRUE(child.waitForFinished(60000)) << child.errorString().toStdString();
    const std::string output = child.readAll().toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

TEST(SystemLanguage, AFurtherLanguageOfTheUserTranslatesEverything)
{
    if (qEnvironmentVariableIsSet(CHILD_MARK))
        ExpectGermanFromTheSystemLocale();
    else
        ExpectChildPasses("AFurtherLanguageOfTheUserTranslatesEverything", "sv_FI.UTF-8", "sv_FI:sv:de");
}

TEST(SystemLanguage, EnglishRankedBeforeGermanKeepsEverythingEnglish)
{
    if (qEnvironmentVariableIsSet(CHILD_MARK))
        ExpectEnglishFromTheSystemLocale();
    else
        ExpectChildPasses("EnglishRankedBeforeGermanKeepsEverythingEnglish", "sv_SE.UTF-8", "sv:en:de");
}

} // namespace
