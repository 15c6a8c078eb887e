#include "Translation.h"

#include "Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

namespace {

// Where the build embeds the compiled translations (cmake/Translations.cmake).
const char* const TRANSLATIONS_FOLDER = ":/presetui/translations";
const char* const FILE_PREFIX = "presetui";

// The texts of Qt's standard buttons that the library's dialogs and alerts show,
// carried in the library's own translations too: a Qt installation often lacks
// its qtbase translations, and a German dialog would then say "Cancel".
// Qt asks for them in this context (QPlatformTheme::defaultStandardButtonText).
const char* const STANDARD_BUTTON_TEXTS[] = {
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),  QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Apply"), QT_TRANSLATE_NOOP("QPlatformTheme", "Reset"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
};

// The layout direction of the language, which QGuiApplication reads from the
// translators on every language change (qt_detectRTLLanguage): "RTL" in
// Arabic mirrors every widget. Carried here for the same reason as the button
// texts: without Qt's own translations Arabic would read left to right.
const char* const LAYOUT_DIRECTION[2] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in right-to-left languages "
    "(such as Hebrew and Arabic) to get proper widget layout.");

// Owned by the application (their parent); null again once it is gone.
QPointer<QTranslator>& LibraryTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator>& QtTranslator()
{
    static QPointer<QTranslator> translator;
    return translator;
}

void Remove(QPointer<QTranslator>& slot)
{
    if (slot) {
        QCoreApplication::removeTranslator(slot);
        delete slot.data();
    }
    slot.clear();
}

bool IsEnglish(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// The first of the user's languages (the system locale also lists the further
// ones, LANGUAGE=fr_CH:fr:de) that is English or has a translation of the
// library, with that translation loaded; English needs none, being the source.
// Qt's own QTranslator::load would skip English for want of a file and pick a
// later language the user ranked below it.
struct Choice {
    QLocale language;
    QTranslator* translator = nullptr; // null: English, or nothing found
    bool found = false;
};

Choice ChooseLanguage(const QLocale& locale, QCoreApplication* app)
{
    QStringList names = locale.uiLanguages();
    if (names.isEmpty())
        names.push_back(locale.name());
    for (const QString& name : names) {
        const QLocale candidate(name);
        if (IsEnglish(candidate))
            return {candidate, nullptr, true};
        auto* translator = new QTranslator(app);
        if (translator->load(candidate, QString::fromLatin1(FILE_PREFIX), QStringLiteral("_"),
                             QString::fromLatin1(TRANSLATIONS_FOLDER)))
            return {candidate, translator, true};
        delete translator;
    }
    return {locale, nullptr, false};
}

} // namespace

bool SetLanguage(const QLocale& locale)
{
    QCoreApplication* const app = QCoreApplication::instance();
    if (!app) {
        LOG(WARNING) << "no language set for '" << locale.name().toStdString()
                     << "': the texts can be translated only once the application exists";
        return false;
    }
    Remove(LibraryTranslator());
    Remove(QtTranslator());
    // Catalog texts before the translators are installed: widgets re-read them
    // when the language change reaches them.
    const Choice choice = ChooseLanguage(locale, app);
    if (!choice.found) {
        Core::SetLocalizationLanguage(locale.name().toStdString());
        // Qt's own stay out too: a French "Annuler" beside an English dialog
        // would be worse than English throughout.
        LOG(WARNING) << "no translation of the preset dialog for '" << locale.name().toStdString()
                     << "': its texts stay English";
        return false;
    }
    const QLocale& language = choice.language;
    if (language.language() != locale.language())
        VLOG(52) << "no translation for '" << locale.name().toStdString() << "'; the user's further language '"
                << language.name().toStdString() << "' is taken";
    Core::SetLocalizationLanguage(language.language() == QLocale::C ? std::string() : language.name().toStdString());
    QTranslator* const library = choice.translator;
    if (!library)
        return true; // English

    auto* qt = new QTranslator(app);
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        QtTranslator() = qt;
    } else {
        // The standard buttons still follow: the library's translation carries them.
        VLOG(51) << "Qt has no translation for '" << language.name().toStdString() << "'";
        delete qt;
    }
    // Installed last, so it is asked first: its standard button texts win.
    QCoreApplication::installTranslator(library);
    LibraryTranslator() = library;
    return true;
}

QStringList AvailableLanguages()
{
    QStringList languages{QStringLiteral("en")};
    const QString prefix = QString::fromLatin1(FILE_PREFIX) + QLatin1Char('_');
    const QDir folder(QString::fromLatin1(TRANSLATIONS_FOLDER));
    for (const QString& file : folder.entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        const QString name = file.mid(prefix.size()).chopped(3);
        if (!languages.contains(name))
            languages.push_back(name);
    }
    languages.sort();
    return languages;
}

} // namespace Gui
} // namespace Orvex
