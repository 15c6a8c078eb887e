#include "Translation.h"

#include "Localization.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

// The language of the translation that was found ("de" of "presetui_de.qm").
// The system locale lists the user's further languages too (LANGUAGE=fr_CH:fr:de),
// so the file may be of one of those rather than of the locale's own language.
QString FoundLanguage(const QTranslator& translator)
{
    const QString prefix = QString::fromLatin1(FILE_PREFIX) + QLatin1Char('_');
    const QString base = QFileInfo(translator.filePath()).completeBaseName();
    return base.startsWith(prefix) ? base.mid(prefix.size()) : QString();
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
    // Catalog texts before the translators: widgets re-read them when the
    // language change reaches them.
    Remove(LibraryTranslator());
    Remove(QtTranslator());
    if (IsEnglish(locale)) {
        Core::SetLocalizationLanguage(locale.language() == QLocale::C ? std::string() : locale.name().toStdString());
        return true;
    }

    auto* library = new QTranslator(app);
    if (!library->load(locale, QString::fromLatin1(FILE_PREFIX), QStringLiteral("_"),
                       QString::fromLatin1(TRANSLATIONS_FOLDER))) {
        delete library;
        Core::SetLocalizationLanguage(locale.name().toStdString());
        // Qt's own stay out too: a French "Annuler" beside an English dialog
        // would be worse than English throughout.
        LOG(WARNING) << "no translation of the preset dialog for '" << locale.name().toStdString()
                     << "': its texts stay English";
        return false;
    }

    // The catalog texts and Qt's own in the language of the translation found,
    // not in a first choice it has no file for: a German dialog with English
    // codec lists and French buttons otherwise.
    const QString found = FoundLanguage(*library);
    const bool further = !found.isEmpty() && QLocale(found).language() != locale.language();
    const QLocale language = further ? QLocale(found) : locale;
    if (further)
        VLOG(1) << "no translation for '" << locale.name().toStdString() << "'; the user's further language '"
                << found.toStdString() << "' has one";
    Core::SetLocalizationLanguage(further ? found.toStdString() : locale.name().toStdString());

    auto* qt = new QTranslator(app);
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        QtTranslator() = qt;
    } else {
        // The standard buttons still follow: the library's translation carries them.
        VLOG(1) << "Qt has no translation for '" << locale.name().toStdString() << "'";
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
