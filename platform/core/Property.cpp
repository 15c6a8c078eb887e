#include "Property.h"

#include "Exception.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <mutex>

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

// ---------------------------------------------------------------------------
// Index of child names
//
// An open-addressing table from a name's hash to the position of the first child
// of that name, kept by nodes of kIndexThreshold children or more. Positions are
// confirmed by comparing the name at that position, so a table entry can never
// make a look-up answer a wrong child; where a confirmation fails the look-up
// falls back to a scan.
//
// Children can be renamed behind the node's back: through the references and
// iterators the node hands out, a child can be assigned or swapped. Every index
// registers the storage of its children, and a rename of a property inside
// registered storage updates that index (Property::NoteRenamed). A child that is
// moved from keeps its place with an empty name without a note; look-ups of the
// empty name therefore always scan.

namespace {
constexpr size_t kIndexThreshold = 16;

uint32_t HashName(std::string_view name)
{
    const size_t hash = std::hash<std::string_view>()(name);
    return static_cast<uint32_t>(hash ^ (uint64_t(hash) >> 32));
}

// Moves of children inside the node's own operations (erase shifts the later
// children by assignment) are no renames; they are silenced while they run.
thread_local bool t_ownMoves = false;

struct OwnMoves {
    const bool previous = t_ownMoves;
    OwnMoves() { t_ownMoves = true; }
    ~OwnMoves() { t_ownMoves = previous; }
};

// Copies, comparisons and destructions recurse over the levels of a tree up
// to this depth (the common case, without a heap allocation) and go on with
// an explicit stack below it: a tree built in code may be deeper than any
// stack, and no text form limits it.
constexpr int kRecursionLimit = 256;
// Initial-exec: read as plainly as a global, where the default model of a
// shared library calls into the loader at every use.
#if defined(__GNUC__) && defined(__ELF__)
#define ORVEX_FAST_TLS __attribute__((tls_model("initial-exec")))
#else
#define ORVEX_FAST_TLS
#endif
thread_local int t_copyDepth ORVEX_FAST_TLS = 0;
thread_local int t_compareDepth ORVEX_FAST_TLS = 0;
thread_local int t_destroyDepth ORVEX_FAST_TLS = 0;

struct DepthScope {
    int& depth;
    explicit DepthScope(int& counter) : depth(counter) { ++depth; }
    ~DepthScope() { --depth; }
};
} // namespace

struct Property::ChildIndex {
    struct Slot {
        uint32_t position; // child position + 1; 0 marks a free slot
        uint32_t hash;
    };
    std::vector<Slot> slots; // a power of two in size, at most three quarters full
    size_t used = 0;
    bool duplicates = false; // some name occurs more than once
    bool valid = true;       // false after a failed update: look-ups scan until the next rebuild
    // The registered storage of the children: [begin, end) is the vector's capacity.
    const Property* begin = nullptr;
    const Property* end = nullptr;
    size_t count = 0; // children the table covers

    struct Registry {
        std::mutex mutex;
        std::map<const Property*, ChildIndex*, std::less<>> byBegin;
        std::atomic<size_t> live{0};
    };
    static Registry& TheRegistry()
    {
        // Never destroyed: trees in static storage may outlive any other static.
        static Registry* registry = new Registry;
        return *registry;
    }

    ~ChildIndex() { Unregister(); }

    void Register(const Children& items)
    {
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        if (begin)
            registry.byBegin.erase(begin);
        else
            registry.live.fetch_add(1, std::memory_order_relaxed);
        begin = items.data();
        end = items.data() + items.capacity();
        registry.byBegin[begin] = this;
    }

    void Unregister()
    {
        if (!begin)
            return;
        Registry& registry = TheRegistry();
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.byBegin.erase(begin);
        registry.live.fetch_sub(1, std::memory_order_relaxed);
        begin = end = nullptr;
    }

    // After the vector may have reallocated.
    void Follow(const Children& items)
    {
        if (items.data() != begin || items.data() + items.capacity() != end)
            Register(items);
    }

    void Rebuild(const Children& items)
    {
        Clear(items.size());
        valid = true;
        count = 0;
        for (size_t i = 0; i < items.size(); ++i)
            Add(items, i, HashName(items[i].m_name));
    }

    // Records the child at position; returns false when an earlier child has its name.
    bool Add(const Children& items, size_t position, uint32_t hash)
    {
        count = std::max(count, position + 1);
        return Record(items.data(), items.size(), position, hash);
    }

    // An empty table with room for children entries.
    void Clear(size_t children)
    {
        size_t size = 32;
        while (3 * size < 4 * (children + 1))
            size *= 2;
        slots.assign(size, Slot{0, 0});
        used = 0;
        duplicates = false;
    }

    // Enters the child at position of children[0, size); false when a child of
    // the same name is entered already (the earlier position then keeps the entry).
    bool Record(const Property* children, size_t size, size_t position, uint32_t hash)
    {
        if (4 * (used + 1) > 3 * slots.size())
            Grow();
        const size_t mask = slots.size() - 1;
        const std::string& name = children[position].m_name;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots[i];
            if (slot.position == 0) {
                slot = Slot{uint32_t(position + 1), hash};
                ++used;
                return true;
            }
            if (slot.hash == hash && slot.position - 1 < size && children[slot.position - 1].m_name == name) {
                duplicates = true;
                if (slot.position - 1 > position)
                    slot.position = uint32_t(position + 1);
                return false;
            }
        }
    }

    void Grow()
    {
        std::vector<Slot> old(slots.size() * 2, Slot{0, 0});
        old.swap(slots);
        const size_t mask = slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.position == 0)
                continue;
            size_t i = slot.hash & mask;
            while (slots[i].position != 0)
                i = (i + 1) & mask;
            slots[i] = slot;
        }
    }

    static constexpr size_t kNone = std::numeric_limits<size_t>::max();

    // Position of the first child named name; *unsure when an entry is out of
    // date (its child was emptied by a move).
    size_t Find(const Children& items, std::string_view name, uint32_t hash, bool* unsure) const
    {
        if (!valid) {
            *unsure = true;
            return kNone;
        }
        const size_t mask = slots.size() - 1;
        for (size_t i = hash & mask; slots[i].position != 0; i = (i + 1) & mask) {
            if (slots[i].hash != hash)
                continue;
            const size_t position = slots[i].position - 1;
            if (position < items.size() && items[position].m_name == name)
                return position;
            // Two names share a hash now and then; only an entry whose child no
            // longer bears a name of that hash makes the answer doubtful.
            if (position >= items.size() || HashName(items[position].m_name) != hash)
                *unsure = true;
        }
        return kNone;
    }

    // Removes the entry of position under hash; false when there is none.
    bool Erase(size_t position, uint32_t hash)
    {
        const size_t mask = slots.size() - 1;
        size_t i = hash & mask;
        while (slots[i].position != 0 && !(slots[i].hash == hash && slots[i].position == position + 1))
            i = (i + 1) & mask;
        if (slots[i].position == 0)
            return false;
        // Backward-shift deletion keeps every probe sequence unbroken.
        for (size_t j = (i + 1) & mask; slots[j].position != 0; j = (j + 1) & mask) {
            const size_t home = slots[j].hash & mask;
            const bool stays = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!stays) {
                slots[i] = slots[j];
                i = j;
            }
        }
        slots[i] = Slot{0, 0};
        --used;
        return true;
    }

    // The child at position now bears its name instead of oldName.
    void Renamed(size_t position, const std::string& oldName)
    {
        // Without duplicates the old name was this child's alone.
        if (duplicates || !Erase(position, HashName(oldName))) {
            RebuildFromStorage();
            return;
        }
        Record(begin, count, position, HashName(begin[position].m_name));
    }

    void RebuildFromStorage()
    {
        Clear(count);
        for (size_t position = 0; position < count; ++position)
            Record(begin, count, position, HashName(begin[position].m_name));
    }
};

Property::ChildList::ChildList(const ChildList& other) : items(other.items)
{
    if (other.index) {
        // The copy has the same names at the same positions.
        auto copy = std::make_unique<ChildIndex>();
        copy->slots = other.index->slots;
        copy->used = other.index->used;
        copy->duplicates = other.index->duplicates;
        copy->count = other.index->count;
        copy->Register(items);
        index = copy.release();
    }
}

Property::ChildList::ChildList(ChildList&& other) noexcept : items(std::move(other.items)), index(other.index)
{
    // The vector's storage, and with it the registration, moves along.
    other.index = nullptr;
}

Property::ChildList& Property::ChildList::operator=(const ChildList& other)
{
    ChildList copy(other);
    swap(*this, copy);
    return *this;
}

Property::ChildList& Property::ChildList::operator=(ChildList&& other) noexcept
{
    if (this != &other) {
        ChildList taken(std::move(other));
        swap(*this, taken);
    }
    return *this;
}

Property::ChildList::~ChildList()
{
    delete index;
}

const Property* Property::ChildList::Find(std::string_view name) const
{
    uint32_t hash = 0;
    return Find(name, &hash);
}

const Property* Property::ChildList::Find(std::string_view name, uint32_t* hash) const
{
    *hash = 0;
    if (index && !name.empty()) {
        bool unsure = false;
        // 0 stands for "no hash taken": a name that hashes to 0 is hashed again later.
        *hash = HashName(name);
        const size_t position = index->Find(items, name, *hash, &unsure);
        if (position != ChildIndex::kNone)
            return &items[position];
        if (!unsure)
            return nullptr;
    }
    for (const Property& child : items) {
        if (child.m_name == name)
            return &child;
    }
    return nullptr;
}

Property& Property::ChildList::Append(Property&& child, uint32_t hash)
{
    // A reallocation moves the children by the move constructor, which is no
    // rename (only assignments and swaps are).
    items.push_back(std::move(child));
    return Appended(hash);
}

Property& Property::ChildList::Emplace(std::string&& name, uint32_t hash)
{
    items.emplace_back(std::move(name));
    return Appended(hash);
}

Property& Property::ChildList::Appended(uint32_t hash)
{
    try {
        if (index) {
            index->Follow(items);
            if (index->valid)
                index->Add(items, items.size() - 1, hash ? hash : HashName(items.back().m_name));
            else
                index->Rebuild(items);
        } else if (items.size() >= kIndexThreshold && items.size() <= std::numeric_limits<uint32_t>::max()) {
            auto created = std::make_unique<ChildIndex>();
            created->Rebuild(items);
            created->Register(items);
            index = created.release();
        }
    } catch (...) {
        items.pop_back();
        throw;
    }
    return items.back();
}

bool Property::ChildList::Remove(std::string_view name)
{
    const Property* found = Find(name);
    if (!found)
        return false;
    {
        OwnMoves own;
        items.erase(items.begin() + (found - items.data()));
    }
    if (index) {
        // Every later child moved up one place.
        index->Rebuild(items);
        index->Follow(items);
    }
    return true;
}

void Property::NoteRenamed(const std::string& oldName)
{
    if (oldName == m_name)
        return;
    ChildIndex::Registry& registry = ChildIndex::TheRegistry();
    if (registry.live.load(std::memory_order_relaxed) == 0 || t_ownMoves)
        return;
    std::lock_guard<std::mutex> lock(registry.mutex);
    auto it = registry.byBegin.upper_bound(this);
    if (it == registry.byBegin.begin())
        return;
    --it;
    ChildIndex* index = it->second;
    if (!std::less<>()(this, index->end))
        return;
    const size_t position = size_t(this - index->begin);
    if (position >= index->count || !index->valid)
        return;
    try {
        index->Renamed(position, oldName);
    } catch (...) {
        // Out of memory while growing the table: correct answers by scanning
        // until the node next rebuilds it.
        index->valid = false;
    }
}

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
namespace {
// A value with its children left out, copied straight into its place.
template <class Value, class List>
Value WithoutChildren(const Value& value)
{
    if (std::holds_alternative<List>(value))
        return Value();
    return value;
}
} // namespace

Property::Property(const Property& other)
    : m_name(other.m_name), m_value(WithoutChildren<decltype(m_value), ChildList>(other.m_value))
{
    const ChildList* children = std::get_if<ChildList>(&other.m_value);
    if (!children)
        return;
    if (t_copyDepth < kRecursionLimit) {
        DepthScope scope(t_copyDepth);
        m_value.emplace<ChildList>(*children);
        return;
    }
    // Level by level: each child is made by its name first, in storage
    // reserved at once so that the pairs below stay valid.
    std::vector<std::pair<Property*, const Property*>> pending{{this, &other}};
    while (!pending.empty()) {
        const auto [target, source] = pending.back();
        pending.pop_back();
        const ChildList* from = std::get_if<ChildList>(&source->m_value);
        if (!from) {
            target->m_value = source->m_value;
            continue;
        }
        ChildList& to = target->m_value.emplace<ChildList>();
        to.items.reserve(from->items.size());
        for (const Property& child : from->items)
            to.Emplace(std::string(child.m_name));
        for (size_t i = 0; i < from->items.size(); ++i)
            pending.emplace_back(&to.items[i], &from->items[i]);
    }
}

Property::Property(Property&& other) noexcept = default;

Property::~Property()
{
    auto* list = std::get_if<ChildList>(&m_value);
    if (!list || list->items.empty())
        return;
    if (t_destroyDepth < kRecursionLimit) {
        DepthScope scope(t_destroyDepth);
        list->items.clear();
        return;
    }
    // Below the limit every node is emptied before it goes: its children wait
    // in a list of their own instead of on the stack.
    try {
        std::vector<Property> pending;
        pending.reserve(list->items.size());
        for (Property& child : list->items)
            pending.push_back(std::move(child));
        list->items.clear();
        while (!pending.empty()) {
            Property node(std::move(pending.back()));
            pending.pop_back();
            if (auto* children = std::get_if<ChildList>(&node.m_value)) {
                for (Property& child : children->items)
                    pending.push_back(std::move(child));
                children->items.clear();
            }
        }
    } catch (...) {
        // Out of memory for the list: the children go the recursive way.
        list->items.clear();
    }
}

Property Property::MakeArray(std::string name)
{
    Property array(std::move(name));
    array.m_value = ChildList();
    return array;
}

Property& Property::operator=(const Property& other)
{
    // Through a copy: other may be a descendant of this property.
    Property copy(other);
    m_name.swap(copy.m_name);
    m_value.swap(copy.m_value);
    NoteRenamed(copy.m_name);
    return *this;
}

Property& Property::operator=(Property&& other) noexcept
{
    if (this != &other) {
        // other may live inside this tree: take it out before dropping our value.
        Property taken(std::move(other));
        m_name.swap(taken.m_name);
        m_value.swap(taken.m_value);
        NoteRenamed(taken.m_name);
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
    const auto* children = std::get_if<ChildList>(&m_value);
    return children && children->items.empty();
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

const Property* Property::FindChild(std::string_view name) const
{
    const auto* children = std::get_if<ChildList>(&m_value);
    return children ? children->Find(name) : nullptr;
}

Property* Property::FindChild(std::string_view name)
{
    return const_cast<Property*>(static_cast<const Property*>(this)->FindChild(name));
}

Property::ChildList& Property::MutableChildren(const char* operation)
{
    if (std::holds_alternative<std::monostate>(m_value))
        m_value = ChildList();
    auto* children = std::get_if<ChildList>(&m_value);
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
    ChildList& children = MutableChildren("SetChild");
    uint32_t hash = 0;
    if (const Property* existing = children.Find(child.m_name, &hash)) {
        Property& target = const_cast<Property&>(*existing);
        target.m_value = std::move(child.m_value);
        return target;
    }
    return children.Append(std::move(child), hash);
}

bool Property::RemoveChild(const std::string& name)
{
    auto* children = std::get_if<ChildList>(&m_value);
    return children && children->Remove(name);
}

size_t Property::Count() const
{
    const auto* children = std::get_if<ChildList>(&m_value);
    return children ? children->items.size() : 0;
}

Property& Property::operator[](size_t index)
{
    auto* children = std::get_if<ChildList>(&m_value);
    if (!children || index >= children->items.size()) {
        BOOST_THROW_EXCEPTION(ChildNameIsNotFound()
                              << TagDescription("no child at index " + std::to_string(index) + " in property '" +
                                                m_name + "' with " + std::to_string(Count()) + " children"));
    }
    return children->items[index];
}

const Property& Property::operator[](size_t index) const
{
    return const_cast<Property&>(*this)[index];
}

// A property that is no Array has no children: its range is empty.
Property::iterator Property::begin()
{
    auto* children = std::get_if<ChildList>(&m_value);
    return children ? children->items.begin() : iterator();
}

Property::iterator Property::end()
{
    auto* children = std::get_if<ChildList>(&m_value);
    return children ? children->items.end() : iterator();
}

Property::const_iterator Property::begin() const
{
    const auto* children = std::get_if<ChildList>(&m_value);
    return children ? children->items.cbegin() : const_iterator();
}

Property::const_iterator Property::end() const
{
    const auto* children = std::get_if<ChildList>(&m_value);
    return children ? children->items.cend() : const_iterator();
}

namespace {
// Walks a SEPARATOR path; an empty path addresses the property itself.
template <typename Find>
const Property* WalkPath(const Property* node, const std::string& path, Find find)
{
    if (path.empty())
        return node;
    const std::string_view whole(path);
    size_t start = 0;
    while (node) {
        const size_t end = whole.find(Property::SEPARATOR, start);
        node = find(node, whole.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + Property::SEPARATOR.size();
    }
    return node;
}
} // namespace

bool Property::ChildExistsByPath(const std::string& path) const
{
    return WalkPath(this, path, [](const Property* node, std::string_view part) { return node->FindChild(part); }) !=
           nullptr;
}

Property& Property::ChildByPath(const std::string& path)
{
    return const_cast<Property&>(static_cast<const Property*>(this)->ChildByPath(path));
}

const Property& Property::ChildByPath(const std::string& path) const
{
    const Property* found =
        WalkPath(this, path, [](const Property* node, std::string_view part) { return node->FindChild(part); });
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
    if (std::holds_alternative<ChildList>(m_value) && t_compareDepth >= kRecursionLimit) {
        // Deeper levels pair by pair from a list instead of the stack.
        std::vector<std::pair<const Property*, const Property*>> pending{{this, &other}};
        while (!pending.empty()) {
            const auto [a, b] = pending.back();
            pending.pop_back();
            if (a->m_value.index() != b->m_value.index())
                return false;
            const ChildList* mine = std::get_if<ChildList>(&a->m_value);
            if (!mine) {
                if (!(*a == *b)) // a scalar: no recursion
                    return false;
                continue;
            }
            const ChildList& theirs = std::get<ChildList>(b->m_value);
            if (mine->items.size() != theirs.items.size())
                return false;
            for (size_t i = 0; i < mine->items.size(); ++i) {
                if (mine->items[i].m_name != theirs.items[i].m_name)
                    return false;
                pending.emplace_back(&mine->items[i], &theirs.items[i]);
            }
        }
        return true;
    }
    switch (Type()) {
    case PropertyTypes::Empty: return true;
    case PropertyTypes::Bool: return std::get<bool>(m_value) == std::get<bool>(other.m_value);
    case PropertyTypes::Double: return SameDouble(std::get<double>(m_value), std::get<double>(other.m_value));
    case PropertyTypes::Int64: return std::get<int64_t>(m_value) == std::get<int64_t>(other.m_value);
    case PropertyTypes::String: return std::get<std::string>(m_value) == std::get<std::string>(other.m_value);
    case PropertyTypes::Ratio: return std::get<RatioValue>(m_value) == std::get<RatioValue>(other.m_value);
    case PropertyTypes::Array: {
        const Children& mine = std::get<ChildList>(m_value).items;
        const Children& theirs = std::get<ChildList>(other.m_value).items;
        if (mine.size() != theirs.size())
            return false;
        DepthScope scope(t_compareDepth);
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
    // Both may be children of indexed nodes.
    NoteRenamed(other.m_name);
    other.NoteRenamed(m_name);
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
