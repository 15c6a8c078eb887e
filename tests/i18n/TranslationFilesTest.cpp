// The shipped translation files are complete and current: every text of the
// library has a finished German translation, the .ts file is what lupdate makes
// from today's sources, and every catalog text has a German text.
#include "I18nTestSupport.h"

#include "catalog/Catalog.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace I18nTest;

// Labels a failing message for the assertion output. The context goes in front because Qt looks
// texts up by context and source together, so one source text can occur in several contexts.
std::string Describe(const Message& message)
{
    return (message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"')).toStdString();
}

// %1 to %99 in a text, each as often as it occurs.
std::multiset<QString> Placeholders(const QString& text)
{
    // A multiset ignores order but counts repeats: "%2 of %1" matches "%1 of %2", while a
    // translation that drops one of two "%1" does not match.
    std::multiset<QString> found;
    // At most two digits belong to a placeholder, as in QString::arg, so "%123" is found as "%12".
    static const QRegularExpression placeholder(QStringLiteral("%\\d{1,2}"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.insert(match.next().captured());
    return found;
}

// An accelerator is a single '&' before a visible character: "&Delete" has one. "Save && close"
// has none, since neither '&' of the pair qualifies, and "A & B" has none because a space follows.
bool HasAccelerator(const QString& text)
{
    static const QRegularExpression accelerator(QStringLiteral("(^|[^&])&[^&\\s]"));
    return accelerator.match(text).hasMatch();
}

TEST(GermanTranslation, EveryLibraryTextIsTranslatedKeepingPlaceholdersAndAccelerators)
{
    const std::vector<Message> messages = ReadTs(GermanTs());
    // Without this an empty or unread file would pass, as the loop would have nothing to check.
    ASSERT_FALSE(messages.empty());
    for (const Message& message : messages) {
        EXPECT_TRUE(message.finished) << Describe(message) << " has no finished translation";
        EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source)) << Describe(message);
        EXPECT_EQ(HasAccelerator(message.translation), HasAccelerator(message.source)) << Describe(message);
    }
}

// The command line of the update target, one argument a line (cmake/Translations.cmake).
QStringList LupdateCommand()
{
    // A file that cannot be opened gives an empty list, which the caller's size check turns into a
    // failure.
    QFile file(QStringLiteral(PRESETUI_BINARY_DIR "/translations/presetui_lupdate_command.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Skipping empty parts keeps a final newline from becoming an empty last argument.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Translations are left out of the keys, so two lists differ when texts or contexts differ.
QStringList Keys(const std::vector<Message>& messages)
{
    QStringList keys;
    for (const Message& message : messages)
        keys.push_back(message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"'));
    return keys;
}

TEST(GermanTranslation, TheFileIsWhatLupdateMakesFromTheSources)
{
    const QStringList command = LupdateCommand();
    // At least the program and one argument are needed, because front() and mid(1) split the list
    // below.
    ASSERT_GE(command.size(), 2) << "no lupdate command in the build folder";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = folder.filePath(QStringLiteral("presetui_de.ts"));
    // lupdate rewrites the file it is given, so it works on a copy and the shipped file stays as
    // it is.
    ASSERT_TRUE(QFile::copy(GermanTs(), copy));

    QProcess lupdate;
    // With both channels merged, readAll() below shows error output too when the exit code is not
    // 0.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(command.front(), command.mid(1) + QStringList{QStringLiteral("-ts"), copy});
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    // The keys are compared first, in both directions, so that a failure can name the text that
    // was added or removed.
    const QStringList shipped = Keys(ReadTs(GermanTs()));
    const QStringList refreshed = Keys(ReadTs(copy));
    for (const QString& key : refreshed)
        EXPECT_TRUE(shipped.contains(key)) << key.toStdString() << " is new in the sources: run ./dev translations";
    for (const QString& key : shipped)
        EXPECT_TRUE(refreshed.contains(key)) << key.toStdString() << " is no longer in the sources";

    // The bytes are compared as well, which catches differences the keys don't hold, such as
    // another order of the messages.
    QFile before(GermanTs());
    QFile after(copy);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
    // Comparing inside EXPECT_TRUE keeps the contents of both files out of the failure message.
    EXPECT_TRUE(before.readAll() == after.readAll()) << "lupdate rewrites translations/presetui_de.ts: run ./dev translations";
}

TEST(GermanCatalogTexts, EveryKeyOfTheCatalogHasAGermanTextAndNoMore)
{
    const auto catalog = Orvex::Platform::LoadBuiltInCatalog();
    const auto& english = catalog->Texts("core");
    const auto& german = catalog->Texts("core.de");
    ASSERT_FALSE(english.empty());
    // This loop finds missing and empty German texts, the next one finds German keys without an
    // English one; together they demand equal key sets.
    for (const auto& [key, text] : english) {
        const auto found = german.find(key);
        EXPECT_TRUE(found != german.end() && !found->second.empty()) << "no German text for '" << key << "'";
    }
    for (const auto& [key, text] : german)
        EXPECT_TRUE(english.count(key)) << "'" << key << "' has a German text but is no catalog key";
}

} // namespace
