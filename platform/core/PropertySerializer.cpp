// The text form of a property tree (docs/catalog.md, "Serialized property
// format"): one JSON object holding the root under its name; an Array is an
// object of its children in order, scalars are plain JSON values, and Ratio and
// non-finite doubles are one-key objects tagged "$ratio" / "$double". Child names
// that start with "$" are written with one more "$" so they never read as tags.
//
// Writing is direct (no JSON document in between) and reading goes through
// nlohmann-json's SAX parser straight into the tree, so both cost about what the
// JSON library alone costs.
#include "PropertySerializer.h"

#include "DataStreams_p.h"
#include "Exception.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace Orvex {
namespace Core {

/// What the deserializer needs of a property beyond its public operations.
struct PropertyAccess {
    // Turns the node into an Array by replacing its value with an empty child list, even when
    // reserve is 0. It has to run before AddChild on that node.
    static void MakeChildren(Property& property, size_t reserve)
    {
        property.m_value = Property::ChildList();
        std::get<Property::ChildList>(property.m_value).items.reserve(reserve);
    }
    /// Appends a child; with unique, nullptr when the node has one of that name.
    /// Wide nodes come out with the index of their names built.
    static Property* AddChild(Property& node, std::string&& name, bool unique)
    {
        // std::get throws when the node does not hold a child list, so the node must have gone
        // through MakeChildren first.
        auto& children = std::get<Property::ChildList>(node.m_value);
        uint32_t hash = 0;
        // With unique off the name is not looked up, so duplicates are accepted and hash stays 0.
        // A refused name returns before the move below, which leaves the string intact for the
        // caller's error text.
        if (unique && children.Find(name, &hash))
            return nullptr;
        return &children.Emplace(std::move(name), hash);
    }
    static void SetName(Property& property, std::string&& name) { property.m_name = std::move(name); }
    // Moves the value alone. The reader builds scalars as properties with an empty name, and the
    // name that the key gave to the destination must survive.
    static void TakeValue(Property& to, Property&& from) { to.m_value = std::move(from.m_value); }
};

namespace {

/// Nesting of properties that the serializer writes and reads. Deeper trees are
/// refused in both directions: what is written can always be read back, and no
/// hostile text can exhaust the stack of the recursive operations on the tree.
constexpr size_t kMaxDepth = 1000;

const char* const kRatioTag = "$ratio";
const char* const kDoubleTag = "$double";

// Joins the names from the root down for error messages. Both the writer and the reader call it
// only once something has failed, so intact trees never pay for building paths.
std::string PathOf(const std::vector<const std::string*>& names)
{
    std::string path;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            path += Property::SEPARATOR;
        path += *names[i];
    }
    return path;
}

// 0: plain ASCII copied as is; 1: needs an escape; 2: starts a multi-byte sequence.
struct CharClasses {
    unsigned char table[256];
    constexpr CharClasses() : table()
    {
        // Control characters, the quote and the backslash are the bytes that JSON requires to be
        // escaped. 0x7F is below 0x80 and not a control character in JSON's sense, so it is copied
        // as is.
        for (int c = 0; c < 256; ++c)
            table[c] = c < 0x20 || c == '"' || c == '\\' ? 1 : c >= 0x80 ? 2 : 0;
    }
};
constexpr CharClasses kCharClasses;

// Length of the valid UTF-8 sequence at text[i], or 0 when it is invalid
// (overlong forms, surrogates and code points above U+10FFFF included).
size_t Utf8SequenceLength(const unsigned char* text, size_t i, size_t size)
{
    const unsigned char c = text[i];
    // True when byte k of the sequence exists and lies in the given range. The bounds test comes
    // first, so a sequence cut off at the end of the text is invalid rather than read past.
    auto continuation = [&](size_t k, unsigned char low, unsigned char high) {
        return i + k < size && text[i + k] >= low && text[i + k] <= high;
    };
    // Two-byte leads start at 0xC2, because 0xC0 and 0xC1 could only encode ASCII in an overlong
    // form. They fall through to the final return, as do stray continuation bytes 0x80 to 0xBF.
    if (c >= 0xC2 && c <= 0xDF)
        return continuation(1, 0x80, 0xBF) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // Only the second byte has a narrowed range. After 0xE0 it starts at 0xA0, since E0 80 80
        // would be an overlong form; after 0xED it ends at 0x9F, since ED A0 80 would be the
        // surrogate U+D800.
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = c == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // After 0xF0 the second byte starts at 0x90, which keeps out overlong forms of code points
        // below U+10000. After 0xF4 it ends at 0x8F, so F4 8F BF BF, which is U+10FFFF, is the
        // last sequence accepted.
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) && continuation(3, 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
}

class Writer
{
public:
    // Appends to out and never clears it. When writing throws, the partial text stays there, so
    // the caller has to cut it off or throw the string away.
    Writer(std::string& out, bool pretty) : m_out(out), m_pretty(pretty) {}

    // The outer object has exactly one key, the root's name. The root itself counts as depth 1,
    // the same count the reader uses, so both sides hit kMaxDepth at the same tree.
    void WriteRoot(const Property& root)
    {
        m_out += '{';
        NewLine(1);
        m_names.push_back(&root.Name());
        WriteKey(root.Name());
        WriteValue(root, 1);
        m_names.pop_back();
        NewLine(0);
        m_out += '}';
        if (m_pretty)
            m_out += '\n';
    }

private:
    void NewLine(size_t depth)
    {
        if (m_pretty) {
            m_out += '\n';
            m_out.append(depth * 2, ' ');
        }
    }

    void WriteKey(const std::string& name)
    {
        // A child named "$ratio" is written as "$$ratio" and one named "$" as "$$". The reader's
        // Unescape drops that one dollar again.
        if (!name.empty() && name[0] == '$')
            WriteString(name, 1);
        else
            WriteString(name, 0);
        m_out += m_pretty ? ": " : ":";
    }

    // Writes the quoted, escaped text; extraDollars == 1 prefixes the '$' that
    // escapes a name starting with '$'.
    void WriteString(const std::string& text, int extraDollars)
    {
        m_out += '"';
        if (extraDollars)
            m_out += '$';
        // The bytes must be unsigned here: where char is signed, a byte of 0x80 or above would
        // index the table with a negative number.
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const size_t size = text.size();
        // Bytes are copied in runs rather than one by one. runStart marks the first byte not yet
        // written; for a, newline, b the run "a" is flushed, then the escape is written, and "b"
        // goes out after the loop.
        size_t runStart = 0;
        size_t i = 0;
        while (i < size) {
            const unsigned char kind = kCharClasses.table[bytes[i]];
            if (kind == 0) {
                ++i;
                continue;
            }
            if (kind == 2) {
                const size_t length = Utf8SequenceLength(bytes, i, size);
                if (length == 0)
                    Fail("text that is not valid UTF-8 (byte " + std::to_string(i) + ")");
                // A valid multi-byte sequence needs no escape, so it stays part of the current run
                // and is skipped as a whole. Stepping by one byte would take its continuation
                // bytes for leads and refuse them.
                i += length;
                continue;
            }
            m_out.append(text, runStart, i - runStart);
            AppendEscape(bytes[i]);
            runStart = ++i;
        }
        m_out.append(text, runStart, size - runStart);
        m_out += '"';
    }

    void AppendEscape(unsigned char c)
    {
        switch (c) {
        case '"': m_out += "\\\""; return;
        case '\\': m_out += "\\\\"; return;
        case '\b': m_out += "\\b"; return;
        case '\f': m_out += "\\f"; return;
        case '\n': m_out += "\\n"; return;
        case '\r': m_out += "\\r"; return;
        case '\t': m_out += "\\t"; return;
        default: {
            static const char hex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            m_out.append(escape, sizeof escape);
        }
        }
    }

    void WriteInt64(int64_t value)
    {
        // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out
        // of room and its error code needs no check.
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, result.ptr);
    }

    void WriteDouble(double value)
    {
        // JSON has no notation for infinities and NaNs, so they become a one-key object that
        // DoubleTagValue in the reader turns back into a double.
        if (!std::isfinite(value)) {
            m_out += m_pretty ? "{\"$double\": \"" : "{\"$double\":\"";
            if (std::isinf(value)) {
                m_out += value > 0 ? "inf" : "-inf";
            } else {
                // NaNs keep their sign and payload.
                uint64_t bits;
                std::memcpy(&bits, &value, sizeof bits);
                char buffer[24] = "0x";
                // Two characters of prefix and at most 16 hex digits fit in the 24 bytes. A common
                // quiet NaN comes out as 0x7ff8000000000000.
                const auto result = std::to_chars(buffer + 2, buffer + sizeof buffer, bits, 16);
                m_out.append(buffer, result.ptr);
            }
            m_out += "\"}";
            return;
        }
        char buffer[32];
        // Without a precision, to_chars gives the shortest text that parses back to the same
        // double. 1.0 comes out as "1" and gets ".0" below; without it the reader would make an
        // Int64 of it. 1e300 comes out with an exponent and needs nothing.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        m_out.append(buffer, result.ptr);
        // Shortest form reads back exactly; a marker of fraction keeps it a Double.
        if (std::find_if(buffer, result.ptr, [](char c) { return c == '.' || c == 'e'; }) == result.ptr)
            m_out += ".0";
    }

    void WriteValue(const Property& property, size_t depth)
    {
        switch (property.Type()) {
        case PropertyTypes::Empty: m_out += "null"; return;
        case PropertyTypes::Bool: m_out += property.GetBool() ? "true" : "false"; return;
        case PropertyTypes::Int64: WriteInt64(property.GetInt64()); return;
        case PropertyTypes::Double: WriteDouble(property.GetDouble()); return;
        case PropertyTypes::String: WriteString(property.GetString(), 0); return;
        case PropertyTypes::Ratio: {
            const Property::RatioValue r = property.GetRatio();
            m_out += m_pretty ? "{\"$ratio\": [" : "{\"$ratio\":[";
            WriteInt64(r.numerator());
            m_out += m_pretty ? ", " : ",";
            WriteInt64(r.denominator());
            m_out += "]}";
            return;
        }
        case PropertyTypes::Array: {
            // This test comes before the depth check on purpose: an empty Array has no children to
            // nest, so it may sit at depth 1000. The reader accepts it there too, because it
            // checks the depth only when a child is added.
            if (property.Count() == 0) {
                m_out += "{}";
                return;
            }
            // Checked before any child is visited, which bounds the recursion of WriteValue to
            // kMaxDepth calls.
            if (depth >= kMaxDepth)
                Fail("a tree nested deeper than " + std::to_string(kMaxDepth) + " levels");
            m_out += '{';
            bool first = true;
            for (const Property& child : property) {
                if (!first)
                    m_out += ',';
                first = false;
                NewLine(depth + 1);
                // Pushed before the key is written, so that a name with invalid UTF-8 already
                // appears in the path of its own error.
                m_names.push_back(&child.Name());
                WriteKey(child.Name());
                WriteValue(child, depth + 1);
                m_names.pop_back();
            }
            NewLine(depth);
            m_out += '}';
            return;
        }
        }
    }

    // Being noreturn matters to WriteString, which goes on to advance by the sequence length and
    // would loop forever on a length of 0. The names are not popped when this throws, so a Writer
    // is not usable after a failure.
    [[noreturn]] void Fail(const std::string& what)
    {
        BOOST_THROW_EXCEPTION(PropertyException() << TagDescription("cannot serialize property tree: " + what +
                                                                    " at '" + PathOf(m_names) + "'"));
    }

    std::string& m_out;
    const bool m_pretty;
    // Points at the names inside the tree from the root to the current property. Nothing is
    // copied, so the tree must not change while it is being written.
    std::vector<const std::string*> m_names;
};

using Json = nlohmann::json;

/// Builds the tree from the parser's events; the first problem stops parsing
/// and is kept in m_error.
class Reader
{
public:
    // With strict on, a second child of the same name under one node is an error; with it off,
    // both children are kept.
    explicit Reader(bool strict) : m_strict(strict) {}

    Property& Root() { return m_root; }
    const std::string& Error() const { return m_error; }
    // Becomes true only when the outer object closes with its root property read. Until then
    // Root() may hold half a tree.
    bool Complete() const { return m_complete; }

    bool null() { return Scalar(Property(), "null"); }
    bool boolean(bool value) { return Scalar(Property(std::string(), value), "a boolean"); }
    bool number_integer(int64_t value)
    {
        // Integers inside the brackets of a ratio are collected in its frame and do not go to the
        // slot.
        if (InRatio())
            return RatioPart(value);
        return Scalar(Property(std::string(), value), "a number");
    }
    bool number_unsigned(uint64_t value)
    {
        // The parser reports non-negative integers through this event and negative ones through
        // number_integer. 9223372036854775807 still passes, one more is refused, and the cast
        // below therefore cannot change the value.
        if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Fail("integer " + std::to_string(value) + " does not fit a 64-bit signed integer");
        return number_integer(static_cast<int64_t>(value));
    }
    bool number_float(double value, const std::string& text)
    {
        // The JSON library reads integers beyond 64 bits as doubles; an Int64
        // must not silently turn into an inexact Double.
        if (text.find_first_of(".eE") == std::string::npos)
            return Fail("integer " + text + " does not fit a 64-bit signed integer");
        if (InRatio())
            return Fail("a ratio needs integers, found " + text);
        return Scalar(Property(std::string(), value), "a number");
    }
    bool string(std::string& value)
    {
        // Inside an open "$double" object a string is the tagged value. Anywhere else it is an
        // ordinary String, even when its text is "inf".
        if (!m_frames.empty() && m_frames.back().kind == Frame::DoubleTag && !m_frames.back().done)
            return DoubleTagValue(value);
        return Scalar(Property(std::string(), std::move(value)), "a string");
    }
    // JSON text has no binary values; the SAX interface requires the method all the same.
    bool binary(Json::binary_t&) { return Fail("binary data"); }

    bool start_object(size_t)
    {
        // No slot means that no property waits for a value. That is right only for the outermost
        // brace, which holds the root but is no property itself; m_started makes sure it is taken
        // for that just once.
        if (!m_slot) {
            if (m_frames.empty() && !m_complete && !m_started) {
                m_started = true;
                m_frames.emplace_back(Frame::Root, nullptr);
                return true;
            }
            return Fail("an object where no property value belongs");
        }
        // The object may still turn out to be an Array, a tagged value or an empty Array, and its
        // first key decides. The slot is cleared because the property is now filled through its
        // frame.
        ++m_depth;
        m_frames.emplace_back(Frame::Pending, m_slot);
        m_slot = nullptr;
        return true;
    }

    bool key(std::string& name)
    {
        if (m_frames.empty())
            return Fail("a key outside an object");
        // The cases below do not push or pop frames, so this reference stays good throughout the
        // call.
        Frame& frame = m_frames.back();
        switch (frame.kind) {
        case Frame::Root:
            if (frame.done)
                return Fail("a second root property '" + name + "'; the text holds exactly one");
            frame.done = true;
            PropertyAccess::SetName(m_root, Unescape(std::move(name)));
            m_slot = &m_root;
            return true;
        case Frame::Pending:
            // A single leading dollar marks a tag, a doubled one an escaped name. A lone "$"
            // counts as a tag and is refused as unknown, since the writer puts a child of that
            // name down as "$$".
            if (name.size() >= 1 && name[0] == '$' && (name.size() == 1 || name[1] != '$')) {
                if (name == kRatioTag)
                    frame.kind = Frame::RatioTag;
                else if (name == kDoubleTag)
                    frame.kind = Frame::DoubleTag;
                else
                    return Fail("unknown tag '" + name + "' (names starting with '$' are written with '$$')");
                // A tag leaves m_slot empty: its value is handled by the tag's own frame, and a
                // plain scalar or object in its place fails for want of a slot.
                return true;
            }
            frame.kind = Frame::Node;
            // A few slots up front save the first reallocations of nearly every node.
            PropertyAccess::MakeChildren(*frame.node, 4);
            return AddChild(frame, std::move(name));
        case Frame::Node: return AddChild(frame, std::move(name));
        case Frame::RatioTag:
        case Frame::DoubleTag:
            return Fail("key '" + name + "' beside the tag of a tagged value; it holds one key only");
        case Frame::RatioArray: break;
        }
        return Fail("a key inside a ratio");
    }

    bool end_object()
    {
        if (m_frames.empty())
            return Fail("an unbalanced end of object");
        Frame& frame = m_frames.back();
        switch (frame.kind) {
        case Frame::Root:
            if (!frame.done)
                return Fail("an empty outer object; it must hold the root property");
            m_complete = true;
            break;
        // An object that closes without any key is an Array without children. Without this call
        // the property would stay Empty and "{}" would read back as null.
        case Frame::Pending: PropertyAccess::MakeChildren(*frame.node, 0); break;
        case Frame::Node: break;
        case Frame::RatioTag:
        case Frame::DoubleTag:
            if (!frame.done)
                return Fail("a tag without its value");
            break;
        case Frame::RatioArray: return Fail("an unbalanced end of object");
        }
        // The outer brace was never counted in start_object, so it must not be subtracted here.
        // The kind has to be read before pop_back, which ends the life of the frame.
        if (frame.kind != Frame::Root)
            --m_depth;
        m_frames.pop_back();
        return true;
    }

    bool start_array(size_t)
    {
        // The one place for a JSON array is directly behind a "$ratio" key whose value has not
        // been read yet.
        if (!m_frames.empty() && m_frames.back().kind == Frame::RatioTag && !m_frames.back().done) {
            // Copied first because emplace_back may move the frames to new memory. The ratio's
            // property is shared by the tag's frame and the new one.
            Property* node = m_frames.back().node;
            m_frames.emplace_back(Frame::RatioArray, node);
            return true;
        }
        return Fail("a JSON array; a property with children is written as an object");
    }

    bool end_array()
    {
        // There is always a frame here, because start_array accepts an array only by pushing one
        // and any refusal stops the parser.
        Frame& frame = m_frames.back();
        if (frame.kind != Frame::RatioArray || frame.count != 2)
            return Fail("a ratio needs exactly two integers [numerator, denominator]");
        // Both this and the numerator check run before a RatioValue is built, so zero and negative
        // denominators never reach it. [3, -4] is refused and not rewritten as -3/4.
        if (frame.ratio[1] <= 0)
            return Fail("a ratio with denominator " + std::to_string(frame.ratio[1]) + "; it must be positive");
        // The numbers are copied out because pop_back destroys the frame they live in. After it,
        // the "$ratio" frame is on top, which is the one to mark as done.
        Property* node = frame.node;
        const int64_t numerator = frame.ratio[0];
        const int64_t denominator = frame.ratio[1];
        m_frames.pop_back();
        // The smallest 64-bit integer has no positive counterpart in 64 bits, which reducing a
        // fraction can call for. With denominator 1 there is nothing to reduce, so
        // -9223372036854775808/1 is accepted.
        if (numerator == std::numeric_limits<int64_t>::min() && denominator != 1)
            return Fail("a ratio whose numerator cannot be reduced in 64 bits");
        *node = Property::RatioValue(numerator, denominator);
        m_frames.back().done = true;
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& error)
    {
        // The library's text says where: "parse error at line 3, column 7: ...".
        std::string text = error.what();
        // The library puts a tag such as "[json.exception.parse_error.101] " in front of its
        // message. It is cut only when the text really starts that way, so any other message stays
        // whole.
        const size_t bracket = text.find("] ");
        if (text.rfind("[json.exception.", 0) == 0 && bracket != std::string::npos)
            text.erase(0, bracket + 2);
        return Fail(text);
    }

private:
    // One entry for each open brace or bracket. For {"r":{"a":1}} the stack goes from Root to Root
    // and Pending, and the key "a" turns Pending into Node. Its 1 goes to the slot without a
    // frame, and the two closing braces pop both entries.
    struct Frame {
        enum Kind { Root, Pending, Node, RatioTag, DoubleTag, RatioArray };
        Frame(Kind kind, Property* node) : kind(kind), node(node) {}
        Kind kind;
        // Null for Root. The pointers stay valid while children are added, because only the
        // innermost open node grows, and the children it already has are finished and no longer
        // pointed to.
        Property* node;
        bool done = false; // Root: has its property; tags: have their value
        int count = 0;     // RatioArray: integers read
        int64_t ratio[2] = {0, 0};
    };

    // Takes off one dollar only: "$$ratio" becomes "$ratio" and "$$$" becomes "$$". Other names
    // pass unchanged.
    static std::string Unescape(std::string&& name)
    {
        if (name.size() >= 2 && name[0] == '$' && name[1] == '$')
            name.erase(0, 1);
        return std::move(name);
    }

    bool AddChild(Frame& frame, std::string&& key)
    {
        if (key.size() >= 1 && key[0] == '$' && (key.size() == 1 || key[1] != '$'))
            return Fail("unknown tag '" + key + "' among child names (names starting with '$' are written with '$$')");
        // m_depth is the level of the node, so the child would be one deeper. A node at level 999
        // may get children; one at level 1000 may not, just as in WriteValue.
        if (m_depth >= kMaxDepth)
            return Fail("a tree nested deeper than " + std::to_string(kMaxDepth) + " levels");
        std::string name = Unescape(std::move(key));
        // The new child is the slot for the value that follows. It starts out Empty, which is why
        // a null needs no treatment of its own.
        m_slot = PropertyAccess::AddChild(*frame.node, std::move(name), m_strict);
        if (!m_slot) // a refused name is not taken
            return Fail("a second child named '" + name + "'");
        return true;
    }

    bool InRatio() const { return !m_frames.empty() && m_frames.back().kind == Frame::RatioArray; }

    bool RatioPart(int64_t value)
    {
        Frame& frame = m_frames.back();
        // Checked before storing, as the array has room for two: for [3, 4, 5] the parser stops at
        // the 5. Too few integers are noticed in end_array.
        if (frame.count >= 2)
            return Fail("a ratio needs exactly two integers [numerator, denominator]");
        frame.ratio[frame.count++] = value;
        return true;
    }

    bool DoubleTagValue(const std::string& text)
    {
        Frame& frame = m_frames.back();
        double value = 0;
        if (text == "inf") {
            value = std::numeric_limits<double>::infinity();
        } else if (text == "-inf") {
            value = -std::numeric_limits<double>::infinity();
        } else if (text == "nan") {
            value = std::numeric_limits<double>::quiet_NaN();
        } else {
            uint64_t bits = 0;
            const char* end = text.data() + text.size();
            // Text without the prefix, or with nothing after it, is given an error result
            // directly, so it fails in the same test as bad digits. A plain number in quotes such
            // as "1.5" ends up there as well.
            const auto result = text.size() > 2 && text.compare(0, 2, "0x") == 0
                                    ? std::from_chars(text.data() + 2, end, bits, 16)
                                    : std::from_chars_result{text.data(), std::errc::invalid_argument};
            std::memcpy(&value, &bits, sizeof value);
            // The digits must run to the end of the text and must not spell a finite number:
            // 0x3ff0000000000000 is 1.0 and is refused, since an ordinary double has its plain
            // JSON form.
            if (result.ec != std::errc() || result.ptr != end || std::isfinite(value))
                return Fail("'" + text + "' as a tagged double; expected \"inf\", \"-inf\", \"nan\" or the 0x bits of a NaN");
        }
        *frame.node = value;
        frame.done = true;
        return true;
    }

    bool Scalar(Property&& value, const char* what)
    {
        // The slot is used up by one value and has to be set again by the next key. Everything
        // after this branch only picks the message that fits the place of the stray value.
        if (m_slot) {
            PropertyAccess::TakeValue(*m_slot, std::move(value));
            m_slot = nullptr;
            return true;
        }
        if (!m_frames.empty() && (m_frames.back().kind == Frame::RatioTag || m_frames.back().kind == Frame::RatioArray))
            return Fail(std::string("a ratio needs [numerator, denominator], found ") + what);
        if (!m_frames.empty() && m_frames.back().kind == Frame::DoubleTag)
            return Fail(std::string("a tagged double needs a string, found ") + what);
        if (m_frames.empty())
            return Fail(std::string("the text must be a JSON object holding the root property, found ") + what);
        return Fail(std::string("unexpected ") + what);
    }

    bool Fail(const std::string& what)
    {
        if (m_error.empty()) {
            std::vector<const std::string*> names;
            for (const Frame& frame : m_frames) {
                // The Root frame has no node to take a name from, so it is passed over.
                if (frame.kind == Frame::Node || frame.kind == Frame::Pending)
                    names.push_back(&frame.node->Name());
            }
            // A slot still waiting names the property whose value went wrong. If "a" under "root"
            // is given an array, the path therefore ends in "a" and not at its parent.
            if (m_slot)
                names.push_back(&m_slot->Name());
            m_error = what;
            if (!names.empty())
                m_error += " at '" + PathOf(names) + "'";
        }
        return false;
    }

    const bool m_strict;
    Property m_root;
    Property* m_slot = nullptr; // receives the next value
    std::vector<Frame> m_frames;
    size_t m_depth = 0; // open objects of properties: the depth of the node that gets children
    bool m_started = false;
    bool m_complete = false;
    std::string m_error;
};

} // namespace

// Throws PropertyException when there is no output, when a text is not valid UTF-8 or when the
// tree is too deep. In the latter two cases the output receives nothing of the tree.
void PropertySerializer::Serialize(const Property& property, const boost::intrusive_ptr<IDataOutput>& output,
                                   bool pretty)
{
    if (!output)
        BOOST_THROW_EXCEPTION(PropertyException() << TagDescription("cannot serialize property tree: no output"));
    // A string output is appended to in place, which saves building the text a second time. Text
    // that was there before is kept.
    if (auto* string = dynamic_cast<DataOutputStringImpl*>(output.get())) {
        std::string& target = *string->Target();
        const size_t kept = target.size();
        try {
            Writer(target, pretty).WriteRoot(property);
        } catch (...) {
            target.resize(kept); // nothing of a failed tree stays behind
            throw;
        }
        return;
    }
    // Other outputs cannot be rolled back, so the whole text is built first and handed over in one
    // write once it is known to be complete.
    std::string text;
    Writer(text, pretty).WriteRoot(property);
    output->Write(text.data(), text.size());
}

// Builds the tree in the reader and swaps it in at the end, so target keeps its old content
// whenever this throws.
void PropertySerializer::Deserialize(Property& target, const boost::intrusive_ptr<IDataInput>& input, bool strict)
{
    if (!input)
        BOOST_THROW_EXCEPTION(PropertyException() << TagDescription("cannot read property tree: no input"));
    // Declared outside the branch because text may point into it and is used until parsing ends.
    std::string owned;
    std::string_view text;
    if (auto* string = dynamic_cast<DataInputStringImpl*>(input.get())) {
        text = string->TakeView();
    } else {
        owned = input->ReadAll();
        text = owned;
    }
    // The JSON library takes a NUL byte for the end of the input and would ignore
    // whatever follows it; no valid text holds one (in strings it is escaped).
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const size_t lineStart = text.rfind('\n', nul);
        const size_t line = 1 + size_t(std::count(text.begin(), text.begin() + nul, '\n'));
        const size_t column = lineStart == std::string_view::npos ? nul + 1 : nul - lineStart;
        BOOST_THROW_EXCEPTION(PropertyException()
                              << TagDescription("cannot read property tree from " + input->Origin() + ": a NUL byte at line " +
                                                std::to_string(line) + ", column " + std::to_string(column)));
    }
    Reader reader(strict);
    const bool parsed = Json::sax_parse(text.begin(), text.end(), &reader, nlohmann::detail::input_format_t::json,
                                        true /* the whole input is one value */, false /* no comments */);
    if (!parsed || !reader.Complete()) {
        // The reader's own message comes first because it names the property; the fallback covers
        // a stop for which no message was recorded.
        const std::string why = reader.Error().empty() ? std::string("incomplete text") : reader.Error();
        BOOST_THROW_EXCEPTION(PropertyException()
                              << TagDescription("cannot read property tree from " + input->Origin() + ": " + why));
    }
    // Only a complete tree reaches the target.
    target.Swap(reader.Root());
}

} // namespace Core
} // namespace Orvex
