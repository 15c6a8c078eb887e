// How the property tree grows with the width of one node: building N children
// with SetChild, finding each by name, replacing each, and reading a node of N
// children with the strict reader beside nlohmann-json parsing the same text.
// Items are children, so the per-child cost of every width reads side by side.
#include "PropertySerializer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using Orvex::Core::DataInputString;
using Orvex::Core::Property;
using Orvex::Core::PropertySerializer;

namespace {

std::vector<std::string> Names(int64_t count)
{
    std::vector<std::string> names;
    names.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i)
        names.push_back("setting" + std::to_string(i));
    return names;
}

Property Wide(const std::vector<std::string>& names)
{
    Property node("node");
    for (size_t i = 0; i < names.size(); ++i)
        node.SetChild(names[i], int64_t(i));
    return node;
}

void BM_SetChild_Build(benchmark::State& state)
{
    const std::vector<std::string> names = Names(state.range(0));
    for (auto _ : state) {
        Property node = Wide(names);
        benchmark::DoNotOptimize(&node);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_Lookup(benchmark::State& state)
{
    const std::vector<std::string> names = Names(state.range(0));
    const Property node = Wide(names);
    for (auto _ : state) {
        int64_t sum = 0;
        for (const std::string& name : names)
            sum += node[name].GetInt64();
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

void BM_SetChild_Replace(benchmark::State& state)
{
    const std::vector<std::string> names = Names(state.range(0));
    Property node = Wide(names);
    int64_t round = 0;
    for (auto _ : state) {
        ++round;
        for (const std::string& name : names)
            node.SetChild(name, round);
        benchmark::DoNotOptimize(&node);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

std::string WideText(int64_t count)
{
    std::string text = "{\"node\": {";
    for (int64_t i = 0; i < count; ++i) {
        if (i)
            text += ", ";
        text += "\"setting" + std::to_string(i) + "\": " + std::to_string(i);
    }
    text += "}}";
    return text;
}

void BM_StrictRead(benchmark::State& state)
{
    const std::string text = WideText(state.range(0));
    for (auto _ : state) {
        Property tree;
        PropertySerializer::Deserialize(tree, DataInputString::Create(&text), true);
        benchmark::DoNotOptimize(&tree);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// The floor of the strict reader: the JSON library alone on the same text.
void BM_StrictRead_JsonParse(benchmark::State& state)
{
    const std::string text = WideText(state.range(0));
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(&document);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}

// A preset-shaped tree (streams of settings a few levels deep) or a chain of
// nested nodes: copying, comparing and destroying it. Items are nodes.
Property Shaped(int64_t depth, int64_t width)
{
    Property root("preset");
    std::vector<Property*> level{&root};
    for (int64_t d = 0; d < depth; ++d) {
        std::vector<Property*> next;
        for (Property* node : level) {
            for (int64_t w = 0; w < width; ++w) {
                node->SetChild("v" + std::to_string(w), w);
                node->SetChild("n" + std::to_string(w));
            }
            // Taken once the node has all its children: a later one may move them.
            for (int64_t w = 0; w < width; ++w)
                next.push_back(&(*node)["n" + std::to_string(w)]);
        }
        level = std::move(next);
    }
    return root;
}

void BM_CopyCompareDestroy(benchmark::State& state)
{
    const Property tree = Shaped(state.range(0), state.range(1));
    int64_t nodes = 0;
    for (const Property* node = &tree; node; node = node->Count() ? &(*node)[node->Count() - 1] : nullptr)
        ++nodes;
    for (auto _ : state) {
        Property copy(tree);
        benchmark::DoNotOptimize(copy == tree);
    }
    state.counters["depth"] = double(nodes);
}

} // namespace

BENCHMARK(BM_CopyCompareDestroy)->Args({4, 6})->Args({100, 1})->Args({100000, 1})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetChild_Build)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Lookup)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetChild_Replace)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StrictRead)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(3000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrictRead_JsonParse)->Arg(1000)->Arg(100000)->Arg(1000000)->Arg(3000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
