// Edits in an open preset dialog: one control edit through the stream's rules
// to the working copy, the same edit in a stream with 1 000 rules, a codec
// change; and open / accept / close cycles of the dialog against resident memory.
#include "dialog_support.h"
#include "floor/WidgetTree.h"

#include "DataHelper.h"
#include "Preset.h"
#include "Property.h"
#include "PropertySerializer.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QKeyEvent>
#include <QPixmapCache>
#include <QPushButton>
#include <QSlider>

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace {

using DialogBench::Samples;
using Orvex::Core::Property;

const std::string EDITED_PRESET = "mp4-h264-1080p";

Orvex::Conf::ConstPresetPtr Find(const std::vector<Orvex::Conf::ConstPresetPtr>& presets, const std::string& id)
{
    for (const auto& preset : presets)
        if (preset->GetId() == id)
            return preset;
    return nullptr;
}

QPushButton* OkButton(Orvex::Gui::PresetDialog& dialog)
{
    return dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}

// The rate-control block's quality slider on the video tab of the H.264 preset.
QSlider* QualitySlider(Orvex::Gui::PresetDialog& dialog)
{
    auto* page = dialog.findChild<QWidget*>(QStringLiteral("videoTab"));
    QSlider* slider = page ? page->findChild<QSlider*>(QStringLiteral("qualitySlider")) : nullptr;
    return slider && slider->isVisibleTo(&dialog) ? slider : nullptr;
}

// One step of the slider as a key press gives it, back and forth.
void RunSliderEdits(benchmark::State& state)
{
    DialogBench::Inputs inputs;
    auto dialog = inputs.Open(Find(inputs.presets, EDITED_PRESET));
    dialog->show();
    DialogBench::Settle();
    QSlider* slider = QualitySlider(*dialog);
    if (!slider) {
        state.SkipWithError("no visible quality slider on the video tab");
        return;
    }
    const int first = slider->value();
    Samples samples;
    bool up = true;
    for (auto _ : state) {
        const auto start = Samples::Clock::now();
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
        samples.Stop(state, start);
        up = !up;
    }
    // Every edit must reach the working copy, not only the first: end on the
    // starting value (which the first edit left), accept, and read it back.
    if (slider->value() == first)
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
    OkButton(*dialog)->click();
    const auto accepted = dialog->GetConvertationPreset();
    const std::string& sep = Property::SEPARATOR;
    const std::string quality = "streams" + sep + "0" + sep + "videoCodec" + sep + "quality";
    if (!accepted || !accepted->GetPresetData().ChildExistsByPath(quality) ||
        accepted->GetPresetData().ChildByPath(quality).GetInt64() != first)
        state.SkipWithError("the edits did not reach the working copy");
    samples.Report(state);
}

void BM_ControlEdit(benchmark::State& state)
{
    RunSliderEdits(state);
}
BENCHMARK(BM_ControlEdit)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// The built-in catalog with `count` more rules on the H.264 codec, each with the
// quality as its source and one of the encoder settings as its target, each
// allowing what the target's own constraint allows (so the form stays as it is
// and only the rule work grows).
Orvex::Platform::CatalogPtr CatalogWithRules(int count)
{
    std::vector<std::pair<std::string, Property>> files;
    for (const char* name : {"formats", "codecs", "filters", "encoders", "presets", "texts.core"}) {
        const QString path = QStringLiteral(":/catalog/%1.json").arg(QLatin1String(name));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        const std::string text = file.readAll().toStdString();
        Property tree;
        Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputString::Create(&text), true);
        files.emplace_back(path.toStdString(), std::move(tree));
    }
    const std::string& sep = Property::SEPARATOR;
    for (auto& file : files) {
        // The file's top node is its root ("catalog"), so paths start below it.
        const std::string itemPath = "codecs" + sep + "videoCodec" + sep + "h264";
        if (!file.second.ChildExistsByPath(itemPath))
            continue;
        Property& item = file.second.ChildByPath(itemPath);
        const Property constraints = item["constraints"];
        Property& rules = item.ChildExists("rules") ? item["rules"] : item.SetChild("rules");
        const char* targets[] = {"encode/preset", "encode/tune", "encode/profile"};
        for (int i = 0; i < count; ++i) {
            Property& rule = rules.SetChild("bench-rule-" + std::to_string(i));
            rule.SetChild("source", std::string("videoCodec") + sep + "quality");
            Property& condition = rule.SetChild("condition");
            condition.SetChild("type", "int");
            condition.SetChild("min", int64_t(0));
            condition.SetChild("max", int64_t(51));
            const std::string target = targets[i % 3];
            rule.SetChild("target", "videoCodec" + sep + target);
            rule.SetChild("constraint", constraints[target]);
        }
    }
    return Orvex::Platform::Catalog::FromTrees(files);
}

void BM_ControlEditWithRules(benchmark::State& state)
{
    const Orvex::Platform::CatalogPtr catalog = CatalogWithRules(int(state.range(0)));
    if (!catalog) {
        state.SkipWithError("cannot read the built-in catalog");
        return;
    }
    Orvex::Platform::SetActiveCatalog(catalog);
    // What the stream will collect: the codec's rules, the added ones among them.
    std::vector<Orvex::Conf::PresetRuleEntry> rules;
    if (const auto helper = Orvex::Conf::CreateDataHelperAuto(Orvex::Conf::IPreset::KEY_FILTER_VIDEO_CODEC, "h264"))
        helper->GetRules(rules);
    RunSliderEdits(state);
    Orvex::Platform::SetActiveCatalog(nullptr);
    state.counters["codec_rules"] = double(rules.size());
}
BENCHMARK(BM_ControlEditWithRules)->ArgName("rules")->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The video codec chooser from H.264 to H.265 and back: the codec widget is
// rebuilt, the rules reloaded, mode, bitrate and quality carried over.
void BM_CodecChange(benchmark::State& state)
{
    DialogBench::Inputs inputs;
    auto dialog = inputs.Open(Find(inputs.presets, EDITED_PRESET));
    dialog->show();
    DialogBench::Settle();
    auto* page = dialog->findChild<QWidget*>(QStringLiteral("videoTab"));
    QComboBox* codecs = page ? page->findChild<QComboBox*>(QStringLiteral("codecBox")) : nullptr;
    const int h264 = codecs ? codecs->findText(QStringLiteral("H.264"), Qt::MatchStartsWith) : -1;
    const int h265 = codecs ? codecs->findText(QStringLiteral("H.265"), Qt::MatchStartsWith) : -1;
    if (h264 < 0 || h265 < 0) {
        state.SkipWithError("no H.264 and H.265 in the video codec chooser");
        return;
    }
    Samples samples;
    bool to265 = true;
    for (auto _ : state) {
        const auto start = Samples::Clock::now();
        codecs->setCurrentIndex(to265 ? h265 : h264);
        QApplication::processEvents();
        samples.Stop(state, start);
        to265 = !to265;
    }
    if (!OkButton(*dialog)->isEnabled())
        state.SkipWithError("the codec change did not reach the working copy (OK stays disabled)");
    samples.Report(state);
}
BENCHMARK(BM_CodecChange)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

size_t HeapInUse()
{
    return mallinfo2().uordblks;
}

// One open, accept with Return (where the focus is, as a person presses it)
// and close; counts the dialogs that Return accepted.
class Cycler
{
public:
    void operator()()
    {
        auto dialog = m_inputs.Open();
        dialog->show();
        QApplication::processEvents();
        QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        accepted += dialog->result() == QDialog::Accepted;
        dialog.reset();
        DialogBench::Settle();
    }
    int accepted = 0;

private:
    DialogBench::Inputs m_inputs;
};

// Open / accept / close, state.range(0) times after a warm-up; growth of
// resident memory and of the heap in use per cycle.
void BM_OpenAcceptCloseCycles(benchmark::State& state)
{
    Cycler cycle;
    const int cycles = int(state.range(0));
    int& accepted = cycle.accepted;
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i) // caches, fonts, the log file
            cycle();
        malloc_trim(0);
        const size_t residentBefore = ResidentBytes();
        const size_t heapBefore = HeapInUse();
        accepted = 0;
        for (int i = 0; i < cycles; ++i)
            cycle();
        malloc_trim(0);
        state.counters["rss_bytes_per_cycle"] = (double(ResidentBytes()) - double(residentBefore)) / cycles;
        state.counters["heap_bytes_per_cycle"] = (double(HeapInUse()) - double(heapBefore)) / cycles;
        state.counters["accepted"] = accepted;
        state.counters["pixmap_cache_limit_kb"] = QPixmapCache::cacheLimit();
    }
    if (accepted != cycles)
        state.SkipWithError("Return did not accept every dialog");
}
BENCHMARK(BM_OpenAcceptCloseCycles)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

// The same cycles with the floor: the dialog's shown tree rebuilt in plain Qt
// (floor/WidgetTree.h), its button box accepting on Return.
void BM_OpenAcceptCloseCycles_Floor(benchmark::State& state)
{
    FloorTree::Node tree;
    {
        DialogBench::Inputs inputs;
        auto dialog = inputs.Open();
        dialog->show();
        for (int round = 0; round < 10; ++round)
            DialogBench::Settle();
        tree = FloorTree::Record(dialog.get());
    }
    int accepted = 0;
    const auto cycle = [&] {
        auto dialog = FloorTree::BuildDialog(tree);
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            QObject::connect(buttons, &QDialogButtonBox::accepted, dialog.get(), &QDialog::accept);
        dialog->show();
        QApplication::processEvents();
        QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog.get();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        accepted += dialog->result() == QDialog::Accepted;
        dialog.reset();
        DialogBench::Settle();
    };
    const int cycles = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < 50; ++i)
            cycle();
        malloc_trim(0);
        const size_t residentBefore = ResidentBytes();
        const size_t heapBefore = HeapInUse();
        accepted = 0;
        for (int i = 0; i < cycles; ++i)
            cycle();
        malloc_trim(0);
        state.counters["rss_bytes_per_cycle"] = (double(ResidentBytes()) - double(residentBefore)) / cycles;
        state.counters["heap_bytes_per_cycle"] = (double(HeapInUse()) - double(heapBefore)) / cycles;
        state.counters["accepted"] = accepted;
    }
}
BENCHMARK(BM_OpenAcceptCloseCycles_Floor)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

// The same cycles past the cap of Qt's pixmap cache. Each dialog's resize
// widget paints its lock check box from a style-sheet image that is loaded
// anew per widget, so each cycle adds a pixmap to the cache until the cache
// is full (QPixmapCache::cacheLimit, 10 MB by default, some 11 000 cycles);
// from then on Qt replaces its oldest entries. The cap is lowered to 256 KB
// here so that the warm-up fills it; the heap growth per cycle is then given
// for state.range(0) windows of 1 000 cycles each. The cache's text keys of
// replaced entries stay until its flush timer (every 30 s) drops them.
void BM_OpenAcceptCloseCyclesPastPixmapCacheCap(benchmark::State& state)
{
    constexpr int kCapKb = 256;
    constexpr int kWindow = 1000;
    const int previousLimit = QPixmapCache::cacheLimit();
    QPixmapCache::setCacheLimit(kCapKb);
    Cycler cycle;
    const int windows = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) // fills the lowered cap (about 0.9 KB a cycle)
            cycle();
        malloc_trim(0);
        const size_t residentStart = ResidentBytes();
        const size_t heapStart = HeapInUse();
        for (int window = 1; window <= windows; ++window) {
            malloc_trim(0);
            const size_t heapBefore = HeapInUse();
            for (int i = 0; i < kWindow; ++i)
                cycle();
            malloc_trim(0);
            state.counters["heap_bytes_per_cycle_window" + std::to_string(window)] =
                (double(HeapInUse()) - double(heapBefore)) / kWindow;
        }
        state.counters["heap_bytes_per_cycle"] = (double(HeapInUse()) - double(heapStart)) / (windows * kWindow);
        state.counters["rss_bytes_per_cycle"] = (double(ResidentBytes()) - double(residentStart)) / (windows * kWindow);
        state.counters["pixmap_cache_limit_kb"] = QPixmapCache::cacheLimit();
    }
    QPixmapCache::setCacheLimit(previousLimit);
    if (cycle.accepted != 600 + windows * kWindow)
        state.SkipWithError("Return did not accept every dialog");
}
BENCHMARK(BM_OpenAcceptCloseCyclesPastPixmapCacheCap)->ArgName("windows")->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    return DialogBench::Main(argc, argv);
}
