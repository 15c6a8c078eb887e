// Opening the preset dialog (construction, which loads the first preset, then
// the first show) beside a floor of plain Qt widgets of the same number and
// kinds; and switching the preset in an open dialog.
#include "dialog_support.h"
#include "floor/FloorDialog.h"

namespace {

using DialogBench::Samples;

struct Widgets {
    QWidget* video;
    QWidget* audio;
};

Widgets Pages(Orvex::Gui::PresetDialog& dialog)
{
    return {dialog.findChild<QWidget*>(QStringLiteral("videoTab")), dialog.findChild<QWidget*>(QStringLiteral("audioTab"))};
}

// The composition of the dialog on the first built-in preset, shown once.
const Floor::Composition& DialogComposition()
{
    static const Floor::Composition composition = [] {
        DialogBench::Inputs inputs;
        auto dialog = inputs.Open();
        dialog->show();
        DialogBench::Settle();
        const Widgets pages = Pages(*dialog);
        return Floor::Count(dialog.get(), pages.video, pages.audio);
    }();
    return composition;
}

int WidgetCount()
{
    return QApplication::allWidgets().size();
}

// Times open() and the first show of what it makes, for every iteration, and
// reports the samples with the number of widgets one opening makes.
template <class Open>
void TimeOpenings(benchmark::State& state, Open open)
{
    Samples samples;
    int widgets = 0;
    for (auto _ : state) {
        const int before = WidgetCount();
        const auto start = Samples::Clock::now();
        auto dialog = open();
        dialog->show();
        QApplication::processEvents();
        samples.Stop(state, start);
        widgets = WidgetCount() - before;
        dialog.reset();
        DialogBench::Settle();
    }
    samples.Report(state);
    state.counters["widgets"] = widgets;
}

void BM_OpenDialog(benchmark::State& state)
{
    DialogBench::Inputs inputs;
    TimeOpenings(state, [&] { return inputs.Open(); });
}
BENCHMARK(BM_OpenDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The style sheet the preset dialog's form gives its tab widget. Every widget
// below a widget with a style sheet runs through Qt's style-sheet style: it is
// polished by it, and a combo box's style change builds its drop-down.
const QString kFormTabStyleSheet = QStringLiteral("QTabWidget::tab-bar {\n     alignment: left;\n }");

// state.range(0): 1 when the combo boxes get their pop-ups at once, as the
// dialog's do (the floor then holds as many widgets), 0 for plain combo boxes.
// state.range(1): 1 when the floor's tab widget has the form's style sheet.
void BM_OpenFloorDialog(benchmark::State& state)
{
    const Floor::Composition& composition = DialogComposition();
    const QString sheet = state.range(1) != 0 ? kFormTabStyleSheet : QString();
    TimeOpenings(state, [&] { return Floor::Build(composition, state.range(0) != 0, sheet); });
    state.counters["kinds_counted"] = composition.Total();
}
BENCHMARK(BM_OpenFloorDialog)
    ->ArgNames({"comboPopups", "tabStyleSheet"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// Every built-in preset in turn, as a person walks down the list.
void BM_SwitchPreset(benchmark::State& state)
{
    DialogBench::Inputs inputs;
    auto dialog = inputs.Open();
    dialog->show();
    DialogBench::Settle();
    QComboBox* box = DialogBench::PresetBox(*dialog);
    Samples samples;
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % box->count();
        const auto start = Samples::Clock::now();
        box->setCurrentIndex(next);
        QApplication::processEvents();
        samples.Stop(state, start);
    }
    samples.Report(state);
    state.counters["presets"] = box->count();
}
BENCHMARK(BM_SwitchPreset)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return DialogBench::Main(argc, argv);
}
