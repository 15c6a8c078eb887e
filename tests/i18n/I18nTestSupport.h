#pragma once
// What the German texts are, from the shipped files, and what a widget tree
// shows, for tests that switch the language of open widgets.
#include "WidgetLeakCheck.h"

#include <QLocale>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace I18nTest {

struct Message {
    QString context;
    QString source;
    QString translation; // the first form of a text that counts
    bool finished = false; // every form given, none marked unfinished
    bool numerus = false; // a text that counts (%n), with one form per plural rule
    QStringList forms; // the plural forms of a text that counts
};

// Every message of a .ts file, in file order; an unreadable file fails the test.
std::vector<Message> ReadTs(const QString& path);
QString GermanTs();

// The languages the library ships a translation for: the names of the .ts
// files in the sources ("de", "pt_BR"), sorted; English is not among them.
QStringList ShippedLanguages();
QString TsFile(const QString& language);

// Texts that exist in one language only: English ones whose German text
// differs, and those German texts; library texts and catalog texts together.
// A text that is also right in the other language somewhere is in neither.
struct LanguageTexts {
    QSet<QString> englishOnly;
    QSet<QString> germanOnly;
};
const LanguageTexts& ShippedTexts();

// Every text the tree shows: labels, buttons, group and tab titles, combo
// items, tool tips, the words of line edits and the window title, of the
// widgets visible in it.
QStringList VisibleTexts(QWidget* top);

// The texts of the list that belong to the set, for failure messages.
QStringList Among(const QStringList& texts, const QSet<QString>& set);

// Lets posted language changes reach every widget.
void DeliverLanguageChange();

// Widgets made under a German locale, as a German host makes them: their
// numbers are German in either language, so only the language differs
// between English and German walks. Leaves the application in English.
class GermanNumbersTest : public WidgetTest
{
protected:
    GermanNumbersTest();
    ~GermanNumbersTest() override;

private:
    const QLocale m_previousLocale;
};

} // namespace I18nTest
