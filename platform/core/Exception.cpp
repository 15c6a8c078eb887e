/*
 * Produces readable text for errors: a call stack with demangled names, and a what() that prefers
 * the attached description and falls back to the type's name. Both treat readability as optional
 * and return the raw or a fixed text when a name cannot be resolved. The message is stored in the
 * exception itself, so its pointer lives as long as that object.
 */
#include "Exception.h"

#include <boost/core/demangle.hpp>
#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Orvex {

namespace {
// backtrace_symbols gives "module(mangled+offset) [address]"; the mangled part
// is made readable where possible.
std::string DemangleFrame(const char* frame)
{
    std::string text(frame);
    const size_t open = text.find('(');
    // For "app(_ZN3Foo3barEv+0x1c)" the text between the two marks becomes Foo::bar(). A frame
    // such as "app(+0x1c)" has no name there and is returned unchanged.
    const size_t plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    // The demangler allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    if (status != 0 || !demangled)
        return text;
    return text.substr(0, open + 1) + demangled.get() + text.substr(plus);
}
// The thrown object is Boost's wrapper around our class; its name is the inner one.
std::string TypeName(const std::type_info& type)
{
    std::string name = boost::core::demangle(type.name());
    const std::string wrapper = "boost::wrapexcept<";
    // Turns boost::wrapexcept<Orvex::Core::IOException> into Orvex::Core::IOException; other names
    // pass unchanged.
    if (name.rfind(wrapper, 0) == 0 && name.back() == '>')
        name = name.substr(wrapper.size(), name.size() - wrapper.size() - 1);
    return name;
}
} // namespace

std::string GetCallStack()
{
    void* frames[64];
    const int count = backtrace(frames, 64);
    // The array and its strings are one allocation, so a single free releases them all. When it is
    // null, each frame is written as "?".
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, count), std::free);
    std::string stack;
    // Frame 0 is this function.
    for (int i = 1; i < count; ++i) {
        stack += symbols ? DemangleFrame(symbols.get()[i]) : std::string("?");
        stack += '\n';
    }
    return stack;
}

Exception::Exception() = default;
Exception::~Exception() = default;

const char* Exception::what() const noexcept
{
    try {
        // The text is kept in a member because the returned pointer must stay valid after the
        // call; the next call on the same object overwrites it.
        if (const std::string* description = boost::get_error_info<TagDescription>(*this))
            m_what = *description;
        else
            m_what = TypeName(typeid(*this));
        return m_what.c_str();
    } catch (...) {
        // Building the text can run out of memory, and an exception leaving a noexcept function
        // ends the program; a literal needs no allocation.
        return "Orvex::Exception";
    }
}

namespace Core {
PropertyException::~PropertyException() = default;
ChildNameIsNotFound::~ChildNameIsNotFound() = default;
IOException::~IOException() = default;
} // namespace Core

namespace Conf {
ConfException::~ConfException() = default;
HelperException::~HelperException() = default;
} // namespace Conf

} // namespace Orvex
