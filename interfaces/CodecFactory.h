#pragma once
/// \brief The host's core manager and its codec factory: which encoders can
/// serve a codec.
/// \code
/// auto factory = Orvex::Core::CoreManager::Instance().GetCodecFactory();
/// bool usable = factory && !factory->GetEncoders(codecId, true, true).empty();
/// \endcode
#include "RefCount.h"
#include "orvex_platform_export.h"

#include <string>
#include <vector>

namespace Orvex {
namespace Proc {

class ORVEX_PLATFORM_EXPORT ICodecFactory : public virtual IRefCountable
{
public:
    /// Names of the encoders for the codec id, best first; empty when none.
    /// onlyAvailable leaves out encoders that this machine cannot run (for
    /// example a hardware encoder without its device); includeHardware adds
    /// hardware encoders to the list.
    virtual std::vector<std::string> GetEncoders(const std::string& codecId, bool onlyAvailable,
                                                 bool includeHardware) const = 0;
};

using CodecFactoryPtr = boost::intrusive_ptr<ICodecFactory>;

} // namespace Proc

namespace Core {

class ORVEX_PLATFORM_EXPORT CoreManager
{
public:
    static CoreManager& Instance();
    /// The codec factory of the active catalog, or null when the host set none.
    Proc::CodecFactoryPtr GetCodecFactory() const;
    /// Replaces the codec factory (null: none); for hosts and tests.
    void SetCodecFactory(Proc::CodecFactoryPtr factory);

    CoreManager(const CoreManager&) = delete;
    CoreManager& operator=(const CoreManager&) = delete;

private:
    CoreManager();
    ~CoreManager();
    Proc::CodecFactoryPtr m_factory;
};

} // namespace Core
} // namespace Orvex
