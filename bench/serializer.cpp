// The property serializer beside nlohmann-json alone on the same text: writing
// a tree against dumping the equivalent JSON document, reading against parsing
// the text into a JSON document. Trees: a realistic preset (a few hundred
// nodes) and a large catalog-like tree (about 100 000 nodes).
#include "PropertySerializer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

using Orvex::Core::DataInputString;
using Orvex::Core::DataOutputString;
using Orvex::Core::Property;
using Orvex::Core::PropertySerializer;

namespace {

// One stream of a preset: codec settings and filters, about 40 nodes.
void FillStream(Property& stream, int seed, bool video)
{
    stream.SetChild("codec", video ? "h264" : "aac");
    // SetChild returns the child it stored, which is then filled in place. Each such reference is
    // finished with before the next sibling is added to the same parent, so nothing here relies on
    // it surviving that insertion.
    Property& codec = stream.SetChild("settings");
    // The seed varies the values between streams: seed 1 gives vbr, bitrate 129000, quality
    // 23.625, two passes and twoPass false.
    codec.SetChild("bitrateMode", seed % 2 ? "vbr" : "cbr");
    codec.SetChild("bitrate", int64_t(128000 + seed * 1000));
    codec.SetChild("quality", 23.5 + seed * 0.125);
    codec.SetChild("profile", "high");
    codec.SetChild("preset", "medium");
    codec.SetChild("tune", "film");
    codec.SetChild("passes", int64_t(1 + seed % 2));
    codec.SetChild("twoPass", seed % 3 == 0);
    // The dash and curly quotes put non-ASCII characters into the text that both libraries write
    // and read.
    codec.SetChild("description", "Encoder settings for stream " + std::to_string(seed) + " — quality “balanced”");
    Property& filters = stream.SetChild("filters");
    Property& rate = filters.SetChild(video ? "frameRate" : "sampleRate");
    // Both arms are wrapped in an unnamed Property because the conditional operator needs one
    // common type; the child's name comes from SetChild.
    rate.SetChild("value", video ? Property("", Property::RatioValue(30000, 1001)) : Property("", int64_t(48000)));
    rate.SetChild("useOriginal", false);
    Property& size = filters.SetChild("resize");
    size.SetChild("width", int64_t(1920));
    size.SetChild("height", int64_t(1080));
    size.SetChild("method", "lanczos");
    size.SetChild("keepRatio", true);
    size.SetChild("aspect", Property("", Property::RatioValue(16, 9)));
    Property& advanced = stream.SetChild("advanced");
    // Odd options hold integers and even ones doubles: option3 is 21, option4 is 2.0.
    for (int i = 0; i < 24; ++i)
        advanced.SetChild("option" + std::to_string(i), i % 2 ? Property("", int64_t(i * 7)) : Property("", 0.5 * i));
}

// A stream comes to 47 nodes with its own, so a preset has 4 + 6 * 47 = 286: the root, name,
// container, tags and six streams. Even streams are video, odd ones audio, and Preset(1) uses the
// seeds 1 to 6.
Property Preset(int seed)
{
    Property preset("preset" + std::to_string(seed));
    preset.SetChild("name", "Custom preset " + std::to_string(seed));
    preset.SetChild("container", "mp4");
    preset.SetChild("tags", Property::MakeArray(""));
    for (int s = 0; s < 6; ++s)
        FillStream(preset.SetChild("stream" + std::to_string(s)), seed + s, s % 2 == 0);
    return preset;
}

// Counts the node itself plus its whole subtree by recursion, so a leaf gives 1.
size_t CountNodes(const Property& p)
{
    size_t n = 1;
    for (const Property& child : p)
        n += CountNodes(child);
    return n;
}

// One content in three forms. The text is written from the tree and the document parsed from that
// text, so the fields have to be filled in this order. The ordered document keeps the keys as they
// stand in the text, so a dump emits them in the same order.
struct Sample {
    Property tree;
    std::string text;
    nlohmann::ordered_json document;
};

// Built on the first call and shared afterwards. The benchmarks pass the result as an argument, so
// the building is over before their timed loops start.
const Sample& Realistic()
{
    static const Sample sample = [] {
        Sample s{Preset(1), {}, {}};
        PropertySerializer::Serialize(s.tree, DataOutputString::Create(&s.text), true);
        s.document = nlohmann::ordered_json::parse(s.text);
        return s;
    }();
    return sample;
}

// Holds 2 + 350 * 286 = 100102 nodes: the root, "presets" and the presets below it.
// BM_Large_ChildByPath spells out the names p0 to p349 and the count 350 again, so a change here
// has to be made there too.
const Sample& Large()
{
    static const Sample sample = [] {
        Sample s{Property("catalog"), {}, {}};
        Property& presets = s.tree.SetChild("presets");
        for (int i = 0; i < 350; ++i)
            presets.SetChild("p" + std::to_string(i), Preset(i));
        PropertySerializer::Serialize(s.tree, DataOutputString::Create(&s.text), true);
        s.document = nlohmann::ordered_json::parse(s.text);
        return s;
    }();
    return sample;
}

// Called after the timed loop, when iterations() is the final count. Every benchmark is credited
// with the size of the sample's text, even the dump, so the byte rates of the two libraries share
// one base.
void Label(benchmark::State& state, const Sample& sample)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(sample.text.size()));
    state.counters["nodes"] = double(CountNodes(sample.tree));
}

void Serialize(benchmark::State& state, const Sample& sample)
{
    for (auto _ : state) {
        // Starts empty on each pass, so growing the buffer is timed, as it is for the string that
        // dump returns.
        std::string text;
        PropertySerializer::Serialize(sample.tree, DataOutputString::Create(&text), true);
        benchmark::DoNotOptimize(text.data());
    }
    Label(state, sample);
}

void JsonDump(benchmark::State& state, const Sample& sample)
{
    for (auto _ : state) {
        std::string text = sample.document.dump(2);
        benchmark::DoNotOptimize(text.data());
    }
    Label(state, sample);
}

void Deserialize(benchmark::State& state, const Sample& sample)
{
    for (auto _ : state) {
        // A new tree for each pass; destroying the filled one at the end of the body is timed too,
        // as with the document in JsonParse.
        Property tree;
        PropertySerializer::Deserialize(tree, DataInputString::Create(&sample.text), true);
        benchmark::DoNotOptimize(&tree);
    }
    Label(state, sample);
}

// Json picks the object container: ordered_json keeps insertion order, while json sorts its keys.
// Running both shows what that choice costs on the same text.
template <typename Json>
void JsonParse(benchmark::State& state, const Sample& sample)
{
    for (auto _ : state) {
        Json document = Json::parse(sample.text);
        benchmark::DoNotOptimize(&document);
    }
    Label(state, sample);
}

// Every bitrate of the large tree by path, as the dialog addresses settings.
void BM_Large_ChildByPath(benchmark::State& state)
{
    const Property& tree = Large().tree;
    // The 350 * 6 = 2100 paths, such as "presets/p0/stream0/settings/bitrate", are put together
    // before the loop so that only the lookups are timed.
    std::vector<std::string> paths;
    for (int i = 0; i < 350; ++i) {
        for (int s = 0; s < 6; ++s)
            paths.push_back("presets/p" + std::to_string(i) + "/stream" + std::to_string(s) + "/settings/bitrate");
    }
    for (auto _ : state) {
        // Summing the values and handing over the total keeps the compiler from dropping the
        // lookups.
        int64_t sum = 0;
        for (const std::string& path : paths)
            sum += tree.ChildByPath(path).GetInt64();
        benchmark::DoNotOptimize(sum);
    }
    // One item is one path, so the rate reads as lookups per second.
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(paths.size()));
}

void BM_Realistic_Serialize(benchmark::State& s) { Serialize(s, Realistic()); }
void BM_Realistic_JsonDump(benchmark::State& s) { JsonDump(s, Realistic()); }
void BM_Realistic_Deserialize(benchmark::State& s) { Deserialize(s, Realistic()); }
void BM_Realistic_OrderedJsonParse(benchmark::State& s) { JsonParse<nlohmann::ordered_json>(s, Realistic()); }
void BM_Realistic_JsonParse(benchmark::State& s) { JsonParse<nlohmann::json>(s, Realistic()); }
void BM_Large_Serialize(benchmark::State& s) { Serialize(s, Large()); }
void BM_Large_JsonDump(benchmark::State& s) { JsonDump(s, Large()); }
void BM_Large_Deserialize(benchmark::State& s) { Deserialize(s, Large()); }
void BM_Large_OrderedJsonParse(benchmark::State& s) { JsonParse<nlohmann::ordered_json>(s, Large()); }
void BM_Large_JsonParse(benchmark::State& s) { JsonParse<nlohmann::json>(s, Large()); }

} // namespace

BENCHMARK(BM_Realistic_Serialize);
BENCHMARK(BM_Realistic_JsonDump);
BENCHMARK(BM_Realistic_Deserialize);
BENCHMARK(BM_Realistic_OrderedJsonParse);
BENCHMARK(BM_Realistic_JsonParse);
BENCHMARK(BM_Large_Serialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Large_JsonDump)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Large_Deserialize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Large_OrderedJsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Large_JsonParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Large_ChildByPath)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
