#pragma once
/// \brief The data catalog behind the data helpers, the codec factory, the
/// built-in presets and the localization texts.
///
/// A catalog is a folder of JSON files, each a property tree in the
/// serializer's format; docs/catalog.md describes the sections. The catalog
/// compiled into the platform library is active until a host activates another:
/// \code
/// Orvex::Platform::SetActiveCatalog(Orvex::Platform::LoadCatalog("/opt/host/catalog"));
/// for (const auto& preset : Orvex::Platform::ActiveCatalog()->Presets()) ...
/// \endcode
#include "DataHelper.h"
#include "Preset.h"
#include "Property.h"
#include "PropertyConstraint.h"
#include "orvex_platform_export.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvex {
namespace Platform {

/// One container format, codec or filter with its data.
struct ORVEX_PLATFORM_EXPORT CatalogItem
{
    /// IPreset::KEY_FORMAT, a codec key or a filter class id.
    std::string kind;
    /// Container, codec id, or for a filter a codec id or the empty text (any codec).
    std::string identifier;
    Core::Property defaults;
    Conf::ConstraintMap constraints;
    std::vector<Conf::PresetRuleEntry> rules;
};

/// One encoder the codec factory knows.
struct ORVEX_PLATFORM_EXPORT CatalogEncoder
{
    std::string name;
    bool hardware = false;
    bool available = true;
};

class ORVEX_PLATFORM_EXPORT Catalog
{
public:
    /// Builds a catalog from the trees of its files (origin, tree), merged in the
    /// given order. Throws Conf::ConfException naming the file and the entry on
    /// malformed data or an entry defined twice.
    static std::shared_ptr<const Catalog> FromTrees(const std::vector<std::pair<std::string, Core::Property>>& files);

    /// The item, or null.
    const CatalogItem* FindItem(const std::string& kind, const std::string& identifier) const;
    const std::vector<CatalogItem>& Items() const { return m_items; }

    /// Encoders of the codec in catalog order; empty when none.
    const std::vector<CatalogEncoder>& Encoders(const std::string& codecId) const;
    bool IsExternalEncoder(const std::string& codecId) const;
    const std::vector<std::string>& ExternalEncoders() const { return m_externalEncoders; }
    const std::map<std::string, std::vector<CatalogEncoder>>& AllEncoders() const { return m_encoders; }

    /// The built-in presets, in catalog order.
    const std::vector<Conf::ConstPresetPtr>& Presets() const { return m_presets; }

    /// The text of the key in the domain, or null.
    const std::string* Text(const std::string& domain, const std::string& key) const;
    /// Every text of the domain (key to text); empty for an unknown domain.
    const std::map<std::string, std::string>& Texts(const std::string& domain) const;

    /// Where the catalog came from (folder or ":/catalog").
    const std::string& Origin() const { return m_origin; }

private:
    std::string m_origin;
    std::vector<CatalogItem> m_items;
    std::map<std::string, std::vector<CatalogEncoder>> m_encoders;
    std::vector<std::string> m_externalEncoders;
    std::vector<Conf::ConstPresetPtr> m_presets;
    std::map<std::string, std::map<std::string, std::string>> m_texts;
};

using CatalogPtr = std::shared_ptr<const Catalog>;

/// Reads every "*.json" file of the folder, in name order. Throws
/// Core::IOException (unreadable file), Core::PropertyException (malformed
/// JSON) or Conf::ConfException (malformed catalog data), each naming the file.
ORVEX_PLATFORM_EXPORT CatalogPtr LoadCatalog(const std::string& directory);
/// The catalog compiled into the platform library.
ORVEX_PLATFORM_EXPORT CatalogPtr LoadBuiltInCatalog();

/// The catalog the data helpers, codec factory and texts use; the built-in
/// one until SetActiveCatalog is called.
ORVEX_PLATFORM_EXPORT CatalogPtr ActiveCatalog();
/// Activates a catalog (null: the built-in one again).
ORVEX_PLATFORM_EXPORT void SetActiveCatalog(CatalogPtr catalog);

/// Names of the catalog's sections and entry keys, for tools that write catalogs.
struct ORVEX_PLATFORM_EXPORT CatalogKeys
{
    static const std::string FORMATS;
    static const std::string CODECS;
    static const std::string FILTERS;
    static const std::string ENCODERS;
    static const std::string EXTERNAL_ENCODERS;
    static const std::string PRESETS;
    static const std::string TEXTS;
    static const std::string ANY_CODEC;
    static const std::string DEFAULTS;
    static const std::string CONSTRAINTS;
    static const std::string RULES;
};

} // namespace Platform
} // namespace Orvex
