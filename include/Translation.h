#pragma once
/// \brief The language of the preset UI library's texts.
///
/// One call switches every text the library shows: its own (Qt translations
/// embedded in the library), Qt's standard texts where the Qt installation has
/// them ("qtbase_<language>.qm"), and the catalog texts of every localization
/// domain. Open widgets re-translate when Qt sends them QEvent::LanguageChange.
/// \code
/// QApplication app(argc, argv);
/// Orvex::Gui::SetLanguage(QLocale::system());        // the user's language
/// Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de")));
/// \endcode
/// The number format is not changed: widgets show and read numbers in their
/// own locale(), which follows QLocale::setDefault.
#include "presetui_export.h"

#include <QLocale>
#include <QStringList>

namespace Orvex {
namespace Gui {

/// Installs the translators of the locale's language, replacing the ones a
/// previous call installed, and switches the catalog texts to it. English (and
/// the C locale) removes them: the source texts are English. Call it on the GUI
/// thread once a QCoreApplication exists. The system locale also lists the
/// user's further languages (LANGUAGE=fr_CH:fr:de): when the translation found
/// is of one of those, the catalog texts and Qt's own follow that language.
/// \return false, with a warning, when the library has no translation for the
/// language (its texts stay English) or there is no application yet.
PRESETUI_EXPORT bool SetLanguage(const QLocale& locale);

/// The languages the library's texts exist in, as locale names ("de", "en"),
/// English included, sorted.
PRESETUI_EXPORT QStringList AvailableLanguages();

} // namespace Gui
} // namespace Orvex
