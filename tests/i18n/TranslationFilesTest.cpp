// The shipped translations are whole and current: in every shipped language
// every text of the library has a finished translation that keeps the
// source's placeholders and accelerator, no two controls of one form share a
// shortcut, the .ts file is what lupdate makes from today's sources, and every
// catalog text has a text in that language.
#include "I18nTestSupport.h"

#include "Translation.h"
#include "catalog/Catalog.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace I18nTest;

std::string Describe(const Message& message)
{
    // Context and source text together identify a message, for example: Form "Delete".
    return (message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"')).toStdString();
}

// %1 to %99 (also %L1) and %n in a text, each as often as it occurs.
std::multiset<QString> Placeholders(const QString& text)
{
    // A multiset keeps the count, which a set would lose: "%1 oder %1" gives {%1, %1} and so
    // differs from the {%1, %2} of "%1 or %2".
    std::multiset<QString> found;
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2}|n)"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();) {
        QString name = match.next().captured();
        // Dropping the L makes "%L1" equal to "%1", so a translation may choose either way of
        // writing the number.
        found.insert(name.remove(QLatin1Char('L')));
    }
    return found;
}

// The letter after a single & ("&&" is a shown ampersand), lower case; empty
// without one. "はい(&Y)" has the accelerator Y, as Japanese forms write it.
QString Accelerator(const QString& text)
{
    // The start of the text or a character other than & must come first, so a match cannot begin
    // in the middle of a run of ampersands. Pairs are then skipped: "&&&Save" gives S, while
    // "Sound && vision" gives nothing. A & before a space does not count either.
    static const QRegularExpression accelerator(QStringLiteral("(?:^|[^&])(?:&&)*&([^&\\s])"));
    const auto match = accelerator.match(text);
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// What is wrong with one translated message, one line a fault.
QStringList Problems(const Message& message)
{
    QStringList problems;
    if (!message.finished)
        problems.push_back(QStringLiteral("no finished translation"));
    // A counting message is checked in each of its plural forms, since one form can lose %n while
    // the others keep it.
    const QStringList forms = message.numerus ? message.forms : QStringList{message.translation};
    for (const QString& form : forms) {
        // An empty form is left to the finished flag. Checked here too, the row
        // "an_empty_plural_form" would give two faults, the second for the missing %n, where it
        // expects one.
        if (form.isEmpty())
            continue;
        // Only the kind and number of placeholders count, not their order: "Delete %1" may become
        // "%1 löschen".
        if (Placeholders(form) != Placeholders(message.source))
            problems.push_back(QStringLiteral("placeholders differ from the source's in \"%1\"").arg(form));
        // Only the presence of an accelerator is compared. The letter is free to change with the
        // language, and whether it collides with another is the concern of Clashes().
        if (Accelerator(form).isEmpty() != Accelerator(message.source).isEmpty())
            problems.push_back(QStringLiteral("the accelerator & differs from the source's in \"%1\"").arg(form));
    }
    return problems;
}

// Accelerators used twice within one context (a form, or a class's texts),
// as "context: &x in \"A\" and \"B\"".
QStringList Clashes(const std::vector<Message>& messages, bool translated)
{
    QStringList clashes;
    QMap<QString, QMap<QString, QString>> seen; // context -> accelerator -> text
    for (const Message& message : messages) {
        const QString text = translated ? message.translation : message.source;
        const QString key = Accelerator(text);
        if (key.isEmpty())
            continue;
        QMap<QString, QString>& keys = seen[message.context];
        const auto found = keys.constFind(key);
        // The same text occurring twice in a context is no clash. On a real clash the first text
        // stays in the map, so later ones are reported against it too.
        if (found != keys.constEnd() && found.value() != text)
            clashes.push_back(QStringLiteral("%1: &%2 in \"%3\" and \"%4\"").arg(message.context, key, found.value(), text));
        else
            keys.insert(key, text);
    }
    return clashes;
}

// --- The checks themselves catch what they are for ---------------------------

struct CheckRow {
    // It ends up in the test's name, so it must be unique among the rows and made of letters,
    // digits and underscores.
    const char* name;
    Message message;
    int problems; // how many faults the check finds
};

void PrintTo(const CheckRow& row, std::ostream* out)
{
    *out << row.name;
}

// All these messages share the context "Form", so Clashes() treats them as texts of one form. The
// last two members mark the message as one without plural forms.
Message Text(const char* source, const char* translation, bool finished = true)
{
    return Message{QStringLiteral("Form"), QString::fromUtf8(source), QString::fromUtf8(translation), finished, false, {}};
}

// value(0) gives an empty string for an empty list, where indexing would be out of range.
Message Counting(const char* source, QStringList forms)
{
    return Message{QStringLiteral("Form"), QString::fromUtf8(source), forms.value(0), true, true, forms};
}

class TranslationCheck : public ::testing::TestWithParam<CheckRow>
{};

TEST_P(TranslationCheck, FindsTheFaultsOfAMessage)
{
    const QStringList problems = Problems(GetParam().message);
    // Only the number of faults is compared; their wording is printed when the number is off.
    EXPECT_EQ(problems.size(), GetParam().problems) << problems.join(QLatin1Char('\n')).toStdString();
}

// Each faulty row breaks one rule, so a count of 2 means that one mistake is reported twice. The
// rows expecting 0 hold permitted differences: moved placeholders, %L1 written as %1, and an
// accelerator in brackets.
INSTANTIATE_TEST_SUITE_P(
    Rows, TranslationCheck,
    ::testing::Values(CheckRow{"whole", Text("Delete %1", "%1 löschen"), 0},
                      CheckRow{"unfinished", Text("Delete", "Löschen", false), 1},
                      CheckRow{"empty", Text("Delete", "", false), 1},
                      CheckRow{"drops_a_placeholder", Text("Invalid: %1", "Ungültig"), 1},
                      CheckRow{"adds_a_placeholder", Text("Invalid", "Ungültig: %1"), 1},
                      CheckRow{"repeats_a_placeholder", Text("%1 or %2", "%1 oder %1"), 1},
                      CheckRow{"localized_placeholder_is_the_same_one", Text("%L1 files", "%1 Dateien"), 0},
                      CheckRow{"drops_the_accelerator", Text("&Yes", "Ja"), 1},
                      CheckRow{"adds_an_accelerator", Text("Yes", "&Ja"), 1},
                      CheckRow{"shown_ampersand_is_no_accelerator", Text("Sound && vision", "&Ton"), 1},
                      CheckRow{"accelerator_in_brackets", Text("&Yes", "はい(&Y)"), 0},
                      CheckRow{"every_plural_form_keeps_n", Counting("%n preset(s)", {"%n Preset", "%n Presets"}), 0},
                      CheckRow{"a_plural_form_drops_n", Counting("%n preset(s)", {"ein Preset", "%n Presets"}), 1},
                      CheckRow{"an_empty_plural_form",
                               Message{QStringLiteral("Form"), QStringLiteral("%n preset(s)"), QStringLiteral("%n"),
                                       false, true, {QStringLiteral("%n"), QString()}},
                               1}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return std::string(info.param.name); });

TEST(TranslationCheck, FindsTwoControlsOfOneFormWithTheSameShortcut)
{
    // The sources use s, d and v within "Form" and do not clash. The translations use s, l and s,
    // so the third clashes with the first. "&Stopp" has s as well, but in the context "Other".
    const std::vector<Message> messages{Text("&Save", "&Speichern"), Text("&Delete", "&Löschen"),
                                        Text("Sa&ve as", "&Speichern unter"),
                                        Message{QStringLiteral("Other"), QStringLiteral("&Stop"),
                                                QStringLiteral("&Stopp"), true, false, {}}};
    EXPECT_TRUE(Clashes(messages, false).isEmpty()) << Clashes(messages, false).join(QLatin1Char('\n')).toStdString();
    // Comparing the whole list also shows that "&Stopp" is not reported.
    EXPECT_EQ(Clashes(messages, true),
              QStringList{QStringLiteral("Form: &s in \"&Speichern\" and \"&Speichern unter\"")});
}

// --- Every shipped language -----------------------------------------------------

// A language's name, as in the file name ("pt_BR").
class ShippedTranslation : public ::testing::TestWithParam<std::string>
{
protected:
    static QString Language() { return QString::fromStdString(GetParam()); }
};

TEST_P(ShippedTranslation, EveryLibraryTextIsTranslatedKeepingPlaceholdersAndAccelerators)
{
    const std::vector<Message> messages = ReadTs(TsFile(Language()));
    // Without messages the loop would check nothing and the test would pass.
    ASSERT_FALSE(messages.empty());
    for (const Message& message : messages) {
        const QStringList problems = Problems(message);
        EXPECT_TRUE(problems.isEmpty()) << Describe(message) << ": " << problems.join(QStringLiteral("; ")).toStdString();
    }
}

TEST_P(ShippedTranslation, NoTwoTextsOfOneFormShareAShortcut)
{
    // Shortcuts are compared within a context only, so two separate forms may use the same letter.
    const QStringList clashes = Clashes(ReadTs(TsFile(Language())), true);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
}

TEST_P(ShippedTranslation, EveryKeyOfTheCatalogHasATextAndNoMore)
{
    const auto catalog = Orvex::Platform::LoadBuiltInCatalog();
    const auto& english = catalog->Texts("core");
    const std::string language = GetParam();
    // Each language's texts are stored under a name of their own, "core.pt_BR" for example, with
    // the same keys as the English "core".
    const auto& translated = catalog->Texts("core." + language);
    ASSERT_FALSE(english.empty());
    // Both directions are needed: this loop finds keys with a missing or empty text, the next one
    // finds texts left behind for keys that English does not have.
    for (const auto& [key, text] : english) {
        const auto found = translated.find(key);
        EXPECT_TRUE(found != translated.end() && !found->second.empty())
            << "no text in '" << language << "' for '" << key << "'";
    }
    for (const auto& [key, text] : translated)
        EXPECT_TRUE(english.count(key)) << "'" << key << "' has a text in '" << language << "' but is no catalog key";
}

// GoogleTest calls this while it registers the tests, before any of them runs, so it cannot rely
// on anything a fixture sets up.
std::vector<std::string> Languages()
{
    std::vector<std::string> languages;
    for (const QString& language : ShippedLanguages())
        languages.push_back(language.toStdString());
    return languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslation, ::testing::ValuesIn(Languages()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(TranslationFiles, TheSourceTextsShareNoShortcutWithinAForm)
{
    // A .ts file holds the source text beside each translation, so one language's file is enough
    // to check the English texts.
    const QStringList clashes = Clashes(ReadTs(GermanTs()), false);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
}

TEST(TranslationFiles, EveryShippedLanguageIsAvailable)
{
    // ShippedLanguages() leaves out English, the language of the source texts, so it is added
    // here. Sorting is needed because the comparison below also covers the order.
    QStringList expected = ShippedLanguages() << QStringLiteral("en");
    expected.sort();
    EXPECT_EQ(Orvex::Gui::AvailableLanguages(), expected);
    // A lower bound keeps the parameterized tests from shrinking unnoticed, as they only run for
    // the languages this list holds.
    EXPECT_GE(ShippedLanguages().size(), 10);
}

// The command line of the update target, one argument a line (cmake/Translations.cmake).
QStringList LupdateCommand()
{
    QFile file(QStringLiteral(PRESETUI_BINARY_DIR "/translations/presetui_lupdate_command.txt"));
    // A missing file gives an empty list, which the test refuses by its check of the size.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // With one argument a line, a path with spaces stays whole. Skipping empty parts drops the one
    // after a final line break.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The key leaves out the translation and the source position, so comparing keys shows only texts
// that were added or removed.
QStringList Keys(const std::vector<Message>& messages)
{
    QStringList keys;
    for (const Message& message : messages)
        keys.push_back(message.context + QStringLiteral(" \"") + message.source + QLatin1Char('"'));
    return keys;
}

// One lupdate run refreshes copies of all the files.
TEST(TranslationFiles, EveryFileIsWhatLupdateMakesFromTheSources)
{
    const QStringList command = LupdateCommand();
    // The first entry is the program, and at least one argument has to follow it.
    ASSERT_GE(command.size(), 2) << "no lupdate command in the build folder";
    // lupdate rewrites the files it is given, so it works on copies, which are deleted with this
    // folder when the test ends.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QStringList copies;
    for (const QString& language : ShippedLanguages()) {
        copies.push_back(folder.filePath(QStringLiteral("presetui_") + language + QStringLiteral(".ts")));
        ASSERT_TRUE(QFile::copy(TsFile(language), copies.back()));
    }
    QProcess lupdate;
    // With both channels merged, readAll() below also returns what lupdate wrote as errors.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The arguments after -ts are the files to update, so the copies have to come last.
    lupdate.start(command.front(), command.mid(1) + QStringList{QStringLiteral("-ts")} + copies);
    // This is also false when the program could not be started at all; the limit is two minutes.
    ASSERT_TRUE(lupdate.waitForFinished(120000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    // The copies were made in the order of ShippedLanguages(), so the same index gives a copy and
    // its original.
    for (int i = 0; i < copies.size(); ++i) {
        const QString shippedFile = TsFile(ShippedLanguages()[i]);
        const std::string name = shippedFile.mid(shippedFile.lastIndexOf(QLatin1Char('/')) + 1).toStdString();
        const QStringList shipped = Keys(ReadTs(shippedFile));
        const QStringList refreshed = Keys(ReadTs(copies[i]));
        // The two loops over the keys name the text that was added or dropped, which the
        // comparison of whole files at the end cannot do.
        for (const QString& key : refreshed)
            EXPECT_TRUE(shipped.contains(key)) << key.toStdString() << " is new in the sources: run ./dev translations";
        for (const QString& key : shipped)
            EXPECT_TRUE(refreshed.contains(key)) << key.toStdString() << " is no longer in the sources (" << name << ")";
        QFile before(shippedFile);
        QFile after(copies[i]);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly) && after.open(QIODevice::ReadOnly));
        // This catches what the keys miss, such as a changed source position or layout.
        // EXPECT_TRUE on the comparison keeps both files' contents out of the failure message,
        // where EXPECT_EQ would print them.
        EXPECT_TRUE(before.readAll() == after.readAll())
            << "lupdate rewrites translations/" << name << ": run ./dev translations";
    }
}

} // namespace
