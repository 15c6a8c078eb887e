// Checks the sample catalog as a whole: the test that catches a broken catalog
// edit (a typo in a path, a label without a text, a rule that can never be met).
#include "RecordingConsumer.h"

#include "FormatConstants.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "PropertySerializer.h"
#include "catalog/Catalog.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <set>

using namespace Orvex;
using Platform::CatalogItem;

namespace {

// Separates the item key from the tag in a rule path and the levels inside a tag. Splits below add
// its size rather than 1, so they do not depend on how long it is.
const std::string SEP = Core::Property::SEPARATOR;

// Tells the two item kinds whose entries are told apart by codec id from filters and formats; the
// codec tests below branch on it.
bool IsCodecKey(const std::string& kind)
{
    return kind == Conf::IPreset::KEY_FILTER_AUDIO_CODEC || kind == Conf::IPreset::KEY_FILTER_VIDEO_CODEC;
}

// Labels an item in failure traces as "kind:identifier"; an item with an empty identifier reads as
// "kind:".
std::string ItemName(const CatalogItem& item)
{
    return item.kind + ":" + item.identifier;
}

// The catalog is loaded once for the suite and shared through a static member. Tests read it and
// hand around pointers into it, so a test added here must not replace or change it, or the others
// would depend on the order they run in.
class CatalogValidation : public ::testing::Test
{
protected:
    // ORVEX_CATALOG_DIR checks a host's own catalog folder instead of the built-in one.
    static void SetUpTestSuite()
    {
        // getenv gives null for an unset variable, so the pointer is tested before its first
        // character. An empty value counts as unset and selects the built-in catalog.
        const char* folder = std::getenv("ORVEX_CATALOG_DIR");
        s_catalog = folder && *folder ? Platform::LoadCatalog(folder) : Platform::LoadBuiltInCatalog();
    }
    // Drops the suite's reference after its last test instead of leaving it to static destruction
    // at process exit.
    static void TearDownTestSuite() { s_catalog.reset(); }

    // The stream trees of a format's defaults with the given type.
    static std::vector<const Core::Property*> StreamsOfType(const Core::Property& tree, const std::string& type)
    {
        // The results point into the tree that was passed in, so that tree has to outlive them; do
        // not call this with a temporary.
        std::vector<const Core::Property*> streams;
        // A format without a streams part gives an empty list, which the caller reports as a wrong
        // stream count.
        if (!tree.ChildExists(Conf::IPreset::KEY_STREAMS))
            return streams;
        for (const Core::Property& stream : tree[Conf::IPreset::KEY_STREAMS]) {
            // The type child is looked for before it is read, so a stream without one is passed
            // over.
            if (stream.ChildExists(Conf::IPreset::KEY_TYPE_ID)
                && stream[Conf::IPreset::KEY_TYPE_ID].GetString() == type)
                streams.push_back(&stream);
        }
        return streams;
    }

    // Whether a rule path (item key, SEPARATOR, tag) names a tag of an item of
    // that kind; prefers the item that owns the rule.
    static bool RulePathExists(const std::string& path, const CatalogItem& owner)
    {
        // Splits at the first separator, since the tag may hold more of them: with parts a, b and
        // c, the kind is a and the tag is b and c still joined.
        const size_t split = path.find(SEP);
        if (split == std::string::npos)
            return false;
        const std::string kind = path.substr(0, split);
        const std::string tag = path.substr(split + SEP.size());
        // A path to the owner's own kind is answered by the owner alone. A rule of one codec
        // therefore cannot pass because a different codec of the same kind has the tag.
        if (owner.kind == kind)
            return owner.defaults.ChildExistsByPath(tag);
        // A rule path carries no identifier, so for another kind it is enough that one of its
        // items has the tag. The codec id tag is accepted for any item of the kind, without
        // looking into its defaults.
        for (const CatalogItem& item : s_catalog->Items()) {
            if (item.kind == kind && (tag == Conf::IFormatCodec::TAG_CODEC_ID || item.defaults.ChildExistsByPath(tag)))
                return true;
        }
        return false;
    }

    // The item constraint a rule path is restricted by, or null.
    static Conf::ConstraintPtr ItemConstraint(const std::string& path, const CatalogItem& owner)
    {
        const size_t split = path.find(SEP);
        const std::string kind = path.substr(0, split);
        const std::string tag = path.substr(split + SEP.size());
        // The owner is preferred for the same reason as in RulePathExists. Another kind is looked
        // up with an empty identifier, because the path has none to give.
        const CatalogItem* item = owner.kind == kind ? &owner : s_catalog->FindItem(kind, "");
        // Null stands for both a missing item and an item that does not restrict the tag. The
        // narrowing test fails on null for a rule's target but accepts it for a rule's source.
        if (!item || !item->constraints.count(tag))
            return Conf::ConstraintPtr();
        return item->constraints.at(tag);
    }

    // Flattens the rules of the whole catalog into one list. Each rule is paired with its owner
    // because its paths are resolved relative to that item. The pointers lead into s_catalog and
    // end with it.
    static std::vector<std::pair<const CatalogItem*, const Conf::PresetRuleEntry*>> AllRules()
    {
        std::vector<std::pair<const CatalogItem*, const Conf::PresetRuleEntry*>> rules;
        for (const CatalogItem& item : s_catalog->Items()) {
            // Bound by reference because the address is stored; a copy would leave a dangling
            // pointer after each turn of the loop.
            for (const Conf::PresetRuleEntry& entry : item.rules)
                rules.emplace_back(&item, &entry);
        }
        return rules;
    }

    // Static because SetUpTestSuite and TearDownTestSuite run without a fixture object.
    static Platform::CatalogPtr s_catalog;
};

Platform::CatalogPtr CatalogValidation::s_catalog;

// Loads the source folder afresh and compares it with the shared catalog, so a resource that was
// not rebuilt after an edit shows up here. Presets are compared by index, which means both ways of
// loading must also give the same order.
TEST_F(CatalogValidation, LoadsFromTheCompiledResourceAndFromTheSourceFolderAlike)
{
    ASSERT_TRUE(s_catalog);
    // With the variable set, s_catalog holds the host's folder, and comparing that with this
    // project's source folder would say nothing.
    if (std::getenv("ORVEX_CATALOG_DIR"))
        GTEST_SKIP() << "checking a host's catalog";
    const Platform::CatalogPtr fromFolder = Platform::LoadCatalog(PRESETUI_SOURCE_DIR "/platform/catalog");
    // The counts are asserted, not just expected, because the loop below uses one index for both
    // preset lists.
    ASSERT_EQ(fromFolder->Items().size(), s_catalog->Items().size());
    ASSERT_EQ(fromFolder->Presets().size(), s_catalog->Presets().size());
    for (size_t i = 0; i < s_catalog->Presets().size(); ++i)
        EXPECT_EQ(fromFolder->Presets()[i]->GetPresetData(), s_catalog->Presets()[i]->GetPresetData());
    EXPECT_EQ(fromFolder->Texts("core"), s_catalog->Texts("core"));
}

// Checks each preset in three steps: its own fields, a round trip of its data through text, then
// its data against the catalog. The last step goes from container to streams to the items inside
// each stream, and asserts wherever the next step would use a missing entry.
TEST_F(CatalogValidation, EveryPresetIsCompleteAndRoundTripsThroughTheSerializer)
{
    std::set<std::string> names;
    for (const Conf::ConstPresetPtr& preset : s_catalog->Presets()) {
        SCOPED_TRACE(preset->GetId());
        EXPECT_FALSE(preset->GetName().empty());
        // size() counts bytes, not characters, so a name with accented letters reaches 32 sooner
        // than it appears to.
        EXPECT_LE(preset->GetName().size(), 32u) << "longer than a preset name can be typed";
        // insert reports false in second when the name is already in the set, so the later of two
        // equal names is the one that fails.
        EXPECT_TRUE(names.insert(preset->GetName()).second) << "name used twice";
        EXPECT_FALSE(preset->GetShortName().empty());
        EXPECT_TRUE(preset->HasTag(Conf::IPreset::KEY_DEFAULT_PRESET));

        std::string text;
        Core::PropertySerializer::Serialize(preset->GetPresetData(), Core::DataOutputString::Create(&text), true);
        Core::Property back;
        // Reads from the same string that was just written, so the comparison covers both
        // directions of the serializer at once.
        Core::PropertySerializer::Deserialize(back, Core::DataInputString::Create(&text), true);
        EXPECT_EQ(back, preset->GetPresetData());

        const Core::Property& data = preset->GetPresetData();
        ASSERT_TRUE(data.ChildExists(Conf::IFormatFile::TAG_CONTAINER));
        // The container value in the preset's data is the identifier of its format item; the codec
        // limits below come from that item.
        const CatalogItem* format =
            s_catalog->FindItem(Conf::IPreset::KEY_FORMAT, data[Conf::IFormatFile::TAG_CONTAINER].GetString());
        ASSERT_TRUE(format) << "unknown container";
        ASSERT_GT(preset->StreamCount(), 0u);
        for (unsigned i = 0; i < preset->StreamCount(); ++i) {
            const Core::Property& stream = preset->GetStreamData(i);
            // Streams are named by their position: the first must be "0", the second "1", so a gap
            // or a swapped pair fails.
            EXPECT_EQ(stream.Name(), std::to_string(i));
            const std::string& type = stream[Conf::IPreset::KEY_TYPE_ID].GetString();
            ASSERT_TRUE(type == Conf::IPreset::STREAM_TYPE_AUDIO || type == Conf::IPreset::STREAM_TYPE_VIDEO) << type;
            const std::string codecKey = type == Conf::IPreset::STREAM_TYPE_AUDIO ? Conf::IPreset::KEY_FILTER_AUDIO_CODEC
                                                                                   : Conf::IPreset::KEY_FILTER_VIDEO_CODEC;
            // Puts together the key under which a format lists the codecs for a stream type:
            // streams, index marker, type, codec key and codec id tag. The catalog's spelling has
            // to match it exactly, as it is used for a map lookup.
            const std::string choicePath = Conf::IPreset::KEY_STREAMS + Conf::IPreset::INDEX + type + SEP + codecKey
                                           + SEP + Conf::IFormatCodec::TAG_CODEC_ID;
            // Asserted because at() below throws when the key is missing.
            ASSERT_TRUE(format->constraints.count(choicePath)) << "the container allows no " << type << " stream";
            const Core::Property& codecId = stream[codecKey][Conf::IFormatCodec::TAG_CODEC_ID];
            EXPECT_TRUE(format->constraints.at(choicePath)->IsAllowed(codecId))
                << "codec '" << codecId.GetString() << "' is not allowed by the container";

            // Every child item has data, and every setting it constrains holds an allowed value.
            for (const Core::Property& child : stream) {
                // The type id is the one child that is passed over; every other child of a stream
                // has to name a catalog item.
                if (child.Name() == Conf::IPreset::KEY_TYPE_ID)
                    continue;
                // Codec items are looked up by the chosen codec id, the other items by an empty
                // identifier.
                const std::string identifier = child.Name() == codecKey ? codecId.GetString() : std::string();
                const CatalogItem* item = s_catalog->FindItem(child.Name(), identifier);
                ASSERT_TRUE(item) << "no data for '" << child.Name() << "'";
                for (const auto& constraint : item->constraints) {
                    // A preset may leave out a setting that the item constrains; a value is
                    // checked where there is one.
                    if (!child.ChildExistsByPath(constraint.first))
                        continue;
                    EXPECT_TRUE(constraint.second->IsAllowed(child.ChildByPath(constraint.first)))
                        << child.Name() << SEP << constraint.first << " = "
                        << Core::PropertyValueToString(child.ChildByPath(constraint.first));
                }
            }
        }
    }
    // The loop above passes on an empty list, so this lower bound catches a catalog that lost its
    // presets.
    EXPECT_GE(s_catalog->Presets().size(), 15u);
}

// Sorts constraint paths into three cases. Paths of items that are not formats, and ordinary
// format paths, must exist in the item's own defaults. Format paths that begin with the streams
// key and index marker are codec choices and are taken apart below.
TEST_F(CatalogValidation, EveryConstraintPathNamesAnExistingItemAndTag)
{
    for (const CatalogItem& item : s_catalog->Items()) {
        for (const auto& entry : item.constraints) {
            const std::string& path = entry.first;
            SCOPED_TRACE(ItemName(item) + " " + path);
            if (IsCodecKey(item.kind)) {
                EXPECT_NE(path, Conf::IFormatCodec::TAG_CODEC_ID) << "a codec does not choose itself";
            }
            if (item.kind != Conf::IPreset::KEY_FORMAT) {
                EXPECT_TRUE(item.defaults.ChildExistsByPath(path));
                continue;
            }
            const std::string choicePrefix = Conf::IPreset::KEY_STREAMS + Conf::IPreset::INDEX;
            // Compares just the leading part; a path shorter than the prefix simply counts as
            // different.
            if (path.compare(0, choicePrefix.size(), choicePrefix) != 0) {
                EXPECT_TRUE(item.defaults.ChildExistsByPath(path));
                continue;
            }
            // A codec choice: a stream of that type holds the tag, and every
            // offered codec (but the automatic one) has data.
            const std::string rest = path.substr(choicePrefix.size());
            // What follows the prefix is type, codec key and codec id tag. The first separator
            // ends the type, and the remainder is the tag path inside a stream of that type.
            const std::string type = rest.substr(0, rest.find(SEP));
            const std::string tag = rest.substr(type.size() + SEP.size());
            const std::vector<const Core::Property*> streams = StreamsOfType(item.defaults, type);
            // No stream would leave the choice without a default, and two would leave it open
            // which one is meant. The assertion also protects the access to streams[0].
            ASSERT_EQ(streams.size(), 1u) << "the defaults need one stream of type " << type;
            EXPECT_TRUE(streams[0]->ChildExistsByPath(tag));
            const std::string codecKey = tag.substr(0, tag.find(SEP));
            // Rebuilds the tag from its first part, so extra levels or a different last part after
            // the codec key are caught.
            EXPECT_EQ(tag, codecKey + SEP + Conf::IFormatCodec::TAG_CODEC_ID);
            for (const auto& offered : Record(entry.second).values)
                EXPECT_TRUE(s_catalog->FindItem(codecKey, offered.second.GetString()))
                    << "no codec data for '" << offered.second.GetString() << "'";
        }
    }
}

// An empty source path marks a rule without a condition. Such a rule needs a target and a target
// constraint; a rule with a source needs a condition as well.
TEST_F(CatalogValidation, EveryRulePathNamesAnExistingItemAndTag)
{
    for (const auto& rule : AllRules()) {
        const Conf::IPresetRule& r = *rule.second->rule;
        SCOPED_TRACE(ItemName(*rule.first) + " rule " + rule.second->id);
        if (!r.GetSourcePath().empty()) {
            EXPECT_TRUE(RulePathExists(r.GetSourcePath(), *rule.first)) << r.GetSourcePath();
            EXPECT_TRUE(r.GetCondition());
        }
        EXPECT_TRUE(RulePathExists(r.GetTargetPath(), *rule.first)) << r.GetTargetPath();
        EXPECT_TRUE(r.GetTargetConstraint());
    }
}

// A rule may tighten its target but has to leave something to choose. Ranges must overlap the
// target's own range, while for lists each value must already be allowed by the target's own
// constraint.
TEST_F(CatalogValidation, EveryRuleNarrowsWithinItsTargetsOwnConstraint)
{
    for (const auto& rule : AllRules()) {
        const Conf::IPresetRule& r = *rule.second->rule;
        SCOPED_TRACE(ItemName(*rule.first) + " rule " + rule.second->id);
        const Conf::ConstraintPtr own = ItemConstraint(r.GetTargetPath(), *rule.first);
        ASSERT_TRUE(own) << "the target " << r.GetTargetPath() << " has no constraint of its own";
        const auto narrowed = Record(r.GetTargetConstraint());
        if (narrowed.IsRange()) {
            const auto ownRange = Record(own);
            ASSERT_TRUE(ownRange.IsRange());
            // The overlap runs from the larger minimum to the smaller maximum. Narrowing to 1..10
            // on an own range of 5..20 leaves 5..10 and passes; narrowing to 1..4 gives 5 <= 4 and
            // fails. A single shared value is enough.
            EXPECT_LE(std::max(*narrowed.minimum, *ownRange.minimum), std::min(*narrowed.maximum, *ownRange.maximum));
            continue;
        }
        // Without this an empty list would pass, because the loop after it would have nothing to
        // check.
        ASSERT_FALSE(narrowed.values.empty());
        for (const auto& value : narrowed.values)
            EXPECT_TRUE(own->IsAllowed(value.second)) << Core::PropertyValueToString(value.second);

        // A condition that no value of the source can pass would make the rule dead.
        if (!r.GetSourcePath().empty()) {
            const Conf::ConstraintPtr source = ItemConstraint(r.GetSourcePath(), *rule.first);
            if (!source)
                continue; // the codec choice: its values come from the container
            // One listed source value that passes the condition is enough to keep the rule alive.
            bool reachable = false;
            for (const auto& value : Record(source).values)
                reachable = reachable || r.GetCondition()->IsAllowed(value.second);
            EXPECT_TRUE(reachable) << "no value of " << r.GetSourcePath() << " passes the condition";
        }
    }
}

// Two rules on one target can hold at the same moment, and then their constraints are merged. This
// compares the rules pair by pair and demands an entry that survives the merge.
TEST_F(CatalogValidation, RulesOnOneTargetHaveACommonValueWhenTheyHoldTogether)
{
    // The constraint merger keeps the pairs whose label and value both match.
    const auto rules = AllRules();
    int pairs = 0;
    for (size_t a = 0; a < rules.size(); ++a) {
        // Starting at a + 1 visits each pair once and leaves out a rule against itself; three
        // rules give three pairs.
        for (size_t b = a + 1; b < rules.size(); ++b) {
            const Conf::IPresetRule& ra = *rules[a].second->rule;
            const Conf::IPresetRule& rb = *rules[b].second->rule;
            // The path text alone decides, whoever owns the rules, so rules of two different items
            // on the same path are compared too.
            if (ra.GetTargetPath() != rb.GetTargetPath())
                continue;
            SCOPED_TRACE(rules[a].second->id + " and " + rules[b].second->id);
            ++pairs;
            const auto first = Record(ra.GetTargetConstraint());
            const auto second = Record(rb.GetTargetConstraint());
            bool common = false;
            for (const auto& x : first.values) {
                // An equal value under a different label does not count: label "a" with 1 and
                // label "b" with 1 have nothing in common.
                for (const auto& y : second.values)
                    common = common || (x.first == y.first && x.second == y.second);
            }
            // Two ranges are accepted without comparing their limits; any other pair needs a
            // common entry.
            EXPECT_TRUE(common || (first.IsRange() && second.IsRange()));
        }
    }
    // Keeps the test from passing on a catalog in which no two rules share a target, where the
    // check above would not run at all.
    EXPECT_GT(pairs, 0) << "the catalog should show two rules on one target";
}

// First gathers the keys that the user interface may translate: value labels, constraint
// descriptions, codec ids offered by formats and preset names. The set removes repeats, and then
// each key is looked up once in the "core" texts.
TEST_F(CatalogValidation, EveryTextKeyHasAnEnglishText)
{
    std::set<std::string> keys;
    // Needs a constraint that is not null, as it calls Describe on it.
    auto collect = [&](const Conf::ConstraintPtr& constraint) {
        for (const auto& value : Record(constraint).values)
            keys.insert(value.first);
        // An empty description adds no key. An empty value label, by contrast, does go into the
        // set and is reported further down.
        const std::string description = constraint->Describe("");
        if (!description.empty())
            keys.insert(description);
    };
    for (const CatalogItem& item : s_catalog->Items()) {
        for (const auto& entry : item.constraints) {
            collect(entry.second);
            // A stream with one possible codec shows the codec id, translated, as its tab title.
            if (item.kind == Conf::IPreset::KEY_FORMAT && entry.first.find(Conf::IPreset::INDEX) != std::string::npos) {
                for (const auto& offered : Record(entry.second).values)
                    keys.insert(offered.second.GetString());
            }
        }
        for (const Conf::PresetRuleEntry& rule : item.rules) {
            collect(rule.rule->GetTargetConstraint());
            // A rule without a source may have no condition, which collect could not take.
            if (rule.rule->GetCondition())
                collect(rule.rule->GetCondition());
        }
    }
    // Names of catalog presets are text keys as well.
    for (const Conf::ConstPresetPtr& preset : s_catalog->Presets())
        keys.insert(preset->GetName());

    const auto& texts = s_catalog->Texts("core");
    for (const std::string& key : keys) {
        ASSERT_FALSE(key.empty()) << "a value without a label key";
        const auto text = texts.find(key);
        ASSERT_NE(text, texts.end()) << "no text for '" << key << "'";
        EXPECT_FALSE(text->second.empty()) << key;
    }
}

// Requires the catalog to hold an example of two rare situations, so that a host can see both: a
// codec with nothing but an external encoder, and a codec with no encoder.
TEST_F(CatalogValidation, CodecFactoryDataCoversEveryKindOfAvailability)
{
    bool external = false;
    bool none = false;
    for (const CatalogItem& item : s_catalog->Items()) {
        // The automatic entry stands for a choice among codecs. Counted here, it could pass for
        // the codec without an encoder.
        if (!IsCodecKey(item.kind) || item.identifier == Conf::IFormatCodec::CODEC_ID_AUTO)
            continue;
        const bool hasEncoder = !s_catalog->Encoders(item.identifier).empty();
        // The flags are only ever raised, so one fitting codec anywhere in the catalog is enough
        // for each.
        external = external || (!hasEncoder && s_catalog->IsExternalEncoder(item.identifier));
        none = none || (!hasEncoder && !s_catalog->IsExternalEncoder(item.identifier));
    }
    EXPECT_TRUE(external) << "a codec served only by an external encoder";
    EXPECT_TRUE(none) << "a codec without any encoder";
}

} // namespace
