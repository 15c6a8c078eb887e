// The preset list with many user presets: one key stroke typed into the
// list's filter, and the preset summary computed for one edit.
#include "dialog_support.h"

#include "Preset.h"
#include "dialog/PresetSummary.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>

#include <string>

namespace {

using DialogBench::Samples;

// Names a person gives: a few words and a number, all different.
std::vector<Orvex::Conf::ConstPresetPtr> UserPresets(int count)
{
    static const char* const words[] = {"Holiday", "Café", "Podcast", "Archive", "Phone", "Übersicht", "Voice",
                                        "高清", "Family", "Screen"};
    const std::vector<Orvex::Conf::ConstPresetPtr>& builtIn = Orvex::Platform::ActiveCatalog()->Presets();
    std::vector<Orvex::Conf::ConstPresetPtr> presets;
    presets.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto& origin = builtIn[size_t(i) % builtIn.size()];
        const std::string name = std::string(words[i % 10]) + " " + words[(i / 10) % 10] + " " + std::to_string(i);
        presets.push_back(Orvex::Conf::Preset::Create(origin->GetPresetData(), "user-" + std::to_string(i), name,
                                                      origin->GetShortName(),
                                                      {Orvex::Conf::IPreset::KEY_USER_PRESET}));
    }
    return presets;
}

void SendKey(QWidget* widget, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

// One key stroke in the open list's filter, with the list laid out again as
// the next paint needs it: alternately a letter that narrows the list and the
// Backspace that widens it again.
void BM_FilterKeyStroke(benchmark::State& state)
{
    DialogBench::Inputs inputs;
    for (const auto& preset : UserPresets(int(state.range(0))))
        inputs.presets.push_back(preset);
    auto dialog = inputs.Open(inputs.presets.front());
    dialog->show();
    DialogBench::Settle();
    QComboBox* box = DialogBench::PresetBox(*dialog);
    box->setFocus();
    box->showPopup();
    DialogBench::Settle();
    auto* filter = dialog->findChild<QLineEdit*>(QStringLiteral("presetFilterEdit"));
    if (!filter || !box->view()->isVisible()) {
        state.SkipWithError("the list's popup has no filter field");
        return;
    }
    SendKey(filter, Qt::Key_C, QStringLiteral("c")); // "c": cafe, archive, voice, ...
    DialogBench::Settle();
    Samples samples;
    bool narrow = true;
    for (auto _ : state) {
        const auto start = Samples::Clock::now();
        if (narrow)
            SendKey(filter, Qt::Key_A, QStringLiteral("a")); // "ca": Café, Podcast ...
        else
            SendKey(filter, Qt::Key_Backspace, QString());
        DialogBench::Settle();
        samples.Stop(state, start);
        narrow = !narrow;
    }
    samples.Report(state);
    state.counters["shown_rows"] = box->count();
    box->hidePopup();
}
BENCHMARK(BM_FilterKeyStroke)->ArgName("user_presets")->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The line that follows every edit, for the largest built-in preset tree.
void BM_SummaryPerEdit(benchmark::State& state)
{
    const auto& presets = Orvex::Platform::ActiveCatalog()->Presets();
    const Orvex::Conf::ConstPresetPtr preset = presets.front();
    Orvex::Core::Property data = preset->CopyPresetData();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Orvex::Gui::DialogDetail::PresetSummary(preset->GetShortName(), data));
    }
}
BENCHMARK(BM_SummaryPerEdit)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return DialogBench::Main(argc, argv);
}
