/*
 * Checks that a preset owns its property tree, keeps an ordered set of tags and addresses its
 * streams by index. The tests share no state: each builds its own presets, mostly from a small
 * tree with a container and two streams, changes them through the setters and reads the result
 * back. Several also use an empty tree to pin down what happens when a part is absent.
 */
#include "Exception.h"
#include "FormatConstants.h"
#include "Preset.h"

#include <gtest/gtest.h>
#include <set>

using namespace Orvex;
using Conf::IPreset;

namespace {

// Stream children are named by their index, "0" for video and "1" for audio, and the tests below
// rely on that order.
Core::Property TwoStreams()
{
    Core::Property tree;
    tree.SetChild(Conf::IFormatFile::TAG_CONTAINER, Conf::IFormatFile::FORMAT_MP4);
    Core::Property& streams = tree.SetChild(IPreset::KEY_STREAMS);
    streams.SetChild("0").SetChild(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_VIDEO);
    streams.SetChild("1").SetChild(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_AUDIO);
    return tree;
}

TEST(Preset, CreateCopiesTheTreeAndGivesEveryCopyItsOwnId)
{
    Core::Property tree = TwoStreams();
    const Conf::PresetPtr a = Conf::Preset::Create(tree);
    const Conf::PresetPtr b = Conf::Preset::Create(a->CopyPresetData());
    // Changing the source after creation shows that the preset holds its own copy, so it must
    // still report MP4.
    tree.SetChild(Conf::IFormatFile::TAG_CONTAINER, Conf::IFormatFile::FORMAT_AVI);

    EXPECT_EQ(a->GetPresetData()[Conf::IFormatFile::TAG_CONTAINER].GetString(), Conf::IFormatFile::FORMAT_MP4);
    EXPECT_EQ(a->GetPresetData(), b->GetPresetData());
    EXPECT_NE(a->GetId(), b->GetId());
    EXPECT_TRUE(a->GetName().empty());
    std::list<std::string> tags;
    a->GetTags(tags);
    EXPECT_TRUE(tags.empty());

    // b was built from a's data, so a write to b's stream 0 would show up in a if the two shared
    // nodes.
    b->SetStreamData(0, Core::Property("changed", std::string("x")));
    EXPECT_EQ(a->GetStreamData(0)[IPreset::KEY_TYPE_ID].GetString(), IPreset::STREAM_TYPE_VIDEO);
}

TEST(Preset, TagsKeepTheirOrderAndAppearOnce)
{
    const Conf::PresetPtr preset = Conf::Preset::Create(TwoStreams(), "id", "name", "MP4", {"b", "a", "b"});
    preset->AddTag(IPreset::KEY_USER_PRESET);
    preset->AddTag("a");
    preset->RemoveTag("never there");
    preset->RemoveTag("b");
    // The stale entry proves that GetTags replaces the list's contents instead of appending. The
    // tags go from b, a, b to b, a; the user tag joins at the end, the second "a" changes nothing,
    // and removing "b" leaves two.
    std::list<std::string> tags{"stale"};
    preset->GetTags(tags);
    EXPECT_EQ(tags, (std::list<std::string>{"a", IPreset::KEY_USER_PRESET}));
    EXPECT_TRUE(preset->HasTag("a"));
    EXPECT_FALSE(preset->HasTag("b"));
}

TEST(Preset, StreamsAreAddressedByIndexAndKeepTheirNames)
{
    const Conf::PresetPtr preset = Conf::Preset::Create(TwoStreams());
    ASSERT_EQ(preset->StreamCount(), 2u);
    EXPECT_EQ(preset->GetStreamData(1)[IPreset::KEY_TYPE_ID].GetString(), IPreset::STREAM_TYPE_AUDIO);

    Core::Property replacement("anything");
    replacement.SetChild(IPreset::KEY_TYPE_ID, IPreset::STREAM_TYPE_AUDIO);
    replacement.SetChild("extra", int64_t(5));
    preset->SetStreamData(1, replacement);
    // The stored stream takes the index as its name, not "anything", so path lookups through "1"
    // keep working.
    EXPECT_EQ(preset->GetStreamData(1).Name(), "1");
    EXPECT_EQ(preset->GetPresetData().ChildByPath(IPreset::KEY_STREAMS + Core::Property::SEPARATOR + "1"
                                                  + Core::Property::SEPARATOR + "extra")
                  .GetInt64(),
              5);

    // With two streams, index 2 is the first invalid one; setting it throws too, rather than
    // appending a stream.
    EXPECT_THROW(preset->GetStreamData(2), Core::PropertyException);
    EXPECT_THROW(preset->SetStreamData(2, replacement), Core::PropertyException);
    EXPECT_EQ(Conf::Preset::Create(Core::Property())->StreamCount(), 0u);
}

TEST(Preset, ShortNameFallsBackToTheContainer)
{
    const Conf::PresetPtr preset = Conf::Preset::Create(TwoStreams());
    EXPECT_EQ(preset->GetShortName(), "MP4");
    preset->SetShortName("Phone");
    EXPECT_EQ(preset->GetShortName(), "Phone");
    // With neither a short name nor a container, the result is empty.
    EXPECT_EQ(Conf::Preset::Create(Core::Property())->GetShortName(), "");
}

TEST(Preset, SetPresetDataReplacesTheWholeTree)
{
    const Conf::PresetPtr preset = Conf::Preset::Create(TwoStreams());
    Core::Property other("named");
    other.SetChild(Conf::IFormatFile::TAG_CONTAINER, Conf::IFormatFile::FORMAT_MP3);
    preset->SetPresetData(other);
    // The new tree has no streams node, so a count of 0 shows the old streams were not merged in.
    EXPECT_EQ(preset->StreamCount(), 0u);
    EXPECT_EQ(preset->GetPresetData(), other);
    EXPECT_EQ(preset->CopyPresetData().Name(), "") << "a preset tree is unnamed";
}

} // namespace
