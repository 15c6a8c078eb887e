#include "framework/LibraryLog_p.h"

#include <cstdio>
#include <string>

namespace Orvex {
namespace Gui {
namespace LibraryLog {

namespace {

class StandardError : public google::LogSink
{
public:
    void send(google::LogSeverity severity, const char* /*fullFilename*/, const char* baseFilename, int line,
              const google::LogMessageTime& time, const char* message, size_t length) override
    {
        // glog holds its lock here: no logging, only the write.
        const std::string text = ToString(severity, baseFilename, line, time, message, length) + "\n";
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
};

} // namespace

bool GlogReady()
{
    return google::IsGoogleLoggingInitialized();
}

bool Writes(google::LogSeverity severity)
{
    return severity >= google::GLOG_WARNING || GlogReady();
}

google::LogSink* StandardErrorSink()
{
    static StandardError sink;
    return &sink;
}

} // namespace LibraryLog
} // namespace Gui
} // namespace Orvex
