#pragma once
/// \brief Lossless text form of a property tree, and the data streams it uses.
/// \code
/// std::string text;
/// Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
/// Orvex::Core::Property back;
/// Orvex::Core::PropertySerializer::Deserialize(back, Orvex::Core::DataInputString::Create(&text), true);
/// \endcode
/// The text is JSON; docs/catalog.md describes it. Deserialize throws
/// PropertyException (with what and where) on any malformed input and leaves
/// the target untouched; DataInputFile throws IOException naming the file.
#include "Property.h"
#include "RefCount.h"
#include "orvex_platform_export.h"

#include <string>

namespace Orvex {

/// A file-system path (UTF-8).
class ORVEX_PLATFORM_EXPORT ioPath
{
public:
    ioPath() = default;
    explicit ioPath(std::string path) : m_path(std::move(path)) {}
    const std::string& str() const { return m_path; }

private:
    std::string m_path;
};

namespace Core {

ORVEX_PLATFORM_EXPORT bool FileExists(const ioPath& path);

class ORVEX_PLATFORM_EXPORT IDataOutput : public virtual IRefCountable
{
public:
    virtual void Write(const char* data, size_t size) = 0;
};

class ORVEX_PLATFORM_EXPORT IDataInput : public virtual IRefCountable
{
public:
    /// The whole remaining content.
    virtual std::string ReadAll() = 0;
    /// What the input reads from, for error messages.
    virtual std::string Origin() const = 0;
};

class ORVEX_PLATFORM_EXPORT DataOutputString
{
public:
    /// Appends to *target, which must outlive the stream.
    static boost::intrusive_ptr<IDataOutput> Create(std::string* target);
};

class ORVEX_PLATFORM_EXPORT DataInputString
{
public:
    /// Reads *source, which must outlive the stream.
    static boost::intrusive_ptr<IDataInput> Create(const std::string* source);
};

class ORVEX_PLATFORM_EXPORT DataInputFile
{
public:
    /// Throws IOException naming the file when it cannot be opened.
    static boost::intrusive_ptr<IDataInput> Create(const ioPath& path);
};

class ORVEX_PLATFORM_EXPORT PropertySerializer
{
public:
    /// pretty == true (what the library always passes) writes indented text
    /// meant for people to read and diff; false writes one compact line. Both
    /// read back identically.
    static void Serialize(const Property& property, const boost::intrusive_ptr<IDataOutput>& output, bool pretty);
    /// Replaces target (expected empty and unnamed) with the tree read from the
    /// input, root name included. strict == true (what the library always
    /// passes) rejects two children of one name, which a look-up by name could
    /// never tell apart; false keeps both in order (look-ups find the first).
    static void Deserialize(Property& target, const boost::intrusive_ptr<IDataInput>& input, bool strict);
};

} // namespace Core
} // namespace Orvex
