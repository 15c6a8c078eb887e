// The README against what it describes: each command it names is one of
// ./dev's and is run by CI, and the example host's option table is the host's
// own --help.
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string ReadSource(const std::string& relative)
{
    std::ifstream in(std::string(PRESETUI_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// First capture of every match of the pattern, line by line.
std::set<std::string> Matches(const std::vector<std::string>& lines, const std::regex& pattern)
{
    std::set<std::string> found;
    for (const std::string& line : lines)
        for (auto it = std::sregex_iterator(line.begin(), line.end(), pattern); it != std::sregex_iterator(); ++it)
            found.insert((*it)[1]);
    return found;
}

std::string Join(const std::set<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// The ./dev commands the README names: in its code blocks and at the start of a table row.
std::set<std::string> ReadmeDevCommands()
{
    const std::vector<std::string> lines = Lines(ReadSource("README.md"));
    std::set<std::string> commands = Matches(lines, std::regex(R"(^\| `\./dev ([a-z]+))"));
    bool inCode = false;
    for (const std::string& line : lines) {
        if (line.rfind("```", 0) == 0) {
            inCode = !inCode;
            continue;
        }
        std::smatch match;
        if (inCode && std::regex_search(line, match, std::regex(R"(^\./dev ([a-z]+))")))
            commands.insert(match[1]);
    }
    return commands;
}

// The command lines of .ci/run (comments left out).
std::vector<std::string> CiLines()
{
    std::vector<std::string> lines;
    for (const std::string& line : Lines(ReadSource(".ci/run")))
        if (line.find_first_not_of(' ') != std::string::npos && line[line.find_first_not_of(' ')] != '#')
            lines.push_back(line.substr(0, line.find(" #")));
    return lines;
}

} // namespace

TEST(Readme, EveryCommandItNamesIsOneOfDevsAndIsRunByCi)
{
    const std::set<std::string> readme = ReadmeDevCommands();
    const std::vector<std::string> dev = Lines(ReadSource("dev"));
    // The branches of dev's case over its first argument.
    const std::set<std::string> handled = Matches(dev, std::regex(R"(^    ([a-z]+)\)\s*$)"));
    const std::set<std::string> ran = Matches(CiLines(), std::regex(R"((?:^|\s)\./dev ([a-z]+))"));
    ASSERT_FALSE(readme.empty());
    ASSERT_FALSE(handled.empty());

    EXPECT_EQ(readme, handled) << "the README names " << Join(readme) << "; ./dev handles " << Join(handled);
    std::string usage;
    for (const std::string& line : dev)
        if (line.find("usage: ./dev") != std::string::npos)
            usage = line;
    ASSERT_FALSE(usage.empty()) << "./dev has no usage line";
    for (const std::string& command : readme) {
        SCOPED_TRACE(command);
        EXPECT_NE(usage.find(" " + command), std::string::npos) << "not in ./dev's usage line: " << usage;
        EXPECT_EQ(ran.count(command), 1u) << ".ci/run runs " << Join(ran);
    }
    EXPECT_NE(ReadSource("README.md").find("| `.ci/run` |"), std::string::npos) << "the README does not name .ci/run";
}

// Every option of the README's table is in the host's --help, and every option
// of --help is in the table.
TEST(Readme, HostOptionTableIsTheHostsHelp)
{
    QProcess host;
    host.start(QStringLiteral(PRESETUI_BINARY_DIR "/host/preset-host"), {QStringLiteral("--help")});
    ASSERT_TRUE(host.waitForFinished(60000));
    const std::string help = host.readAllStandardOutput().toStdString();
    ASSERT_EQ(host.exitCode(), 0) << help;

    // The options in the first cell of each option row ("| `--screenshot PNG [--tab video\|audio]` |").
    std::vector<std::string> cells;
    for (const std::string& line : Lines(ReadSource("README.md")))
        if (line.rfind("| `--", 0) == 0)
            cells.push_back(line.substr(0, line.find("` |")));
    const std::set<std::string> table = Matches(cells, std::regex(R"((--[a-z]+))"));
    std::set<std::string> helped;
    for (const std::string& line : Lines(help)) {
        // The option lines of --help start with two spaces and the option.
        std::smatch match;
        if (std::regex_search(line, match, std::regex(R"(^  (--[a-z]+))")))
            helped.insert(match[1]);
    }
    ASSERT_FALSE(helped.empty()) << help;
    EXPECT_EQ(table, helped) << "README: " << Join(table) << "\n--help: " << Join(helped);
}
