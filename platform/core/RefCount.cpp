#include "RefCount.h"

#include <glog/logging.h>

namespace Orvex {

IRefCountable::~IRefCountable() = default;

uint32_t RefCountImpl::ReleaseImpl() const
{
    // A release below zero means an unbalanced reference somewhere: fail loudly
    // in debug builds, keep the count at zero in release builds.
    DCHECK_GT(m_count, 0u) << "release of an object without references";
    if (m_count == 0) {
        // Reporting 0 would make the caller delete the object a second time.
        LOG(ERROR) << "release of an object without references";
        return 1;
    }
    return --m_count;
}

} // namespace Orvex
