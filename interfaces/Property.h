#pragma once
/// \brief The property tree: a named value or an ordered list of named children.
///
/// A property has a name, a type and either a scalar value or children. The
/// absence of a value is an unnamed property holding nothing (IsEmpty()).
/// \code
/// Orvex::Core::Property preset("preset");
/// preset.SetChild("container", std::string("mp4"));
/// Orvex::Core::Property& codec = preset.SetChild("video");
/// codec.SetChild("bitrate", int64_t(5000000));
/// if (preset.ChildExistsByPath("video" + Orvex::Core::Property::SEPARATOR + "bitrate")) ...
/// \endcode
///
/// Accessors on a mismatching type never throw: GetBool, GetInt64 and GetDouble
/// convert between the numeric types (a Ratio yields its quotient, truncated for
/// GetInt64) and yield false / 0 for text, arrays and empty properties; GetString
/// yields an empty text and GetRatio 0/1 for anything but their own type.
/// Child look-ups of a missing name or path, and an index beyond Count(), throw
/// ChildNameIsNotFound. Paths split at every SEPARATOR; the empty path addresses
/// the property itself.
///
/// Look-ups by name find the first child of that name. A node with many
/// children keeps an index of their names, so building, finding and replacing
/// children cost the same per child at any width; it follows every change of
/// the children, renames through references and iterators included.
#include "orvex_platform_export.h"

#include <boost/rational.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Orvex {

enum class PropertyTypes : int {
    Empty = 0, ///< holds neither a value nor children
    Bool = 1,
    Double = 2,
    Int64 = 3,
    String = 4,
    Ratio = 5,
    Array = 6,
};

namespace Core {

class ORVEX_PLATFORM_EXPORT Property
{
public:
    using RatioValue = boost::rational<int64_t>;
    using Children = std::vector<Property>;
    using iterator = Children::iterator;
    using const_iterator = Children::const_iterator;

    /// Joins child names into a path ("a/b/c").
    static const std::string SEPARATOR;

    Property();
    explicit Property(std::string name);
    Property(std::string name, bool value);
    Property(std::string name, double value);
    Property(std::string name, const char* value);
    Property(std::string name, std::string value);
    Property(std::string name, const RatioValue& value);
    /// Every integer type lands in Int64.
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Property(std::string name, T value) : Property(std::move(name), Int64Tag{}, static_cast<int64_t>(value))
    {
    }
    Property(const Property& other);
    Property(Property&& other) noexcept;
    ~Property();
    /// An Array without children: IsEmpty(), but of type Array, unlike Property(name).
    static Property MakeArray(std::string name);

    /// Copy and move assignment take name, type and value.
    Property& operator=(const Property& other);
    Property& operator=(Property&& other) noexcept;
    /// Scalar assignment replaces type and value and keeps the name.
    Property& operator=(bool value);
    Property& operator=(double value);
    Property& operator=(const char* value);
    Property& operator=(std::string value);
    Property& operator=(const RatioValue& value);
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Property& operator=(T value)
    {
        AssignInt64(static_cast<int64_t>(value));
        return *this;
    }

    const std::string& Name() const { return m_name; }
    PropertyTypes Type() const;
    /// True when the property holds neither a value nor children (an empty Array too).
    bool IsEmpty() const;

    bool GetBool() const;
    int64_t GetInt64() const;
    double GetDouble() const;
    const std::string& GetString() const;
    RatioValue GetRatio() const;

    // Direct children by name. A property without children becomes an Array
    // when a child is set; SetChild on a scalar throws PropertyException.
    bool ChildExists(const std::string& name) const;
    Property& operator[](const std::string& name);
    const Property& operator[](const std::string& name) const;
    /// Adds the child, or replaces an existing one in place, and returns it.
    Property& SetChild(const std::string& name);
    Property& SetChild(const std::string& name, const std::string& text);
    Property& SetChild(const std::string& name, const char* text);
    Property& SetChild(const std::string& name, int64_t value);
    /// Every other integer type lands in Int64 too (bool does not: it has its own overload).
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    Property& SetChild(const std::string& name, T value)
    {
        return SetChild(name, static_cast<int64_t>(value));
    }
    Property& SetChild(const std::string& name, bool value);
    Property& SetChild(const std::string& name, double value);
    Property& SetChild(const std::string& name, const RatioValue& value);
    /// The child takes the value's type, value and children under the given name.
    Property& SetChild(const std::string& name, const Property& value);
    /// Removes a direct child; returns whether there was one.
    bool RemoveChild(const std::string& name);

    // Children of an Array in order; Count() is 0 for anything else.
    size_t Count() const;
    Property& operator[](size_t index);
    const Property& operator[](size_t index) const;
    iterator begin();
    iterator end();
    const_iterator begin() const;
    const_iterator end() const;

    // Descendants by SEPARATOR path relative to this property.
    bool ChildExistsByPath(const std::string& path) const;
    Property& ChildByPath(const std::string& path);
    const Property& ChildByPath(const std::string& path) const;

    /// Takes type, value and children of the argument and keeps this name.
    void CopyDataFrom(const Property& other);

    /// Equality of type, value and children (children by name, in order). The
    /// top-level names are not compared: a control's unnamed value equals the
    /// tree node it came from.
    bool operator==(const Property& other) const;
    bool operator!=(const Property& other) const { return !(*this == other); }

    void Swap(Property& other) noexcept;

private:
    friend struct PropertyAccess; // the deserializer appends children directly
    struct Int64Tag {};
    struct ChildIndex; // names to first positions; Property.cpp

    /// The children of an Array. Nodes with many children also own an index of
    /// their names; small nodes stay as light as the vector alone.
    struct ChildList {
        Children items;
        ChildIndex* index = nullptr; // owned

        ChildList() noexcept = default;
        ChildList(const ChildList& other);
        ChildList(ChildList&& other) noexcept;
        ChildList& operator=(const ChildList& other);
        ChildList& operator=(ChildList&& other) noexcept;
        ~ChildList();
        friend void swap(ChildList& a, ChildList& b) noexcept
        {
            a.items.swap(b.items);
            std::swap(a.index, b.index);
        }

        const Property* Find(std::string_view name) const;
        /// Find that also gives the name's hash when the index took one (*hash
        /// is then non-zero), for an Append of the same name right after.
        const Property* Find(std::string_view name, uint32_t* hash) const;
        /// Appends without a look-up; the caller knows whether the name is new.
        Property& Append(Property&& child, uint32_t hash = 0);
        /// Appends an empty child of that name, built in place.
        Property& Emplace(std::string&& name, uint32_t hash = 0);
        Property& Appended(uint32_t hash); // keeps the index in step with the last append
        bool Remove(std::string_view name);
    };

    Property(std::string name, Int64Tag, int64_t value);
    void AssignInt64(int64_t value);
    Property* FindChild(std::string_view name);
    const Property* FindChild(std::string_view name) const;
    ChildList& MutableChildren(const char* operation);
    // Keeps the index of the node holding this child in step with a new name.
    void NoteRenamed(const std::string& oldName);

    std::string m_name;
    std::variant<std::monostate, bool, double, int64_t, std::string, RatioValue, ChildList> m_value;
};

ORVEX_PLATFORM_EXPORT void swap(Property& a, Property& b) noexcept;

/// Text of a scalar value: "true"/"false", decimal integers, the shortest double
/// that reads back exactly, the text itself, "num/den" for a Ratio; "" otherwise.
ORVEX_PLATFORM_EXPORT std::string PropertyValueToString(const Property& property);

} // namespace Core
} // namespace Orvex
