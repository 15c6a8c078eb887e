/*
 * Checks that data helpers, made from a kind and an identifier, give out the defaults, constraints
 * and rules of the active catalog. Helpers add to the caller's map or list instead of replacing
 * it, and keep working after the active catalog is exchanged. The active catalog is shared by the
 * whole process, so a test that sets one must set it back to null. The last test covers the fake
 * consumer, which turns applied constraints into an array of offered values.
 */
#include "RecordingConsumer.h"

#include "DataHelper.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "catalog/Catalog.h"
#include "conf/Constraints.h"

#include <gtest/gtest.h>

using namespace Orvex;
using Conf::IPreset;

namespace {

const std::string SEP = Core::Property::SEPARATOR;

// Builds the constraint key for the codec choice of a stream type, with the index marker in place
// of a stream number.
std::string CodecChoicePath(const std::string& type, const std::string& codecKey)
{
    return IPreset::KEY_STREAMS + IPreset::INDEX + type + SEP + codecKey + SEP + Conf::IFormatCodec::TAG_CODEC_ID;
}

// Keeps the values and drops their labels. The order is preserved, so the expectations below also
// fix the order in which choices are offered.
std::vector<std::string> OfferedTexts(const Conf::ConstraintPtr& constraint)
{
    std::vector<std::string> texts;
    for (const auto& value : Record(constraint).values)
        texts.push_back(value.second.GetString());
    return texts;
}

// Uses a container without video and one with settings of its own, so both a missing and a present
// constraint are covered.
TEST(DataHelper, FormatHelpersGiveTheCodecChoicesOfTheirStreams)
{
    const auto mp3 = Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, Conf::IFormatFile::FORMAT_MP3);
    ASSERT_TRUE(mp3);
    Conf::ConstraintMap constraints;
    mp3->GetConstraints(constraints);
    EXPECT_FALSE(constraints.count(CodecChoicePath(IPreset::STREAM_TYPE_VIDEO, IPreset::KEY_FILTER_VIDEO_CODEC)))
        << "an audio-only container";
    // Asserted before the lookup because operator[] on the map would insert an empty constraint
    // for a missing key.
    ASSERT_TRUE(constraints.count(CodecChoicePath(IPreset::STREAM_TYPE_AUDIO, IPreset::KEY_FILTER_AUDIO_CODEC)));
    EXPECT_EQ(OfferedTexts(constraints[CodecChoicePath(IPreset::STREAM_TYPE_AUDIO, IPreset::KEY_FILTER_AUDIO_CODEC)]),
              std::vector<std::string>{Conf::IFormatCodecAudio::CODEC_ID_MP3});
    EXPECT_EQ(mp3->GetDefaultData()[Conf::IFormatFile::TAG_CONTAINER].GetString(), Conf::IFormatFile::FORMAT_MP3);

    const auto dvd = Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, Conf::IFormatFile::FORMAT_DVD);
    ASSERT_TRUE(dvd);
    // GetConstraints adds to the map, so without clearing it the entries of mp3 could satisfy the
    // checks for dvd.
    constraints.clear();
    dvd->GetConstraints(constraints);
    EXPECT_EQ(OfferedTexts(constraints.at(Conf::IFormatFile::TAG_DVD_STANDARD)),
              (std::vector<std::string>{Conf::IFormatFile::DVD_STANDARD_PAL, Conf::IFormatFile::DVD_STANDARD_NTSC}));
    EXPECT_TRUE(constraints.count(Conf::IFormatFile::TAG_DISK_SIZE));
    // This key names stream "0" itself instead of using the index marker: it limits a setting of
    // one particular stream, not a codec choice.
    EXPECT_TRUE(constraints.count(IPreset::KEY_STREAMS + SEP + "0" + SEP + IPreset::KEY_FILTER_VIDEO_CODEC + SEP
                                  + Conf::IFormatCodec::TAG_BITRATE));
}

// Covers a video codec, an audio codec and the automatic choice, which has a helper of its own
// like a real codec.
TEST(DataHelper, CodecDefaultsCarryTheirCodecId)
{
    for (const auto& codec : {std::make_pair(IPreset::KEY_FILTER_VIDEO_CODEC, Conf::IFormatCodecVideo::CODEC_ID_H264),
                              std::make_pair(IPreset::KEY_FILTER_AUDIO_CODEC, Conf::IFormatCodecAudio::CODEC_ID_AAC),
                              std::make_pair(IPreset::KEY_FILTER_AUDIO_CODEC, Conf::IFormatCodec::CODEC_ID_AUTO)}) {
        const auto helper = Conf::CreateDataHelperAuto(codec.first, codec.second);
        ASSERT_TRUE(helper) << codec.second;
        EXPECT_EQ(helper->GetDefaultData()[Conf::IFormatCodec::TAG_CODEC_ID].GetString(), codec.second);
    }
}

// Each miss gives a null helper, whether the kind is unknown, the identifier is unknown, or both
// exist but do not belong together.
TEST(DataHelper, UnknownPairsHaveNoHelper)
{
    EXPECT_FALSE(Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, "flv"));
    EXPECT_FALSE(Conf::CreateDataHelperAuto(IPreset::KEY_FILTER_VIDEO_CODEC, "no-such-codec"));
    // Codec ids of one stream kind are not found under the other.
    EXPECT_FALSE(Conf::CreateDataHelperAuto(IPreset::KEY_FILTER_AUDIO_CODEC, Conf::IFormatCodecVideo::CODEC_ID_H264));
    EXPECT_FALSE(Conf::CreateDataHelperAuto("noSuchFilter", ""));
}

// Unlike codecs, a filter accepts an identifier it has no special data for and answers with its
// general data.
TEST(DataHelper, FiltersServeAnyCodecFromTheirGeneralData)
{
    const auto general = Conf::CreateDataHelperAuto(Proc::IFilterResample::CLASS_ID, "");
    const auto forCodec =
        Conf::CreateDataHelperAuto(Proc::IFilterResample::CLASS_ID, Conf::IFormatCodecAudio::CODEC_ID_MP3);
    ASSERT_TRUE(general);
    ASSERT_TRUE(forCodec);
    EXPECT_EQ(forCodec->GetDefaultData(), general->GetDefaultData());
    const std::string sampleRate = Proc::IResample::CLASS_ID + SEP + Conf::IFormatCodecAudio::TAG_SAMPLE_RATE;
    EXPECT_EQ(general->GetDefaultData().ChildByPath(sampleRate).GetInt64(), -1);
}

TEST(DataHelper, RulesAndConstraintsAreAddedToWhatTheCallerHas)
{
    const auto h264 = Conf::CreateDataHelperAuto(IPreset::KEY_FILTER_VIDEO_CODEC, Conf::IFormatCodecVideo::CODEC_ID_H264);
    ASSERT_TRUE(h264);
    std::vector<Conf::PresetRuleEntry> rules;
    h264->GetRules(rules);
    const size_t own = rules.size();
    // Asserted because with no rules the doubled count would be 0 as well and would prove nothing.
    ASSERT_GT(own, 0u);
    h264->GetRules(rules);
    // The second call appends the same rules again: 3 rules of its own would make 6 entries, with
    // no merging of duplicates.
    EXPECT_EQ(rules.size(), 2 * own);

    Conf::ConstraintMap constraints;
    // A foreign entry put in beforehand shows whether GetConstraints clears or replaces the map.
    constraints["kept"] = Conf::AnyValueConstraint::Create();
    h264->GetConstraints(constraints);
    EXPECT_TRUE(constraints.count("kept"));
    EXPECT_TRUE(constraints.count(Conf::IFormatCodec::TAG_BITRATE_MODE));
    const std::string tune = Conf::IFormatCodec::TAG_CODEC_OPTIONS_ENCODE + SEP + Conf::IFormatCodecVideo::TAG_X264_TUNE;
    EXPECT_TRUE(constraints.count(tune));
}

TEST(DataHelper, AHelperOutlivesTheCatalogItCameFrom)
{
    const auto helper = Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, Conf::IFormatFile::FORMAT_AVI);
    ASSERT_TRUE(helper);
    // An empty catalog makes new lookups fail, which shows that the answer of the older helper
    // does not come from the active catalog.
    Platform::SetActiveCatalog(Platform::Catalog::FromTrees({}));
    EXPECT_FALSE(Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, Conf::IFormatFile::FORMAT_AVI));
    EXPECT_EQ(helper->GetDefaultData()[Conf::IFormatFile::TAG_CONTAINER].GetString(), Conf::IFormatFile::FORMAT_AVI);
    // Null brings back the default catalog. Without this, later tests in the same process would
    // find no helpers.
    Platform::SetActiveCatalog(nullptr);
    EXPECT_TRUE(Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, Conf::IFormatFile::FORMAT_AVI));
}

// One consumer receives three constraints in turn. Values pile up over the calls, and the range in
// the middle adds none, so the result has 3 entries: text, integer and ratio, each with its type
// kept.
TEST(FakeConstraintConsumer, RecordsTheOfferedValuesInOrder)
{
    auto fake = Conf::FakeConstraintConsumer::Create();
    EXPECT_TRUE(fake->GetValue().IsEmpty());

    auto list = Conf::ValueListConstraint::Create();
    list->AddValue("first", Core::Property("", std::string("h264")));
    list->AddValue("second", Core::Property("", int64_t(7)));
    list->Apply(fake);
    Conf::IntRangeConstraint::Create(1, 10, 1)->Apply(fake); // ranges offer no values
    auto more = Conf::ValueListConstraint::Create();
    more->AddValue("third", Core::Property("", Core::Property::RatioValue(25, 1)));
    more->Apply(fake);

    const Core::Property offered = fake->GetValue();
    // Type and count are asserted first because the lines after them index into the array.
    ASSERT_EQ(offered.Type(), PropertyTypes::Array);
    ASSERT_EQ(offered.Count(), 3u);
    EXPECT_EQ(offered[size_t(0)].GetString(), "h264");
    EXPECT_EQ(offered[size_t(1)].GetInt64(), 7);
    EXPECT_EQ(offered[size_t(2)].GetRatio(), Core::Property::RatioValue(25, 1));
}

} // namespace
