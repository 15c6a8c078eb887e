#pragma once
/// \brief Texts of the host's localization catalogs, one manager per domain.
/// \code
/// Orvex::Core::DomainLocalizationManager core = Orvex::Core::GetLocalizationManagerForDomain("core");
/// QString text = QString::fromStdString(core.Translate("codec.h264"));
/// \endcode
/// A key without a translation translates to itself, as gettext and Qt do.
///
/// Texts follow the language set with SetLocalizationLanguage: a domain "core"
/// in language "de_DE" looks in "core.de_DE", then "core.de", then "core".
#include "orvex_platform_export.h"

#include <memory>
#include <string>

namespace Orvex {
namespace Core {

class ORVEX_PLATFORM_EXPORT DomainLocalizationManager
{
public:
    /// A manager of the empty domain: every key translates to itself.
    DomainLocalizationManager();
    explicit DomainLocalizationManager(std::string domain);

    const std::string& Domain() const { return m_domain; }
    /// The UTF-8 text of the key in this domain, or the key itself.
    std::string Translate(const std::string& key) const;

private:
    std::string m_domain;
};

ORVEX_PLATFORM_EXPORT DomainLocalizationManager GetLocalizationManagerForDomain(const std::string& domain);

/// Switches the texts of every domain to a language ("de", "de_DE"; the empty
/// text or "C": the catalog's own texts). Managers handed out before follow too.
/// A language the catalog has no texts for shows the domain's own texts.
ORVEX_PLATFORM_EXPORT void SetLocalizationLanguage(const std::string& language);
/// The language set last; empty until one is set.
ORVEX_PLATFORM_EXPORT std::string LocalizationLanguage();

} // namespace Core
} // namespace Orvex
