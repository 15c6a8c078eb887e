// Runs the preset-host binary as a user would.
#include "PropertySerializer.h"
#include "catalog/Catalog.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sstream>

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

TEST(PresetHost, ListsTheBuiltInPresetsInCatalogOrder)
{
    const Result result = RunHost({"--list"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::ostringstream expected;
    for (const auto& preset : Orvex::Platform::ActiveCatalog()->Presets())
        expected << preset->GetId() << '\t' << preset->GetName() << '\n';
    EXPECT_FALSE(expected.str().empty());
    EXPECT_EQ(result.out, expected.str());
}

TEST(PresetHost, ShowRendersThePresetAndPrintsItsEditedTree)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath("dvd.png");
    const Result result = RunHost({"--show", "dvd-pal", "--screenshot", picture});
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const QImage image(picture);
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 200);

    // What comes back is the preset read out of its widgets: the same container
    // and codecs, and the widgets' values (PAL frame size) in the streams.
    Orvex::Core::Property tree;
    Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputString::Create(&result.out), true);
    const Orvex::Core::Property& preset = tree;
    const std::string& sep = Orvex::Core::Property::SEPARATOR;
    EXPECT_EQ(preset["container"].GetString(), "dvd");
    EXPECT_EQ(preset.ChildByPath("streams" + sep + "0" + sep + "videoCodec" + sep + "codecId").GetString(),
              "mpeg2video");
    EXPECT_EQ(preset.ChildByPath("streams" + sep + "0" + sep + "resizeFilter" + sep + "resize" + sep + "height")
                  .GetInt64(),
              576);
    EXPECT_EQ(preset.ChildByPath("streams" + sep + "1" + sep + "audioCodec" + sep + "codecId").GetString(), "ac3");
}

TEST(PresetHost, ShowRefusesUnknownPresetsAndOptions)
{
    struct Row {
        const char* name;
        QStringList arguments;
        int exitCode;
        std::string message;
    };
    const Row rows[] = {
        {"unknown preset", {"--show", "no-such-preset", "--screenshot", "x.png"}, 1,
         "preset-host: no built-in preset 'no-such-preset' (see --list)\n"},
        {"unknown option after show", {"--show", "dvd-pal", "--bogus", "x"}, 2,
         "preset-host: unexpected '--bogus' after --show\n"},
        {"screenshot without file", {"--show", "dvd-pal", "--screenshot"}, 2,
         "preset-host: unexpected '--screenshot' after --show\n"},
        {"list with an argument", {"--list", "x"}, 2, "preset-host: --list takes no argument\n"},
    };
    for (const Row& row : rows) {
        const Result result = RunHost(row.arguments);
        EXPECT_EQ(result.exitCode, row.exitCode) << row.name;
        // Qt may write its own warnings before ours.
        EXPECT_NE(result.err.find(row.message), std::string::npos) << row.name << ": " << result.err;
        EXPECT_EQ(result.out, "") << row.name;
    }
}
