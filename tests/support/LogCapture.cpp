#include "LogCapture.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace {
// glog tells a sink the severity of a line but not its VLOG level (a verbose
// line is an INFO line). The level is read from the logging statement itself:
// the sink gets the source file and line of the LOG/VLOG site, and the project
// writes its verbose lines as VLOG(<number>) on that line.
int VerbosityOfSite(const char* file, int line)
{
    static std::mutex cacheMutex;
    static std::map<std::pair<std::string, int>, int> cache;
    std::lock_guard<std::mutex> lock(cacheMutex);
    const auto key = std::make_pair(std::string(file), line);
    const auto found = cache.find(key);
    if (found != cache.end())
        return found->second;
    int level = -1;
    // A compiler launcher that rewrites paths (ccache's base_dir) makes
    // __FILE__ relative to the build folder, where Ninja runs the compiler.
    std::string path(file);
    if (!path.empty() && path.front() != '/')
        path = std::string(PRESETUI_LOG_SITE_ROOT) + "/" + path;
    std::ifstream in(path);
    std::string text;
    for (int i = 0; i < line && std::getline(in, text); ++i) {
    }
    static const std::regex vlog(R"(\bVLOG(?:_IF)?\s*\(\s*(\d+))");
    std::smatch match;
    if (in && std::regex_search(text, match, vlog))
        level = std::stoi(match[1].str());
    cache.emplace(key, level);
    return level;
}
} // namespace

LogCapture::LogCapture(int verbosity) : m_previousVerbosity(FLAGS_v)
{
    FLAGS_v = verbosity;
    google::AddLogSink(this);
}

LogCapture::~LogCapture()
{
    // Unregistered first, so no line is sent to a capture whose members are being destroyed.
    google::RemoveLogSink(this);
    FLAGS_v = m_previousVerbosity;
}

void LogCapture::send(google::LogSeverity severity, const char* fullFilename, const char*, int line,
                      const google::LogMessageTime&, const char* message, size_t messageLen)
{
    // Looked up before m_mutex is taken, so reading a source file does not hold up the query
    // methods.
    const int verbosity = severity == google::GLOG_INFO ? VerbosityOfSite(fullFilename, line) : -1;
    std::lock_guard<std::mutex> lock(m_mutex);
    // The text is copied by its length, since the buffer belongs to glog and need not end in a
    // null character.
    m_lines.push_back(Line{severity, verbosity, std::string(message, messageLen)});
}

std::vector<LogCapture::Line> LogCapture::Lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

bool LogCapture::Contains(google::LogSeverity severity, const std::string& text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A negative verbosity is required, so a VLOG line, though also INFO, is not found by this
    // overload.
    for (const Line& line : m_lines)
        if (line.severity == severity && line.verbosity < 0 && line.text == text)
            return true;
    return false;
}

bool LogCapture::Contains(Verbose level, const std::string& text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const Line& line : m_lines)
        if (line.severity == google::GLOG_INFO && line.verbosity == level.level && line.text == text)
            return true;
    return false;
}

int LogCapture::CountContaining(const std::string& fragment) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int count = 0;
    // Counts lines, not occurrences: a fragment that appears twice in one line adds 1.
    for (const Line& line : m_lines)
        if (line.text.find(fragment) != std::string::npos)
            ++count;
    return count;
}

void LogCapture::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lines.clear();
}

std::string LogCapture::Dump() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::ostringstream out;
    for (const Line& line : m_lines) {
        // Gives "[WARNING] text" for a plain line and "[INFO v52] text" for a verbose one.
        out << "[" << google::GetLogSeverityName(line.severity);
        if (line.verbosity >= 0)
            out << " v" << line.verbosity;
        out << "] " << line.text << "\n";
    }
    return out.str();
}
