#pragma once
// The commands of preset-host, apart from main() so that they stay small and testable.
#include <iosfwd>
#include <string>
#include <vector>

namespace PresetHost {

/// Exit codes: 0 success, 1 the command failed (bad file), 2 bad usage.
enum ExitCode { Success = 0, Failure = 1, Usage = 2 };

std::string HelpText();

/// Reads the property tree file and writes it back serialized to out; on a
/// missing, unreadable or malformed file a one-line reason goes to err.
int PrintTree(const std::string& file, std::ostream& out, std::ostream& err);

/// Runs the command line (without the program name).
int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

} // namespace PresetHost
