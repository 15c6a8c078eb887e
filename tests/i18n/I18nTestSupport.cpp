/*
 * Gathers the English and German texts from the shipped .ts file and the catalog, reads what a
 * widget tree shows at the moment, and picks out the texts that belong to one language only.
 * ShippedTexts builds its two sets from ReadTs and the catalog and keeps them; Among then filters
 * the flat list of VisibleTexts against either set. A test switches the language, calls
 * DeliverLanguageChange and only then reads the widgets, since the change travels as posted
 * events. The fixture at the end puts the language and the default locale back.
 */
#include "I18nTestSupport.h"

#include "Translation.h"

#include "catalog/Catalog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>

namespace I18nTest {

// Streams through the file once. The last name element read is the context copied into each
// message that follows, and a message is stored when its translation has been read, so its source
// has to come before its translation.
std::vector<Message> ReadTs(const QString& path)
{
    std::vector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, QString(), QString(), false, false, {}};
            message.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute is read before the element's content, because reading the content
            // moves the reader past the start tag and its attributes.
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                // The loop ends at the closing translation tag. Skipping any other child whole
                // keeps the reader at the right depth for that.
                while (xml.readNextStartElement()) {
                    if (xml.name() == QLatin1String("numerusform"))
                        message.forms.push_back(xml.readElementText());
                    else
                        xml.skipCurrentElement();
                }
                // value(0) yields an empty string when there are no forms, where an index would be
                // out of range.
                message.translation = message.forms.value(0);
                // Any type attribute, such as "unfinished", makes the message unfinished, and so
                // does one empty form: "%n Datei" followed by "" is not finished.
                message.finished = type.isEmpty() && !message.forms.isEmpty() &&
                                   std::none_of(message.forms.begin(), message.forms.end(),
                                                [](const QString& form) { return form.isEmpty(); });
            } else {
                message.translation = xml.readElementText();
                message.finished = type.isEmpty() && !message.translation.isEmpty();
            }
            messages.push_back(message);
        }
    }
    // A syntax error also ends the loop above, so it is reported here; the messages read before it
    // are still returned.
    if (xml.hasError())
        ADD_FAILURE() << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QString GermanTs()
{
    return TsFile(QStringLiteral("de"));
}

QStringList ShippedLanguages()
{
    QStringList languages;
    const QDir folder(QStringLiteral(PRESETUI_SOURCE_DIR "/translations"));
    // For "presetui_pt_BR.ts", mid(9) leaves "pt_BR.ts" and chopped(3) leaves "pt_BR".
    for (const QString& file : folder.entryList({QStringLiteral("presetui_*.ts")}, QDir::Files, QDir::Name))
        languages.push_back(file.mid(int(qstrlen("presetui_"))).chopped(3));
    return languages;
}

QString TsFile(const QString& language)
{
    return QStringLiteral(PRESETUI_SOURCE_DIR "/translations/presetui_") + language + QStringLiteral(".ts");
}

const LanguageTexts& ShippedTexts()
{
    // Built on the first call and shared by the tests of the process, so a file that cannot be
    // read is reported in the test that asks first.
    static const LanguageTexts texts = [] {
        LanguageTexts result;
        QSet<QString> allEnglish;
        QSet<QString> allGerman;
        const auto add = [&](const QString& english, const QString& german) {
            allEnglish.insert(english);
            allGerman.insert(german);
            // A text that is the same in both languages enters only the two full sets, which are
            // subtracted below.
            if (english != german) {
                result.englishOnly.insert(english);
                result.germanOnly.insert(german);
            }
        };
        for (const Message& message : ReadTs(GermanTs()))
            add(message.source, message.translation);
        const auto catalog = Orvex::Platform::ActiveCatalog();
        const auto& german = catalog->Texts("core.de");
        for (const auto& [key, text] : catalog->Texts("core")) {
            // Entries are paired by key; a key without a German text is left out.
            const auto found = german.find(key);
            if (found != german.end())
                add(QString::fromStdString(text), QString::fromStdString(found->second));
        }
        // A text that is right in the other language somewhere ("High" is an
        // H.264 profile in German too) proves nothing.
        result.englishOnly.subtract(allGerman);
        result.germanOnly.subtract(allEnglish);
        return result;
    }();
    return texts;
}

// The order follows the widget tree, so lists taken before and after a switch can be compared
// position by position. Empty texts are dropped, so a caption that becomes empty shortens the
// list.
QStringList VisibleTexts(QWidget* top)
{
    QStringList texts;
    const auto add = [&texts](const QString& text) {
        if (!text.isEmpty())
            texts.push_back(text);
    };
    add(top->windowTitle());
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
        // Visibility is judged relative to top, so the pages behind the current tab are left out
        // even though they are children.
        if (widget != top && !widget->isVisibleTo(top))
            continue;
        add(widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            add(label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            add(button->text());
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            add(group->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                add(box->itemText(i));
        else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Words only: numbers are the locale's business, not the language's.
            const auto hasLetter = [](const QString& text) {
                // "128" is skipped, while "44,1 kHz" has letters and is kept.
                return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
            };
            if (hasLetter(edit->text()))
                add(edit->text());
            if (hasLetter(edit->placeholderText()))
                add(edit->placeholderText());
        }
    }
    return texts;
}

// Keeps order and duplicates, so a comparison with an empty list prints the offending texts
// themselves.
QStringList Among(const QStringList& texts, const QSet<QString>& set)
{
    QStringList found;
    for (const QString& text : texts) {
        if (set.contains(text))
            found.push_back(text);
    }
    return found;
}

void DeliverLanguageChange()
{
    // The application posts the change to every top-level widget.
    QCoreApplication::processEvents();
    // A null receiver stands for every object: language changes still queued after the first pass
    // are delivered here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

GermanNumbersTest::GermanNumbersTest()
{
    // m_previousLocale was default-constructed before this body runs, so it already holds the
    // earlier default locale.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
}

GermanNumbersTest::~GermanNumbersTest()
{
    // The destructor also runs after a failed ASSERT, so the next test does not start in German.
    Orvex::Gui::SetLanguage(QLocale::c());
    QLocale::setDefault(m_previousLocale);
}

} // namespace I18nTest
