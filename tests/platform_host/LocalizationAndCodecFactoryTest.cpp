/*
 * Checks two services that answer from the active catalog: translation of text keys within a
 * domain, and the lists of encoders for a codec. Both are reached through process-wide state, the
 * active catalog and the CoreManager instance. Tests that change either one put it back before
 * they end, as later tests expect the defaults.
 */
#include "CodecFactory.h"
#include "FormatConstants.h"
#include "Localization.h"
#include "catalog/Catalog.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Orvex;

namespace {

// Builds a catalog that holds a single text and nothing else, so a lookup of any other key shows
// what happens on a miss.
Platform::CatalogPtr CatalogWithTexts(const std::string& domain, const std::string& key, const std::string& text)
{
    std::vector<std::pair<std::string, Core::Property>> files(1);
    files[0].first = "texts.json";
    files[0].second.SetChild(Platform::CatalogKeys::TEXTS).SetChild(domain).SetChild(key, text);
    return Platform::Catalog::FromTrees(files);
}

TEST(Localization, TranslatesFromTheActiveCatalogAndFallsBackToTheKey)
{
    // Obtained before the catalog is exchanged and used again afterwards; the later checks depend
    // on that order.
    const Core::DomainLocalizationManager core = Core::GetLocalizationManagerForDomain("core");
    EXPECT_EQ(core.Domain(), "core");
    EXPECT_EQ(core.Translate("bitrateMode.cbr"), "Constant bitrate");
    EXPECT_EQ(core.Translate("h264"), "H.264");
    EXPECT_EQ(core.Translate("no.such.key"), "no.such.key");
    EXPECT_EQ(core.Translate(""), "");
    // A domain without texts and a manager without a domain both hand back the key itself, even
    // for a key that "core" can translate.
    EXPECT_EQ(Core::GetLocalizationManagerForDomain("other").Translate("bitrateMode.cbr"), "bitrateMode.cbr");
    EXPECT_EQ(Core::DomainLocalizationManager().Translate("bitrateMode.cbr"), "bitrateMode.cbr");

    // A manager obtained earlier follows the catalog the host activates later.
    Platform::SetActiveCatalog(CatalogWithTexts("core", "bitrateMode.cbr", "Débit constant"));
    EXPECT_EQ(core.Translate("bitrateMode.cbr"), "Débit constant");
    // The new catalog has no such key, and the earlier "H.264" does not shine through: catalogs
    // replace each other and are not merged.
    EXPECT_EQ(core.Translate("h264"), "h264");
    // Returns to the default catalog, which the next line confirms and the tests after this one
    // need.
    Platform::SetActiveCatalog(nullptr);
    EXPECT_EQ(core.Translate("bitrateMode.cbr"), "Constant bitrate");
}

// A query and its expected answer. For H.264, asking for available encoders gives libx264 alone
// even with hardware included, while asking for unavailable ones too adds h264_nvenc.
struct EncoderCase
{
    const char* name;
    std::string codecId;
    bool onlyAvailable;
    bool includeHardware;
    // Compared as a whole, so the order of the encoders counts too.
    std::vector<std::string> encoders;
    bool external;
};

// A failing row reads as its case.
void PrintTo(const EncoderCase& row, std::ostream* out)
{
    *out << row.name;
}

class CodecFactoryEncoders : public ::testing::TestWithParam<EncoderCase>
{
};

// Asks the factory and the external encoder check separately, because an empty encoder list does
// not tell whether an external encoder exists: FLAC has one and Theora does not.
TEST_P(CodecFactoryEncoders, AnswerFromTheCatalog)
{
    const EncoderCase& c = GetParam();
    const Proc::CodecFactoryPtr factory = Core::CoreManager::Instance().GetCodecFactory();
    ASSERT_TRUE(factory);
    EXPECT_EQ(factory->GetEncoders(c.codecId, c.onlyAvailable, c.includeHardware), c.encoders);
    EXPECT_EQ(Conf::IsExternalEncoder(c.codecId), c.external);
}

INSTANTIATE_TEST_SUITE_P(
    CodecFactory, CodecFactoryEncoders,
    ::testing::Values(
        EncoderCase{"AvailableOnly", Conf::IFormatCodecVideo::CODEC_ID_H264, true, true, {"libx264"}, false},
        EncoderCase{"UnavailableHardwareToo", Conf::IFormatCodecVideo::CODEC_ID_H264, false, true, {"libx264", "h264_nvenc"}, false},
        EncoderCase{"SoftwareOnly", Conf::IFormatCodecVideo::CODEC_ID_H264, false, false, {"libx264"}, false},
        EncoderCase{"AudioCodec", Conf::IFormatCodecAudio::CODEC_ID_MP3, true, true, {"libmp3lame"}, false},
        EncoderCase{"ExternalEncoderOnly", Conf::IFormatCodecAudio::CODEC_ID_FLAC, true, true, {}, true},
        EncoderCase{"NoEncoderAtAll", Conf::IFormatCodecVideo::CODEC_ID_THEORA, true, true, {}, false},
        EncoderCase{"AutomaticChoice", Conf::IFormatCodec::CODEC_ID_AUTO, true, true, {}, false},
        EncoderCase{"UnknownCodec", "no-such-codec", true, true, {}, false}),
    [](const ::testing::TestParamInfo<EncoderCase>& info) { return std::string(info.param.name); });

TEST(CoreManager, TheHostCanReplaceOrRemoveTheCodecFactory)
{
    Core::CoreManager& manager = Core::CoreManager::Instance();
    EXPECT_EQ(&manager, &Core::CoreManager::Instance());
    // Kept so that it can be put back below; the manager is shared by the whole process, and the
    // encoder tests need its factory.
    const Proc::CodecFactoryPtr original = manager.GetCodecFactory();
    ASSERT_TRUE(original);
    // Null is a valid setting and leaves the manager without a factory.
    manager.SetCodecFactory(nullptr);
    EXPECT_FALSE(manager.GetCodecFactory());
    manager.SetCodecFactory(original);
    EXPECT_EQ(manager.GetCodecFactory(), original);
}

} // namespace
