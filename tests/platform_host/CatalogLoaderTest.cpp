/*
 * Feeds small JSON catalogs to the loader and checks how it refuses them. The parameterized test
 * writes one broken file into a temporary folder, loads that folder and searches the error text
 * for the file's path and the expected fragment. Two further tests cover a folder that does not
 * exist and an entry repeated across files.
 */
#include "Exception.h"
#include "catalog/Catalog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ostream>

using namespace Orvex;

namespace {

struct BrokenCatalog
{
    const char* name;
    const char* json;
    const char* problem; // a fragment the error must hold, besides the file name
};

// A failing row reads as its case.
void PrintTo(const BrokenCatalog& row, std::ostream* out)
{
    *out << row.name;
}

class BrokenCatalogFile : public ::testing::TestWithParam<BrokenCatalog>
{
};

TEST_P(BrokenCatalogFile, IsRefusedWithAnErrorNamingFileAndEntry)
{
    // Each row gets a folder of its own, deleted at the end of the test, so one row's broken file
    // cannot spoil another's load.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.path() + "/broken.json";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().json);
    // Written data may still sit in QFile's buffer; closing flushes it, so the loader finds the
    // whole text on disk.
    file.close();

    try {
        Platform::LoadCatalog(dir.path().toStdString());
        // Records a failure and returns if loading succeeds, so the test cannot pass without an
        // exception.
        FAIL() << "loaded a broken catalog";
    } catch (const Orvex::Exception& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(path.toStdString()), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().problem), std::string::npos) << what;
    }
}

// Errors locate an entry by its keys below catalog, joined with slashes: constraint x of filter f,
// variant any, is reported as filters/f/any/constraints/x.
INSTANTIATE_TEST_SUITE_P(
    Catalog, BrokenCatalogFile,
    ::testing::Values(
        BrokenCatalog{"MalformedJson", R"({"catalog": {"formats": )", ""},
        BrokenCatalog{"UnknownSection", R"({"catalog": {"format": {}}})", "format: unknown section"},
        BrokenCatalog{"ItemWithoutDefaults", R"({"catalog": {"formats": {"avi": {"constraints": {}}}}})",
                      "formats/avi: missing 'defaults'"},
        BrokenCatalog{"CodecDefaultsWithoutItsId",
                      R"({"catalog": {"codecs": {"videoCodec": {"h264": {"defaults": {"bitrate": 1}}}}}})",
                      "codecs/videoCodec/h264: defaults must hold codecId = 'h264'"},
        BrokenCatalog{"NotACodecKey", R"({"catalog": {"codecs": {"subtitleCodec": {}}}})", "not a codec key"},
        BrokenCatalog{"UnknownConstraintType",
                      R"({"catalog": {"filters": {"f": {"any": {"defaults": {"x": 1},
                          "constraints": {"x": {"type": "list"}}}}}}})",
                      "filters/f/any/constraints/x: unknown constraint type 'list'"},
        BrokenCatalog{"EmptyRange",
                      R"({"catalog": {"filters": {"f": {"any": {"defaults": {"x": 1},
                          "constraints": {"x": {"type": "int", "min": 5, "max": 1}}}}}}})",
                      "an empty range"},
        BrokenCatalog{"RuleWithoutTarget",
                      R"({"catalog": {"formats": {"avi": {"defaults": {"container": "avi"},
                          "rules": {"r": {"constraint": {"type": "any"}}}}}}})",
                      "formats/avi/rules/r: missing 'target'"},
        BrokenCatalog{"ConditionWithoutSource",
                      R"({"catalog": {"formats": {"avi": {"defaults": {"container": "avi"},
                          "rules": {"r": {"target": "a/b", "condition": {"type": "any"}, "constraint": {"type": "any"}}}}}}})",
                      "a 'condition' without a 'source'"},
        BrokenCatalog{"PresetWithoutData", R"({"catalog": {"presets": {"p": {"name": "P"}}}})",
                      "presets/p: missing 'data'"},
        BrokenCatalog{"TextNotAString", R"({"catalog": {"texts": {"core": {"key": 5}}}})", "texts/core/key: must be a text"}),
    [](const ::testing::TestParamInfo<BrokenCatalog>& info) { return std::string(info.param.name); });

TEST(Catalog, AMissingFolderIsAnIoError)
{
    // Expects the specific IOException, where the broken files above are caught through the
    // general base exception.
    EXPECT_THROW(Platform::LoadCatalog("/nonexistent/catalog/folder"), Core::IOException);
}

TEST(Catalog, AnEntryDefinedInTwoFilesIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both files get the same content, so the clash is between files and not within one.
    for (const char* name : {"a.json", "b.json"}) {
        QFile file(dir.path() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"catalog": {"formats": {"avi": {"defaults": {"container": "avi"}}}}})");
    }
    try {
        Platform::LoadCatalog(dir.path().toStdString());
        FAIL() << "loaded a catalog with a repeated entry";
    } catch (const Conf::ConfException& e) {
        // The error names b.json, the second file by name, so the files have to be read in sorted
        // order, whatever order the file system lists them in.
        EXPECT_NE(std::string(e.what()).find("b.json: formats/avi: defined twice"), std::string::npos) << e.what();
    }
}

} // namespace
