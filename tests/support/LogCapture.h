#pragma once
// Captures glog lines while alive, so a test can assert that an exact line was
// written at an exact severity or verbosity:
//
//   LogCapture log(52);                 // also turn on verbose logging up to 52
//   widget->SetData(tree);
//   EXPECT_TRUE(log.Contains(LogCapture::Verbose(52), "Setting data..."));
//   EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "No radio button is checked!"));
#include <glog/logging.h>

#include <mutex>
#include <string>
#include <vector>

class LogCapture : public google::LogSink
{
public:
    struct Line {
        google::LogSeverity severity;
        int verbosity; // the VLOG level, or -1 for LOG lines
        std::string text;
    };
    // Expectation of a verbose line at the given level.
    struct Verbose {
        explicit Verbose(int level) : level(level) {}
        int level;
    };

    // verbosity: FLAGS_v while the capture lives (restored afterwards).
    explicit LogCapture(int verbosity = 52);
    ~LogCapture() override;

    void send(google::LogSeverity severity, const char* fullFilename, const char* baseFilename, int line,
              const google::LogMessageTime& time, const char* message, size_t messageLen) override;

    std::vector<Line> Lines() const;
    // Exact text at that severity from a LOG line, or from a VLOG line at exactly that level.
    bool Contains(google::LogSeverity severity, const std::string& text) const;
    bool Contains(Verbose level, const std::string& text) const;
    // Lines whose text contains the fragment.
    int CountContaining(const std::string& fragment) const;
    void Clear();
    // All captured lines, for failure messages.
    std::string Dump() const;

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
    int m_previousVerbosity;
};
