#include "CodecFactory.h"

#include "FormatConstants.h"
#include "catalog/Catalog.h"

namespace Orvex {

namespace {

// Answers from whichever catalog is active at the time of the call, so a host
// that activates its own catalog needs no new factory.
class CatalogCodecFactory final : public Proc::ICodecFactory
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    std::vector<std::string> GetEncoders(const std::string& codecId, bool onlyAvailable,
                                         bool includeHardware) const override
    {
        std::vector<std::string> names;
        for (const Platform::CatalogEncoder& encoder : Platform::ActiveCatalog()->Encoders(codecId)) {
            if (onlyAvailable && !encoder.available)
                continue;
            if (!includeHardware && encoder.hardware)
                continue;
            names.push_back(encoder.name);
        }
        return names;
    }
};

} // namespace

namespace Core {

CoreManager& CoreManager::Instance()
{
    static CoreManager instance;
    return instance;
}

CoreManager::CoreManager() : m_factory(new CatalogCodecFactory) {}

CoreManager::~CoreManager() = default;

Proc::CodecFactoryPtr CoreManager::GetCodecFactory() const
{
    return m_factory;
}

void CoreManager::SetCodecFactory(Proc::CodecFactoryPtr factory)
{
    m_factory = std::move(factory);
}

} // namespace Core

namespace Conf {

bool IsExternalEncoder(const std::string& codecId)
{
    return Platform::ActiveCatalog()->IsExternalEncoder(codecId);
}

} // namespace Conf
} // namespace Orvex
