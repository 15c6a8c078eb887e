// A catalog carries its texts per language as domains named after the language
// ("core.fr"); the platform looks in the most specific one first and falls
// back to the domain's own text, then to the key.
#include "Localization.h"
#include "catalog/Catalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes a small catalog of three files into a temporary folder, makes it the active one, and
// looks up the same keys under a different language per row. The texts are spread so that each
// fallback step shows: the base has both keys, French only the greeting, Canadian French only the
// farewell. The active catalog and the language are set outside the fixture object, so TearDown
// puts both back for the next row.
struct LookupRow {
    const char* name;
    const char* language;
    const char* greeting; // the text of "greeting"
    const char* farewell; // the text of "farewell", which only the regional catalog has
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const LookupRow& row, std::ostream* os)
{
    *os << row.name;
}

// Returns void because ASSERT_TRUE needs that. The file is flushed and closed when the QFile goes
// out of scope, so its content is on disk before LoadCatalog reads the folder.
void Write(const QString& path, const char* json)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
}

class CatalogLanguage : public ::testing::TestWithParam<LookupRow>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Write(folder.filePath("texts.core.json"),
              R"({"catalog": {"texts": {"core": {"greeting": "Hello", "farewell": "Goodbye"}}}})");
        Write(folder.filePath("texts.core.fr.json"),
              R"({"catalog": {"texts": {"core.fr": {"greeting": "Bonjour"}}}})");
        // No greeting here: under fr_CA that key must come from core.fr, giving "Bonjour" beside
        // this file's "Bonsoir".
        Write(folder.filePath("texts.core.fr_CA.json"),
              R"({"catalog": {"texts": {"core.fr_CA": {"farewell": "Bonsoir"}}}})");
        Orvex::Platform::SetActiveCatalog(Orvex::Platform::LoadCatalog(folder.path().toStdString()));
    }
    void TearDown() override
    {
        // The empty string is the same value the first row uses to get the catalog's own texts.
        Orvex::Core::SetLocalizationLanguage(std::string());
        Orvex::Platform::SetActiveCatalog(nullptr);
    }
    QTemporaryDir folder;
};

TEST_P(CatalogLanguage, LooksInTheMostSpecificLanguageFirst)
{
    const LookupRow& row = GetParam();
    // Made before the language is set, so the lookups below fail if a manager fixes its language
    // on creation.
    const Orvex::Core::DomainLocalizationManager core = Orvex::Core::GetLocalizationManagerForDomain("core");
    Orvex::Core::SetLocalizationLanguage(row.language);
    EXPECT_EQ(core.Translate("greeting"), row.greeting) << "a manager made before the switch follows it";
    EXPECT_EQ(core.Translate("farewell"), row.farewell);
    // The key is in none of the files, so it comes back unchanged in every language.
    EXPECT_EQ(core.Translate("no.such.key"), "no.such.key");
}

// For example, fr_FR has no domain of its own: the greeting comes from core.fr, and the farewell,
// absent there too, from core. The hyphenated fr-CA must give the same texts as fr_CA.
INSTANTIATE_TEST_SUITE_P(
    Rows, CatalogLanguage,
    ::testing::Values(LookupRow{"no_language_is_the_catalog_text", "", "Hello", "Goodbye"},
                      LookupRow{"language", "fr", "Bonjour", "Goodbye"},
                      LookupRow{"region_falls_back_to_its_language", "fr_FR", "Bonjour", "Goodbye"},
                      LookupRow{"region_with_its_own_texts", "fr_CA", "Bonjour", "Bonsoir"},
                      LookupRow{"written_with_a_hyphen", "fr-CA", "Bonjour", "Bonsoir"},
                      LookupRow{"language_without_texts", "de", "Hello", "Goodbye"},
                      LookupRow{"C_is_the_catalog_text", "C", "Hello", "Goodbye"}),
    [](const ::testing::TestParamInfo<LookupRow>& info) { return std::string(info.param.name); });

} // namespace
