#pragma once
// The string input stream, visible to the serializer so that it can parse the
// source text in place instead of copying it first.
#include "PropertySerializer.h"

#include <string_view>

namespace Orvex {
namespace Core {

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
