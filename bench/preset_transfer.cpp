// Costs of sharing presets: importing a bundle of N presets into an empty
// preset folder and exporting every user preset of a folder of N, each beside
// the cost of N plain PresetStorage::SetPreset calls, which an import makes
// anyway. items_per_second is presets per second: linear work keeps it flat
// from N = 100 to N = 10000.
#include "Preset.h"
#include "PresetStorage.h"
#include "PresetTransfer.h"
#include "catalog/Catalog.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Orvex;

namespace {

// N user presets, each a built-in preset's tree under a name of its own.
std::vector<Conf::ConstPresetPtr> UserPresets(int64_t count)
{
    const auto& builtIn = Platform::ActiveCatalog()->Presets();
    std::vector<Conf::ConstPresetPtr> presets;
    presets.reserve(size_t(count));
    for (int64_t i = 0; i < count; ++i) {
        const auto& source = builtIn[size_t(i) % builtIn.size()];
        presets.push_back(Conf::Preset::Create(source->GetPresetData(), "user-" + std::to_string(i),
                                               "Preset " + std::to_string(i), source->GetShortName(),
                                               {Conf::IPreset::KEY_USER_PRESET}));
    }
    return presets;
}

// Fresh ids as an import gives them, so the baseline stores as many new files.
std::vector<Conf::ConstPresetPtr> WithFreshIds(const std::vector<Conf::ConstPresetPtr>& presets)
{
    std::vector<Conf::ConstPresetPtr> fresh;
    fresh.reserve(presets.size());
    for (const auto& preset : presets) {
        Conf::PresetPtr copy = Conf::Preset::Create(preset->GetPresetData());
        copy->SetName(preset->GetName());
        copy->SetShortName(preset->GetShortName());
        copy->AddTag(Conf::IPreset::KEY_USER_PRESET);
        fresh.push_back(copy);
    }
    return fresh;
}

} // namespace

// The floor: N SetPreset calls into an empty folder.
static void BM_SetPresets(benchmark::State& state)
{
    const std::vector<Conf::ConstPresetPtr> presets = UserPresets(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto storage = ClientAPI::PresetStorage::Create(dir->path().toStdString());
        const std::vector<Conf::ConstPresetPtr> fresh = WithFreshIds(presets);
        state.ResumeTiming();
        for (const auto& preset : fresh)
            storage->SetPreset(preset);
        state.PauseTiming();
        storage.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SetPresets)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A bundle of N presets imported into an empty folder: read, checked, stored.
static void BM_ImportBundle(benchmark::State& state)
{
    QTemporaryDir source;
    const QString bundle = source.path() + "/bundle.preset.json";
    QString error;
    if (!Gui::PresetTransfer::WriteFile(bundle, UserPresets(state.range(0)), error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    const std::vector<Conf::ConstPresetPtr>& builtIn = Platform::ActiveCatalog()->Presets();
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = std::make_unique<QTemporaryDir>();
        auto storage = ClientAPI::PresetStorage::Create(dir->path().toStdString());
        state.ResumeTiming();
        const Gui::PresetTransfer::FileContent content = Gui::PresetTransfer::ReadFile(bundle);
        Gui::PresetTransfer::Import import(builtIn, [&](const Conf::ConstPresetPtr& p) {
            return storage->LocalizedName(p);
        });
        import.Add(content.presets);
        const auto outcome = import.Store(*storage, Gui::PresetTransfer::NameChoice::KeepBoth);
        if (outcome.stored.size() != size_t(state.range(0)))
            state.SkipWithError("not every preset was imported");
        state.PauseTiming();
        storage.reset();
        dir.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportBundle)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every user preset of a folder of N written to one file.
static void BM_ExportAll(benchmark::State& state)
{
    QTemporaryDir dir;
    auto storage = ClientAPI::PresetStorage::Create((dir.path() + "/presets").toStdString());
    for (const auto& preset : UserPresets(state.range(0)))
        storage->SetPreset(preset);
    const QString file = dir.path() + "/all.preset.json";
    for (auto _ : state) {
        QString error;
        if (!Gui::PresetTransfer::WriteFile(file, storage->GetUserPresets(), error))
            state.SkipWithError(error.toStdString().c_str());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ExportAll)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
