#pragma once
// A test's language, as a host sets it: the library's texts (Orvex::Gui::
// SetLanguage, which also sets the layout direction the language reads in)
// and the numbers of widgets made from now on (QLocale::setDefault). Both are
// English and C again when it goes.
//
//   ScopedLanguage arabic("ar");
//   ASSERT_TRUE(arabic.Set());
//   auto dialog = ...;          // mirrored, Arabic digits
#include "Translation.h"

#include <QApplication>
#include <QLocale>

class ScopedLanguage
{
public:
    explicit ScopedLanguage(const char* name) : m_locale(QString::fromLatin1(name)) {}
    ~ScopedLanguage()
    {
        Orvex::Gui::SetLanguage(QLocale::c());
        QLocale::setDefault(m_previous);
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

    // False when the library has no translation for the language.
    bool Set() const
    {
        QLocale::setDefault(m_locale);
        return Orvex::Gui::SetLanguage(m_locale);
    }

private:
    const QLocale m_locale;
    const QLocale m_previous;
};
