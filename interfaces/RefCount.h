#pragma once
/// \brief Intrusive reference counting shared by every object that crosses an
/// interface (widgets, controls, constraints, presets, helpers).
///
/// Objects start with a count of 0 and are held through boost::intrusive_ptr,
/// whose hooks below call AddRef and Release. The object deletes itself when
/// Release brings the count to 0.
/// \code
/// class MyConstraint : public Orvex::Conf::IPropertyConstraint {
///     ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
///     ...
/// };
/// \endcode
#include "orvex_platform_export.h"

#include <boost/intrusive_ptr.hpp>
#include <cstdint>

namespace Orvex {

class ORVEX_PLATFORM_EXPORT IRefCountable
{
public:
    virtual ~IRefCountable();
    virtual uint32_t AddRef() const = 0;
    virtual uint32_t GetRefCount() const = 0;
    virtual uint32_t Release() const = 0;
};

/// The counter an implementing class holds behind its reference-counting slots.
/// ReleaseImpl only counts down; deleting the owner at 0 is the owner's job.
class ORVEX_PLATFORM_EXPORT RefCountImpl
{
public:
    RefCountImpl() = default;
    // A copied object starts its own life: counts are never copied.
    RefCountImpl(const RefCountImpl&) : m_count(0) {}
    RefCountImpl& operator=(const RefCountImpl&) { return *this; }

    uint32_t AddRefImpl() const { return ++m_count; }
    uint32_t GetRefCountImpl() const { return m_count; }
    uint32_t ReleaseImpl() const;

private:
    mutable uint32_t m_count = 0;
};

inline void intrusive_ptr_add_ref(const IRefCountable* object)
{
    object->AddRef();
}

inline void intrusive_ptr_release(const IRefCountable* object)
{
    object->Release();
}

} // namespace Orvex

/// Implements AddRef, GetRefCount and Release of IRefCountable with the given
/// RefCountImpl member, deleting the object when the count reaches 0.
#define ORVEX_IMPLEMENT_REFCOUNT(counter)                                                   \
public:                                                                                     \
    uint32_t AddRef() const override { return counter.AddRefImpl(); }                      \
    uint32_t GetRefCount() const override { return counter.GetRefCountImpl(); }            \
    uint32_t Release() const override                                                      \
    {                                                                                       \
        const uint32_t remaining = counter.ReleaseImpl();                                  \
        if (remaining == 0)                                                                 \
            delete this;                                                                    \
        return remaining;                                                                   \
    }                                                                                       \
                                                                                            \
private:                                                                                    \
    ::Orvex::RefCountImpl counter;
