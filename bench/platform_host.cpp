// Costs of the host platform's data paths: loading the catalog, serving a data
// helper, translating a text, and opening a preset folder at start-up.
#include "DataHelper.h"
#include "FormatConstants.h"
#include "Localization.h"
#include "Preset.h"
#include "PresetStorage.h"
#include "catalog/Catalog.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Orvex;

// The catalog returned by a pass is a temporary destroyed within that pass, so whatever its
// destruction costs is timed along with the load.
static void BM_LoadBuiltInCatalog(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(Platform::LoadBuiltInCatalog());
}
BENCHMARK(BM_LoadBuiltInCatalog)->Unit(benchmark::kMillisecond);

static void BM_CodecHelperConstraints(benchmark::State& state)
{
    for (auto _ : state) {
        // Built inside the loop, so creating the helper is part of the measured cost.
        auto helper =
            Conf::CreateDataHelperAuto(Conf::IPreset::KEY_FILTER_VIDEO_CODEC, Conf::IFormatCodecVideo::CODEC_ID_H264);
        // A new map for each pass, so GetConstraints never meets entries left by an earlier one.
        Conf::ConstraintMap constraints;
        helper->GetConstraints(constraints);
        benchmark::DoNotOptimize(helper->GetDefaultData());
    }
}
BENCHMARK(BM_CodecHelperConstraints);

static void BM_Translate(benchmark::State& state)
{
    // Fetched once before the loop, which leaves only the Translate call in the timing.
    const Core::DomainLocalizationManager core = Core::GetLocalizationManagerForDomain("core");
    for (auto _ : state)
        benchmark::DoNotOptimize(core.Translate("bitrateMode.cbr"));
}
BENCHMARK(BM_Translate);

// Opening a folder of N stored presets (each a built-in preset's tree).
static void BM_OpenPresetStorage(benchmark::State& state)
{
    QTemporaryDir dir;
    const auto& presets = Platform::ActiveCatalog()->Presets();
    {
        // This scope drops the local storage handle before the timed loop opens the same folder.
        auto storage = ClientAPI::PresetStorage::Create(dir.path().toStdString());
        for (int64_t i = 0; i < state.range(0); ++i) {
            // Wraps around when N exceeds the catalog: with 30 presets, i = 31 would take index 1.
            // The catalog must hold at least one preset, as its size is the divisor.
            const auto& source = presets[size_t(i) % presets.size()];
            // Repeated sources still get distinct ids, "user-0", "user-1" and so on.
            storage->SetPreset(Conf::Preset::Create(source->GetPresetData(), "user-" + std::to_string(i),
                                                    "Preset " + std::to_string(i), source->GetShortName(),
                                                    {Conf::IPreset::KEY_USER_PRESET}));
        }
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(ClientAPI::PresetStorage::Create(dir.path().toStdString()));
    // Counts N items per pass, so the widths 10 and 200 compare per preset.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenPresetStorage)->Arg(10)->Arg(200)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
