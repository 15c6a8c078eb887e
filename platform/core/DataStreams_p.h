#pragma once
// The string streams, visible to the serializer so that it can parse the source
// text in place and write straight into the target string.
#include "PropertySerializer.h"

#include <string_view>

namespace Orvex {
namespace Core {

class DataOutputStringImpl : public IDataOutput
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    explicit DataOutputStringImpl(std::string* target) : m_target(target) {}
    void Write(const char* data, size_t size) override { m_target->append(data, size); }
    std::string* Target() const { return m_target; }

private:
    std::string* m_target;
};

class DataInputStringImpl : public IDataInput
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    explicit DataInputStringImpl(const std::string* source);
    std::string ReadAll() override;
    std::string Origin() const override;
    /// The remaining text without a copy; valid as long as the source string.
    std::string_view TakeView();

private:
    const std::string* m_source;
    size_t m_position = 0;
};

} // namespace Core
} // namespace Orvex
