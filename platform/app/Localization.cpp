/*
 * Turns text keys into display texts by asking the active catalog, first in the domains of the
 * current language, then in the plain domain, and at last giving back the key itself. The language
 * is shared by the whole process behind one mutex, while a manager holds just its domain, so
 * managers that already exist follow a language change at their next look-up.
 */
#include "Localization.h"

#include "catalog/Catalog.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace Orvex {
namespace Core {

namespace {

std::mutex& LanguageMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The per-language domains to look in, most specific first ("core.de_DE", "core.de").
std::vector<std::string>& LanguageSuffixes()
{
    static std::vector<std::string> suffixes;
    return suffixes;
}

std::string& LanguageName()
{
    static std::string name;
    return name;
}

// "de-DE" gives ".de_DE" and ".de", "de" gives ".de" alone; an empty language or "C" gives
// nothing, which leaves just the plain domain.
std::vector<std::string> SuffixesOf(std::string language)
{
    std::vector<std::string> suffixes;
    if (language.empty() || language == "C")
        return suffixes;
    // Qt writes "de_DE", BCP 47 "de-DE": catalogs use Qt's form.
    std::replace(language.begin(), language.end(), '-', '_');
    suffixes.push_back("." + language);
    const std::string::size_type cut = language.find('_');
    // Without the test for cut > 0, "_DE" would add the bare suffix ".".
    if (cut != std::string::npos && cut > 0)
        suffixes.push_back("." + language.substr(0, cut));
    return suffixes;
}

} // namespace

DomainLocalizationManager::DomainLocalizationManager() = default;

DomainLocalizationManager::DomainLocalizationManager(std::string domain) : m_domain(std::move(domain)) {}

std::string DomainLocalizationManager::Translate(const std::string& key) const
{
    if (m_domain.empty())
        return key;
    // Copied so that the language lock is released before ActiveCatalog takes its own lock and
    // perhaps loads files.
    std::vector<std::string> suffixes;
    {
        std::lock_guard<std::mutex> lock(LanguageMutex());
        suffixes = LanguageSuffixes();
    }
    // Holding the pointer keeps the found texts alive until they are copied out, even if another
    // catalog is activated meanwhile.
    const Platform::CatalogPtr catalog = Platform::ActiveCatalog();
    for (const std::string& suffix : suffixes) {
        if (const std::string* text = catalog->Text(m_domain + suffix, key))
            return *text;
    }
    const std::string* text = catalog->Text(m_domain, key);
    return text ? *text : key;
}

DomainLocalizationManager GetLocalizationManagerForDomain(const std::string& domain)
{
    return DomainLocalizationManager(domain);
}

void SetLocalizationLanguage(const std::string& language)
{
    std::vector<std::string> suffixes = SuffixesOf(language);
    // One lock covers both assignments, so the suffixes and the name change together.
    std::lock_guard<std::mutex> lock(LanguageMutex());
    LanguageSuffixes() = std::move(suffixes);
    LanguageName() = language;
}

std::string LocalizationLanguage()
{
    std::lock_guard<std::mutex> lock(LanguageMutex());
    return LanguageName();
}

} // namespace Core
} // namespace Orvex
