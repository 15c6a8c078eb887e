#include "Localization.h"

#include "catalog/Catalog.h"

namespace Orvex {
namespace Core {

DomainLocalizationManager::DomainLocalizationManager() = default;

DomainLocalizationManager::DomainLocalizationManager(std::string domain) : m_domain(std::move(domain)) {}

std::string DomainLocalizationManager::Translate(const std::string& key) const
{
    if (m_domain.empty())
        return key;
    const std::string* text = Platform::ActiveCatalog()->Text(m_domain, key);
    return text ? *text : key;
}

DomainLocalizationManager GetLocalizationManagerForDomain(const std::string& domain)
{
    return DomainLocalizationManager(domain);
}

} // namespace Core
} // namespace Orvex
