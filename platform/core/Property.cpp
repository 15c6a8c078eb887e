#include "Property.h"

#include "Exception.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Orvex {
namespace Core {

const std::string Property::SEPARATOR = "/";

namespace {

const std::string kEmptyText;

const char* TypeName(PropertyTypes type)
{
    switch (type) {
    case PropertyTypes::Empty: return "Empty";
    case PropertyTypes::Bool: return "Bool";
    case PropertyTypes::Double: return "Double";
    case PropertyTypes::Int64: return "Int64";
    case PropertyTypes::String: return "String";
    case PropertyTypes::Ratio: return "Ratio";
    case PropertyTypes::Array: return "Array";
    }
    return "unknown";
}

// A double outside the Int64 range (or NaN) has no integer value; casting it
// would be undefined, so it saturates instead.
int64_t SaturatingInt64(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (value < -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

bool SameDouble(double a, double b)
{
    // NaN equals NaN here: equality of trees has to be reflexive.
    return a == b || (std::isnan(a) && std::isnan(b));
}

[[noreturn]] void ThrowMissingChild(const std::string& owner, const std::string& what)
{
    BOOST_THROW_EXCEPTION(ChildNameIsNotFound()
                          << TagDescription("no child '" + what + "' in property '" + owner + "'"));
}

} // namespace

Property::Property() = default;
Property::Property(std::string name) : m_name(std::move(name)) {}
Property::Property(std::string name, bool value) : m_name(std::move(name)), m_value(value) {}
Property::Property(std::string name, double value) : m_name(std::move(name)), m_value(value) {}
Property::Property(std::string name, const char* value)
    : m_name(std::move(name)), m_value(std::string(value ? value : ""))
{
}
Property::Property(std::string name, std::string value) : m_name(std::move(name)), m_value(std::move(value)) {}
Property::Property(std::string name, const RatioValue& value) : m_name(std::move(name)), m_value(value) {}
Property::Property(std::string name, Int64Tag, int64_t value) : m_name(std::move(name)), m_value(value) {}
Property::Property(const Property& other) = default;
Property::Property(Property&& other) noexcept = default;
Property::~Property() = default;

Property Property::MakeArray(std::string name)
{
    Property array(std::move(name));
    array.m_value = Children();
    return array;
}

Property& Property::operator=(const Property& other)
{
    // Through a copy: other may be a descendant of this property.
    Property copy(other);
    Swap(copy);
    return *this;
}

Property& Property::operator=(Property&& other) noexcept
{
    if (this != &other) {
        // other may live inside this tree: take it out before dropping our value.
        Property taken(std::move(other));
        Swap(taken);
    }
    return *this;
}

Property& Property::operator=(bool value)
{
    m_value = value;
    return *this;
}

Property& Property::operator=(double value)
{
    m_value = value;
    return *this;
}

Property& Property::operator=(const char* value)
{
    m_value = std::string(value ? value : "");
    return *this;
}

Property& Property::operator=(std::string value)
{
    m_value = std::move(value);
    return *this;
}

Property& Property::operator=(const RatioValue& value)
{
    m_value = value;
    return *this;
}

void Property::AssignInt64(int64_t value)
{
    m_value = value;
}

PropertyTypes Property::Type() const
{
    // The variant's alternatives are in the order of the type values.
    return static_cast<PropertyTypes>(m_value.index());
}

bool Property::IsEmpty() const
{
    if (std::holds_alternative<std::monostate>(m_value))
        return true;
    const auto* children = std::get_if<Children>(&m_value);
    return children && children->empty();
}

bool Property::GetBool() const
{
    switch (Type()) {
    case PropertyTypes::Bool: return std::get<bool>(m_value);
    case PropertyTypes::Int64: return std::get<int64_t>(m_value) != 0;
    case PropertyTypes::Double: return std::get<double>(m_value) != 0.0;
    case PropertyTypes::Ratio: return std::get<RatioValue>(m_value).numerator() != 0;
    default: return false;
    }
}

int64_t Property::GetInt64() const
{
    switch (Type()) {
    case PropertyTypes::Bool: return std::get<bool>(m_value) ? 1 : 0;
    case PropertyTypes::Int64: return std::get<int64_t>(m_value);
    case PropertyTypes::Double: return SaturatingInt64(std::get<double>(m_value));
    case PropertyTypes::Ratio: {
        // The denominator is always positive, so this division cannot overflow.
        const RatioValue& r = std::get<RatioValue>(m_value);
        return r.numerator() / r.denominator();
    }
    default: return 0;
    }
}

double Property::GetDouble() const
{
    switch (Type()) {
    case PropertyTypes::Bool: return std::get<bool>(m_value) ? 1.0 : 0.0;
    case PropertyTypes::Int64: return static_cast<double>(std::get<int64_t>(m_value));
    case PropertyTypes::Double: return std::get<double>(m_value);
    case PropertyTypes::Ratio: {
        const RatioValue& r = std::get<RatioValue>(m_value);
        return static_cast<double>(r.numerator()) / static_cast<double>(r.denominator());
    }
    default: return 0.0;
    }
}

const std::string& Property::GetString() const
{
    const auto* text = std::get_if<std::string>(&m_value);
    return text ? *text : kEmptyText;
}

Property::RatioValue Property::GetRatio() const
{
    const auto* ratio = std::get_if<RatioValue>(&m_value);
    return ratio ? *ratio : RatioValue(0, 1);
}

Property* Property::FindChild(const std::string& name)
{
    auto* children = std::get_if<Children>(&m_value);
    if (!children)
        return nullptr;
    for (Property& child : *children) {
        if (child.m_name == name)
            return &child;
    }
    return nullptr;
}

const Property* Property::FindChild(const std::string& name) const
{
    return const_cast<Property*>(this)->FindChild(name);
}

Property::Children& Property::MutableChildren(const char* operation)
{
    if (std::holds_alternative<std::monostate>(m_value))
        m_value = Children();
    auto* children = std::get_if<Children>(&m_value);
    if (!children) {
        BOOST_THROW_EXCEPTION(PropertyException()
                              << TagDescription(std::string(operation) + " on property '" + m_name +
                                                "' of type " + TypeName(Type()) + ", which cannot have children"));
    }
    return *children;
}

bool Property::ChildExists(const std::string& name) const
{
    return FindChild(name) != nullptr;
}

Property& Property::operator[](const std::string& name)
{
    Property* child = FindChild(name);
    if (!child)
        ThrowMissingChild(m_name, name);
    return *child;
}

const Property& Property::operator[](const std::string& name) const
{
    const Property* child = FindChild(name);
    if (!child)
        ThrowMissingChild(m_name, name);
    return *child;
}

Property& Property::SetChild(const std::string& name)
{
    return SetChild(name, Property());
}

Property& Property::SetChild(const std::string& name, const std::string& text)
{
    return SetChild(name, Property(std::string(), text));
}

Property& Property::SetChild(const std::string& name, const char* text)
{
    return SetChild(name, Property(std::string(), text));
}

Property& Property::SetChild(const std::string& name, int64_t value)
{
    return SetChild(name, Property(std::string(), value));
}

Property& Property::SetChild(const std::string& name, bool value)
{
    return SetChild(name, Property(std::string(), value));
}

Property& Property::SetChild(const std::string& name, double value)
{
    return SetChild(name, Property(std::string(), value));
}

Property& Property::SetChild(const std::string& name, const RatioValue& value)
{
    return SetChild(name, Property(std::string(), value));
}

Property& Property::SetChild(const std::string& name, const Property& value)
{
    // Copies first: name and value may both refer into this tree, and adding a
    // child can move every sibling.
    Property child(value);
    child.m_name = name;
    Children& children = MutableChildren("SetChild");
    if (Property* existing = FindChild(child.m_name)) {
        existing->m_value = std::move(child.m_value);
        return *existing;
    }
    children.push_back(std::move(child));
    return children.back();
}

bool Property::RemoveChild(const std::string& name)
{
    auto* children = std::get_if<Children>(&m_value);
    if (!children)
        return false;
    for (auto it = children->begin(); it != children->end(); ++it) {
        if (it->m_name == name) {
            children->erase(it);
            return true;
        }
    }
    return false;
}

size_t Property::Count() const
{
    const auto* children = std::get_if<Children>(&m_value);
    return children ? children->size() : 0;
}

Property& Property::operator[](size_t index)
{
    auto* children = std::get_if<Children>(&m_value);
    if (!children || index >= children->size()) {
        BOOST_THROW_EXCEPTION(ChildNameIsNotFound()
                              << TagDescription("no child at index " + std::to_string(index) + " in property '" +
                                                m_name + "' with " + std::to_string(Count()) + " children"));
    }
    return (*children)[index];
}

const Property& Property::operator[](size_t index) const
{
    return const_cast<Property&>(*this)[index];
}

// A property that is no Array has no children: its range is empty.
Property::iterator Property::begin()
{
    auto* children = std::get_if<Children>(&m_value);
    return children ? children->begin() : iterator();
}

Property::iterator Property::end()
{
    auto* children = std::get_if<Children>(&m_value);
    return children ? children->end() : iterator();
}

Property::const_iterator Property::begin() const
{
    const auto* children = std::get_if<Children>(&m_value);
    return children ? children->cbegin() : const_iterator();
}

Property::const_iterator Property::end() const
{
    const auto* children = std::get_if<Children>(&m_value);
    return children ? children->cend() : const_iterator();
}

namespace {
// Walks a SEPARATOR path; an empty path addresses the property itself.
template <typename P>
P* WalkPath(P* node, const std::string& path)
{
    if (path.empty())
        return node;
    size_t start = 0;
    while (node) {
        const size_t end = path.find(Property::SEPARATOR, start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        P* next = nullptr;
        for (P& child : *node) {
            if (child.Name() == part) {
                next = &child;
                break;
            }
        }
        node = next;
        if (end == std::string::npos)
            break;
        start = end + Property::SEPARATOR.size();
    }
    return node;
}
} // namespace

bool Property::ChildExistsByPath(const std::string& path) const
{
    return WalkPath(this, path) != nullptr;
}

Property& Property::ChildByPath(const std::string& path)
{
    Property* found = WalkPath(this, path);
    if (!found)
        ThrowMissingChild(m_name, path);
    return *found;
}

const Property& Property::ChildByPath(const std::string& path) const
{
    const Property* found = WalkPath(this, path);
    if (!found)
        ThrowMissingChild(m_name, path);
    return *found;
}

void Property::CopyDataFrom(const Property& other)
{
    // Through a copy: other may be a descendant of this property.
    auto value = other.m_value;
    m_value = std::move(value);
}

bool Property::operator==(const Property& other) const
{
    if (m_value.index() != other.m_value.index())
        return false;
    switch (Type()) {
    case PropertyTypes::Empty: return true;
    case PropertyTypes::Bool: return std::get<bool>(m_value) == std::get<bool>(other.m_value);
    case PropertyTypes::Double: return SameDouble(std::get<double>(m_value), std::get<double>(other.m_value));
    case PropertyTypes::Int64: return std::get<int64_t>(m_value) == std::get<int64_t>(other.m_value);
    case PropertyTypes::String: return std::get<std::string>(m_value) == std::get<std::string>(other.m_value);
    case PropertyTypes::Ratio: return std::get<RatioValue>(m_value) == std::get<RatioValue>(other.m_value);
    case PropertyTypes::Array: {
        const Children& mine = std::get<Children>(m_value);
        const Children& theirs = std::get<Children>(other.m_value);
        if (mine.size() != theirs.size())
            return false;
        for (size_t i = 0; i < mine.size(); ++i) {
            if (mine[i].m_name != theirs[i].m_name || mine[i] != theirs[i])
                return false;
        }
        return true;
    }
    }
    return false;
}

void Property::Swap(Property& other) noexcept
{
    m_name.swap(other.m_name);
    m_value.swap(other.m_value);
}

void swap(Property& a, Property& b) noexcept
{
    a.Swap(b);
}

std::string PropertyValueToString(const Property& property)
{
    char buffer[64];
    switch (property.Type()) {
    case PropertyTypes::Bool: return property.GetBool() ? "true" : "false";
    case PropertyTypes::Int64: {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, property.GetInt64());
        return std::string(buffer, result.ptr);
    }
    case PropertyTypes::Double: {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, property.GetDouble());
        return std::string(buffer, result.ptr);
    }
    case PropertyTypes::String: return property.GetString();
    case PropertyTypes::Ratio: {
        const Property::RatioValue r = property.GetRatio();
        return std::to_string(r.numerator()) + "/" + std::to_string(r.denominator());
    }
    default: return std::string();
    }
}

} // namespace Core
} // namespace Orvex
