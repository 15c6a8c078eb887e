/*
 * Provides the input and output streams over strings and files. A file is read whole when its
 * stream is created, so later reads only hand over memory. String streams work directly on the
 * caller's string, which they do not own and which must outlive them. Reading consumes the text: a
 * second read returns only what is left.
 */
#include "DataStreams_p.h"

#include "Exception.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace Orvex {
namespace Core {

namespace {

class DataInputFileImpl : public IDataInput
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)

public:
    DataInputFileImpl(std::string path, std::string content) : m_path(std::move(path)), m_content(std::move(content)) {}
    std::string ReadAll() override
    {
        // The swap hands the text over without a copy and leaves the member empty, so the next
        // call returns an empty string.
        std::string rest;
        rest.swap(m_content);
        return rest;
    }
    std::string Origin() const override { return "file '" + m_path + "'"; }

private:
    std::string m_path;
    std::string m_content;
};

[[noreturn]] void ThrowFileError(const std::string& path, const std::string& reason)
{
    BOOST_THROW_EXCEPTION(IOException() << TagDescription("cannot read file '" + path + "': " + reason));
}

} // namespace

DataInputStringImpl::DataInputStringImpl(const std::string* source) : m_source(source) {}

std::string DataInputStringImpl::ReadAll()
{
    // The position is clamped because substr throws when it lies past the end, which happens if
    // the source has shrunk since the last read.
    std::string rest = m_source->substr(std::min(m_position, m_source->size()));
    m_position = m_source->size();
    return rest;
}

// Advances the same position as ReadAll, so text taken by one is not returned by the other.
std::string_view DataInputStringImpl::TakeView()
{
    std::string_view rest(*m_source);
    rest.remove_prefix(std::min(m_position, m_source->size()));
    m_position = m_source->size();
    return rest;
}

std::string DataInputStringImpl::Origin() const
{
    return "string";
}

bool FileExists(const ioPath& path)
{
    std::error_code error;
    // The overload with an error code reports a failed query as false instead of throwing; a
    // directory gives false too.
    return std::filesystem::is_regular_file(std::filesystem::u8path(path.str()), error);
}

boost::intrusive_ptr<IDataOutput> DataOutputString::Create(std::string* target)
{
    return new DataOutputStringImpl(target);
}

boost::intrusive_ptr<IDataInput> DataInputString::Create(const std::string* source)
{
    return new DataInputStringImpl(source);
}

boost::intrusive_ptr<IDataInput> DataInputFile::Create(const ioPath& path)
{
    // Read at once: the file is closed again before anyone parses it, and every
    // failure surfaces here, naming the file.
    const std::filesystem::path file = std::filesystem::u8path(path.str());
    std::error_code error;
    // Checked first because on Linux a directory can be opened as a stream and only fails on
    // reading.
    if (std::filesystem::is_directory(file, error))
        ThrowFileError(path.str(), "it is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        ThrowFileError(path.str(), std::strerror(errno));
    std::ostringstream content;
    // An empty file sets the fail state on content, not on in, and so gives an empty string
    // without an error.
    content << in.rdbuf();
    if (in.bad())
        ThrowFileError(path.str(), "read error");
    return new DataInputFileImpl(path.str(), content.str());
}

} // namespace Core
} // namespace Orvex
