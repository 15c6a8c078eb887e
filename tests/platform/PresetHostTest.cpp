// Runs the preset-host binary as a user would.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

struct Result {
    int exitCode;
    std::string out;
    std::string err;
};

Result RunHost(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(PRESETUI_BINARY_DIR "/host/preset-host"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return {-1, "", process.errorString().toStdString()};
    return {process.exitCode(), process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

} // namespace

TEST(PresetHost, PrintsAGoodFileBackSerialized)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("preset.json");
    std::ofstream(file.toStdString()) << R"({"preset":{"bitrate":128000,"fps":{"$ratio":[25,1]},"name":"Größe"}})";
    const Result result = RunHost({"--print", file});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "{\n  \"preset\": {\n    \"bitrate\": 128000,\n    \"fps\": {\"$ratio\": [25, 1]},\n"
                          "    \"name\": \"Größe\"\n  }\n}\n");
}

TEST(PresetHost, FailsClearlyOnBadInput)
{
    QTemporaryDir dir;
    const QString malformed = dir.filePath("malformed.json");
    std::ofstream(malformed.toStdString()) << R"({"preset": {"bitrate": 99999999999999999999}})";
    const QString missing = dir.filePath("missing.json");
    struct Row {
        const char* name;
        QStringList arguments;
        int exitCode;
        std::string message;
    };
    const Row rows[] = {
        {"malformed file", {"--print", malformed}, 1,
         "preset-host: cannot read property tree from file '" + malformed.toStdString() +
             "': integer 99999999999999999999 does not fit a 64-bit signed integer at 'preset/bitrate'\n"},
        {"missing file", {"--print", missing}, 1,
         "preset-host: cannot read file '" + missing.toStdString() + "': No such file or directory\n"},
        {"no file", {"--print"}, 2, "preset-host: --print needs exactly one FILE\n"},
        {"unknown option", {"--frobnicate"}, 2, "preset-host: unknown option '--frobnicate'\n"},
    };
    for (const Row& row : rows) {
        const Result result = RunHost(row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.name;
        EXPECT_EQ(result.err.substr(0, row.message.size()), row.message) << row.name;
        EXPECT_EQ(result.out, "") << row.name;
    }
}

TEST(PresetHost, HelpGoesToStandardOutput)
{
    const Result result = RunHost({"--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("Usage: preset-host", 0), 0u) << result.out;
}
