#pragma once
// The library writes to the host's glog only once the host has set glog up
// (google::InitGoogleLogging). Before that, glog writes every line to standard
// error behind its "Logging before InitGoogleLogging()" warning: a host that
// did not ask for the library's lines would get them and the warning. So,
// until glog is set up, information and verbose lines are left out, and
// warnings and errors go to standard error alone, in glog's line format.
//
// Every source of the library gets this header before its own includes
// (cmake/PresetUILibrary.cmake), so each LOG, LOG_IF and VLOG goes through it;
// a later #include <glog/logging.h> adds nothing.
#include <glog/logging.h>

namespace Orvex {
namespace Gui {
namespace LibraryLog {

/// Whether a line of the severity is written at all.
bool Writes(google::LogSeverity severity);
/// Whether glog is set up, so lines go to the host's glog.
bool GlogReady();
/// Writes warnings and errors to standard error while glog is not set up.
google::LogSink* StandardErrorSink();

} // namespace LibraryLog
} // namespace Gui
} // namespace Orvex

// The stream of one line: the host's glog, or standard error alone.
#define PRESETUI_LOG_STREAM(severity)                                                                          \
    (::Orvex::Gui::LibraryLog::GlogReady()                                                                     \
         ? COMPACT_GOOGLE_LOG_##severity.stream()                                                              \
         : LOG_TO_SINK_BUT_NOT_TO_LOGFILE(::Orvex::Gui::LibraryLog::StandardErrorSink(), severity))

// As glog's own, so that a line left out costs no formatting; VLOG is LOG_IF(INFO, ...).
#undef LOG
#define LOG(severity)                                                                                          \
    !::Orvex::Gui::LibraryLog::Writes(google::GLOG_##severity)                                                \
        ? (void)0                                                                                              \
        : google::LogMessageVoidify() & PRESETUI_LOG_STREAM(severity)
#undef LOG_IF
#define LOG_IF(severity, condition)                                                                            \
    static_cast<void>(0), !(condition) || !::Orvex::Gui::LibraryLog::Writes(google::GLOG_##severity)          \
                              ? (void)0                                                                        \
                              : google::LogMessageVoidify() & PRESETUI_LOG_STREAM(severity)
