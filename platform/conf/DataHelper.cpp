/*
 * Looks up an item of the active catalog by kind and identifier and wraps it in a read-only helper
 * that hands out its defaults, rules and constraints. The helper stores a raw item pointer next to
 * the catalog handle that keeps it valid, so the two must come from the same catalog. A separate
 * consumer collects the values fed to it and returns them as one property tree.
 */
#include "DataHelper.h"

#include "catalog/Catalog.h"

#include <deque>

namespace Orvex {
namespace Conf {

namespace {

// m_item must not be null, because every getter dereferences it unchecked; CreateDataHelperAuto
// returns before construction when nothing was found.
class CatalogDataHelper final : public IDataHelper
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    // Holding the catalog keeps the item alive after another catalog is activated.
    CatalogDataHelper(Platform::CatalogPtr catalog, const Platform::CatalogItem* item)
        : m_catalog(std::move(catalog)), m_item(item)
    {
    }

    Core::Property GetDefaultData() const override { return m_item->defaults; }

    // Names the item that was found, which after a fallback is not the identifier the caller asked
    // for.
    std::string GetDescription() const override { return m_item->kind + ":" + m_item->identifier; }

    void GetRules(std::vector<PresetRuleEntry>& rules) const override
    {
        rules.insert(rules.end(), m_item->rules.begin(), m_item->rules.end());
    }

    void GetConstraints(ConstraintMap& constraints) const override
    {
        // An entry already in the map under the same key is overwritten, while GetRules only
        // appends.
        for (const auto& entry : m_item->constraints)
            constraints[entry.first] = entry.second;
    }

private:
    Platform::CatalogPtr m_catalog;
    const Platform::CatalogItem* m_item;
};

// Keeps the values in order of arrival and drops their names, limits and steps.
class RecordingConsumer final : public IConstraintConsumer
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    void Reset() override { m_values.clear(); }

    void AddValue(const std::string&, const Core::Property& value) override { m_values.push_back(value); }
    void FinishValues() override {}
    void SetMaximum(int64_t) override {}
    void SetMaximum(double) override {}
    void SetMinimum(int64_t) override {}
    void SetMinimum(double) override {}
    void SetStep(int64_t) override {}
    void SetStep(double) override {}

    Core::Property GetValue() override
    {
        // Two values a and b become the children "0" and "1". With no values the result stays of
        // type Empty, not an Array without children.
        Core::Property values;
        size_t index = 0;
        for (const Core::Property& value : m_values)
            values.SetChild(std::to_string(index++), value);
        return values;
    }

    void SetValue(const Core::Property&) override {}

private:
    std::deque<Core::Property> m_values;
};

} // namespace

DataHelperPtr CreateDataHelperAuto(const std::string& kind, const std::string& identifier)
{
    // Both look-ups use this one handle, so a catalog activated in between cannot mix in.
    Platform::CatalogPtr catalog = Platform::ActiveCatalog();
    const Platform::CatalogItem* item = catalog->FindItem(kind, identifier);
    // Filters may carry data per codec; the general entry serves every other codec.
    if (!item && !identifier.empty() && kind != IPreset::KEY_FORMAT && kind != IPreset::KEY_FILTER_AUDIO_CODEC
        && kind != IPreset::KEY_FILTER_VIDEO_CODEC)
        item = catalog->FindItem(kind, std::string());
    // Formats and the two codec kinds get here without a second look-up, so an unknown identifier
    // of theirs yields a null helper.
    if (!item)
        return DataHelperPtr();
    return DataHelperPtr(new CatalogDataHelper(std::move(catalog), item));
}

boost::intrusive_ptr<IConstraintConsumer> FakeConstraintConsumer::Create()
{
    return boost::intrusive_ptr<IConstraintConsumer>(new RecordingConsumer);
}

} // namespace Conf
} // namespace Orvex
