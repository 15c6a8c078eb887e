// Deserialize must either throw PropertyException or give a tree that writes
// and reads back to an equal tree with equal names, and whose text is stable
// from then on (which also pins doubles to the bit).
#include "Exception.h"
#include "PropertySerializer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using Orvex::Core::DataInputString;
using Orvex::Core::DataOutputString;
using Orvex::Core::Property;
using Orvex::Core::PropertyException;
using Orvex::Core::PropertySerializer;

namespace {

[[noreturn]] void Fault(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "round trip fault: %s\n%s\n", what, detail.c_str());
    std::abort();
}

bool SameNames(const Property& a, const Property& b)
{
    if (a.Name() != b.Name() || a.Count() != b.Count())
        return false;
    for (size_t i = 0; i < a.Count(); ++i) {
        if (!SameNames(a[i], b[i]))
            return false;
    }
    return true;
}

std::string Write(const Property& tree, bool pretty)
{
    std::string text;
    PropertySerializer::Serialize(tree, DataOutputString::Create(&text), pretty);
    return text;
}

Property Read(const std::string& text, bool strict)
{
    Property tree;
    PropertySerializer::Deserialize(tree, DataInputString::Create(&text), strict);
    return tree;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // A leading space (valid JSON) selects the lenient mode, so both are explored.
    const bool strict = size == 0 || data[0] != ' ';
    Property first;
    try {
        first = Read(input, strict);
    } catch (const PropertyException&) {
        return 0;
    }
    for (bool pretty : {true, false}) {
        std::string text;
        Property second;
        try {
            text = Write(first, pretty);
            second = Read(text, strict);
        } catch (const PropertyException& e) {
            Fault("a tree that was read could not be written and read back", e.what());
        }
        if (second != first)
            Fault("the tree read back differs", text);
        if (!SameNames(first, second))
            Fault("the names read back differ", text);
        if (Write(second, pretty) != text)
            Fault("the text of the tree read back differs", text);
    }
    return 0;
}
