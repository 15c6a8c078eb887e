// The preset dialog beside its plain-Qt floor, case by case in one run: open
// with the first load, a preset switch, a codec change, one slider edit
// reaching the working copy, the same edit with its repaint.
//
// The floor is the shown dialog's own widget tree rebuilt in plain Qt
// (floor/WidgetTree.h): the same classes, names, texts, entries, values,
// pictures, sizes and layouts, nothing bound. Its switch replays what the
// dialog's switch changes: in each layout that holds a settings widget the
// old widgets are deleted and the next preset's built, the codec choosers
// refilled, the tabs set, the dialog sized, and every other widget whose
// shown state the switch changed (text, entries, choice, value, visibility,
// enabled, tool tip, e.g. the summary line under the preset list) is given
// the dialog's. Its codec change replaces the codec widget the same way and
// sets the states the dialog's codec change set. Its edit writes the value
// into the preset held as a QJsonObject tree and sets what the dialog's step
// changed (the value label, the summary line, the preset list's tool tip).
// Each floor first replays its changes once untimed and compares its shown
// tree with the dialog's: "unmatched" counts the widgets that differ (0
// when the floor shows what the dialog showed).
//
//   build/bench/bench_dialog_speed --benchmark_repetitions=10
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include "dialog_support.h"
#include "floor/WidgetTree.h"

#include "Property.h"
#include "PropertySerializer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QSlider>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using DialogBench::Samples;
using FloorTree::Node;

const char* const kSlots[] = {"formatLayout",         "videoResizeLayout", "videoCodecLayout",
                              "videoFrameRateLayout", "audioCodecLayout",  "audioResampleLayout"};
const char* const kLines[] = {"line", "line_2", "line_3", "line_4"};

void SettleFully()
{
    for (int round = 0; round < 10; ++round)
        DialogBench::Settle();
}

Node RecordShown(Orvex::Gui::PresetDialog& dialog)
{
    SettleFully();
    return FloorTree::Record(&dialog);
}

// The trees of the dialog on each built-in preset, as shown after the load.
const std::vector<Node>& PresetTrees()
{
    static const std::vector<Node> trees = [] {
        std::vector<Node> recorded;
        DialogBench::Inputs inputs;
        for (const auto& preset : inputs.presets) {
            auto dialog = inputs.Open(preset);
            dialog->show();
            recorded.push_back(RecordShown(*dialog));
        }
        return recorded;
    }();
    return trees;
}

QComboBox* CodecBox(QWidget& dialog, const char* page)
{
    auto* tab = dialog.findChild<QWidget*>(QString::fromLatin1(page));
    return tab ? tab->findChild<QComboBox*>(QStringLiteral("codecBox")) : nullptr;
}

// The node that holds the layout named name, and the layout's position in it.
std::pair<const Node*, int> FindLayout(const Node& node, const QString& name)
{
    for (size_t i = 0; i < node.layouts.size(); ++i) {
        if (node.layouts[i].name == name)
            return {&node, int(i)};
    }
    for (const Node& child : node.children) {
        const auto found = FindLayout(child, name);
        if (found.first)
            return found;
    }
    return {nullptr, -1};
}

using States = std::vector<std::pair<QWidget*, const Node*>>;

// The paths of the widgets that the settings layouts hold in tree: a switch
// rebuilds them rather than changing them.
QStringList SlotRoots(const Node& tree)
{
    QStringList roots;
    for (const auto& [path, node] : FloorTree::Flatten(tree)) {
        const std::vector<QString> steps = FloorTree::ChildSteps(*node);
        for (const FloorTree::LayoutNode& layout : node->layouts) {
            const bool isSlot = std::any_of(std::begin(kSlots), std::end(kSlots),
                                            [&](const char* slot) { return layout.name == QLatin1String(slot); });
            if (!isSlot)
                continue;
            for (const FloorTree::LayoutItem& item : layout.items) {
                if (item.kind == FloorTree::LayoutItem::Widget)
                    roots << path + QLatin1Char('/') + steps[size_t(item.child)];
            }
        }
    }
    return roots;
}

// What going from one shown tree to the next changes in the floor's lasting
// widgets (those outside the settings layouts): each changed widget with the
// state to give it. Paths the floor lacks are counted in missing.
States PlanStates(QDialog& floor, const Node& from, const Node& to, int& missing, bool rebuildsSlots,
                  const QStringList& leaveOut = {})
{
    std::map<QString, QWidget*> live;
    FloorTree::FlattenLive(&floor, QString(), live);
    const FloorTree::Paths targets = FloorTree::Flatten(to);
    const QStringList skip = rebuildsSlots ? SlotRoots(from) + SlotRoots(to) + leaveOut : leaveOut;
    States states;
    for (const QString& path : FloorTree::ChangedPaths(from, to, skip)) {
        const auto widget = live.find(path);
        if (widget == live.end()) {
            ++missing;
            continue;
        }
        states.emplace_back(widget->second, targets.at(path));
    }
    return states;
}

// How many shown states of the floor differ from target; the first few are logged.
int Unmatched(QDialog& floor, const Node& target, const char* what)
{
    const QStringList paths = FloorTree::ChangedPaths(FloorTree::Record(&floor), target);
    for (int i = 0; i < paths.size() && i < 3; ++i)
        std::fprintf(stderr, "%s: the floor does not show what the dialog showed at %s\n", what, qPrintable(paths[i]));
    return int(paths.size());
}

// The floor's switch to the dialog shown as target; states are the lasting
// widgets' changes (PlanStates).
void ReplaySwitch(QDialog& floor, const Node& target, bool slotsOnly = false,
                  const std::vector<const char*>& onlySlots = {}, const States& states = {})
{
    const std::vector<const char*> slotNames =
        onlySlots.empty() ? std::vector<const char*>(std::begin(kSlots), std::end(kSlots)) : onlySlots;
    if (!slotsOnly) {
        if (const Node* box = FloorTree::FindNode(target, QStringLiteral("presetBox")))
            floor.findChild<QComboBox*>(QStringLiteral("presetBox"))->setCurrentIndex(box->index);
    }
    for (const char* slot : slotNames) {
        auto* layout = floor.findChild<QLayout*>(QString::fromLatin1(slot));
        if (!layout)
            continue;
        while (QLayoutItem* item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        const auto [holder, position] = FindLayout(target, QString::fromLatin1(slot));
        if (!holder)
            continue;
        auto* box = qobject_cast<QBoxLayout*>(layout);
        for (const FloorTree::LayoutItem& item : holder->layouts[size_t(position)].items) {
            if (item.kind != FloorTree::LayoutItem::Widget)
                continue;
            QWidget* widget = FloorTree::Build(holder->children[size_t(item.child)], layout->parentWidget());
            if (box)
                box->addWidget(widget, item.stretch);
            else
                layout->addWidget(widget);
        }
    }
    // The choosers' lists and choices, as the load sets them.
    for (const char* page : {"videoTab", "audioTab"}) {
        QComboBox* box = CodecBox(floor, page);
        const Node* pageNode = FloorTree::FindNode(target, QString::fromLatin1(page));
        const Node* boxNode = pageNode ? FloorTree::FindNode(*pageNode, QStringLiteral("codecBox")) : nullptr;
        if (!box || !boxNode)
            continue;
        if (!slotsOnly) {
            box->clear();
            box->addItems(boxNode->items);
        }
        box->setCurrentIndex(boxNode->index);
    }
    for (const auto& [widget, node] : states)
        FloorTree::ApplyState(widget, *node);
    if (slotsOnly)
        return;
    for (const char* line : kLines) {
        if (const Node* node = FloorTree::FindNode(target, QString::fromLatin1(line)))
            floor.findChild<QWidget*>(QString::fromLatin1(line))->setVisible(!node->hidden);
    }
    auto* tabs = floor.findChild<QTabWidget*>(QStringLiteral("mediaDataWidget"));
    const Node* tabsNode = FloorTree::FindNode(target, QStringLiteral("mediaDataWidget"));
    if (tabs && tabsNode) {
        std::vector<QWidget*> pages;
        for (const char* page : {"videoTab", "audioTab"})
            pages.push_back(floor.findChild<QWidget*>(QString::fromLatin1(page)));
        while (tabs->count() > 0)
            tabs->removeTab(0);
        for (size_t i = 0; i < tabsNode->children.size(); ++i) {
            for (QWidget* page : pages) {
                if (page && page->objectName() == tabsNode->children[i].name)
                    tabs->addTab(page, tabsNode->items.value(int(i)));
            }
        }
        tabs->setVisible(!tabsNode->hidden);
    }
    floor.setWindowTitle(target.text);
    floor.adjustSize();
}

// --- Open, with the first load ------------------------------------------------

template <class Open>
void TimeOpenings(benchmark::State& state, Open open)
{
    Samples samples;
    int widgets = 0;
    for (auto _ : state) {
        const int before = QApplication::allWidgets().size();
        const auto start = Samples::Clock::now();
        auto dialog = open();
        dialog->show();
        QApplication::processEvents();
        samples.Stop(state, start);
        widgets = QApplication::allWidgets().size() - before;
        dialog.reset();
        DialogBench::Settle();
    }
    samples.Report(state);
    state.counters["widgets"] = widgets;
}

void BM_Open(benchmark::State& state)
{
    DialogBench::Inputs inputs;
    TimeOpenings(state, [&] { return inputs.Open(); });
}
BENCHMARK(BM_Open)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_Open_Floor(benchmark::State& state)
{
    const Node& first = PresetTrees().front();
    TimeOpenings(state, [&] { return FloorTree::BuildDialog(first); });
}
BENCHMARK(BM_Open_Floor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// --- Preset switch, walking all built-in presets ---------------------------------

void BM_Switch(benchmark::State& state)
{
    DialogBench::Inputs inputs;
    auto dialog = inputs.Open();
    dialog->show();
    SettleFully();
    QComboBox* box = DialogBench::PresetBox(*dialog);
    // The presets' rows, not the group headings between them.
    std::vector<int> rows;
    for (int row = 0; row < box->count(); ++row) {
        if (box->model()->flags(box->model()->index(row, box->modelColumn())) & Qt::ItemIsSelectable)
            rows.push_back(row);
    }
    Samples samples;
    size_t next = 0;
    for (auto _ : state) {
        next = (next + 1) % rows.size();
        const auto start = Samples::Clock::now();
        box->setCurrentIndex(rows[next]);
        QApplication::processEvents();
        samples.Stop(state, start);
    }
    samples.Report(state);
    state.counters["presets"] = double(rows.size());
}
BENCHMARK(BM_Switch)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_Switch_Floor(benchmark::State& state)
{
    const std::vector<Node>& trees = PresetTrees();
    auto floor = FloorTree::BuildDialog(trees.front());
    floor->show();
    SettleFully();
    // The states each switch changes, planned once: going to tree i from tree i - 1.
    std::vector<States> plans(trees.size());
    int missing = 0;
    for (size_t i = 0; i < trees.size(); ++i)
        plans[i] = PlanStates(*floor, trees[(i + trees.size() - 1) % trees.size()], trees[i], missing, true);
    // One round untimed, checking that the floor shows what the dialog showed.
    int unmatched = 0;
    for (size_t i = 1; i <= trees.size(); ++i) {
        ReplaySwitch(*floor, trees[i % trees.size()], false, {}, plans[i % trees.size()]);
        SettleFully();
        unmatched += Unmatched(*floor, trees[i % trees.size()], "switch");
    }
    Samples samples;
    size_t next = 0;
    for (auto _ : state) {
        next = (next + 1) % trees.size();
        const auto start = Samples::Clock::now();
        ReplaySwitch(*floor, trees[next], false, {}, plans[next]);
        QApplication::processEvents();
        samples.Stop(state, start);
    }
    samples.Report(state);
    state.counters["presets"] = double(trees.size());
    state.counters["unmatched"] = unmatched + missing;
}
BENCHMARK(BM_Switch_Floor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// --- Codec change H.264 <-> H.265 ----------------------------------------------

const std::string kEdited = "mp4-h264-1080p";

Orvex::Conf::ConstPresetPtr Find(const std::vector<Orvex::Conf::ConstPresetPtr>& presets, const std::string& id)
{
    for (const auto& preset : presets)
        if (preset->GetId() == id)
            return preset;
    return nullptr;
}

int CodecIndex(QComboBox* box, const char* prefix)
{
    return box ? box->findText(QString::fromLatin1(prefix), Qt::MatchStartsWith) : -1;
}

// The dialog on the edited preset with H.264, and with H.265 chosen.
const std::pair<Node, Node>& CodecTrees()
{
    static const std::pair<Node, Node> trees = [] {
        DialogBench::Inputs inputs;
        auto dialog = inputs.Open(Find(inputs.presets, kEdited));
        dialog->show();
        Node h264 = RecordShown(*dialog);
        QComboBox* box = CodecBox(*dialog, "videoTab");
        box->setCurrentIndex(CodecIndex(box, "H.265"));
        Node h265 = RecordShown(*dialog);
        return std::make_pair(std::move(h264), std::move(h265));
    }();
    return trees;
}

void BM_CodecChange(benchmark::State& state)
{
    DialogBench::Inputs inputs;
    auto dialog = inputs.Open(Find(inputs.presets, kEdited));
    dialog->show();
    SettleFully();
    QComboBox* codecs = CodecBox(*dialog, "videoTab");
    const int h264 = CodecIndex(codecs, "H.264");
    const int h265 = CodecIndex(codecs, "H.265");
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
    samples.Report(state);
}
BENCHMARK(BM_CodecChange)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

void BM_CodecChange_Floor(benchmark::State& state)
{
    const auto& [h264, h265] = CodecTrees();
    auto floor = FloorTree::BuildDialog(h264);
    floor->show();
    SettleFully();
    int missing = 0;
    const States to265States = PlanStates(*floor, h264, h265, missing, true);
    const States to264States = PlanStates(*floor, h265, h264, missing, true);
    int unmatched = 0;
    for (bool to265 : {true, false}) {
        ReplaySwitch(*floor, to265 ? h265 : h264, true, {"videoCodecLayout"}, to265 ? to265States : to264States);
        SettleFully();
        unmatched += Unmatched(*floor, to265 ? h265 : h264, "codec change");
    }
    state.counters["unmatched"] = unmatched + missing;
    Samples samples;
    bool to265 = true;
    for (auto _ : state) {
        const auto start = Samples::Clock::now();
        ReplaySwitch(*floor, to265 ? h265 : h264, true, {"videoCodecLayout"}, to265 ? to265States : to264States);
        QApplication::processEvents();
        samples.Stop(state, start);
        to265 = !to265;
    }
    samples.Report(state);
}
BENCHMARK(BM_CodecChange_Floor)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

// --- One slider edit ------------------------------------------------------------

QSlider* QualitySlider(QWidget& dialog)
{
    auto* page = dialog.findChild<QWidget*>(QStringLiteral("videoTab"));
    return page ? page->findChild<QSlider*>(QStringLiteral("qualitySlider")) : nullptr;
}

// Steps the slider back and forth; with repaint, the event loop runs after each step.
void TimeSliderSteps(benchmark::State& state, QSlider* slider, bool repaint)
{
    if (!slider || !slider->isVisible()) {
        state.SkipWithError("no visible quality slider on the video tab");
        return;
    }
    Samples samples;
    bool up = true;
    for (auto _ : state) {
        const auto start = Samples::Clock::now();
        slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
        if (repaint)
            QApplication::processEvents();
        samples.Stop(state, start);
        up = !up;
    }
    samples.Report(state);
}

void DialogEdit(benchmark::State& state, bool repaint)
{
    DialogBench::Inputs inputs;
    auto dialog = inputs.Open(Find(inputs.presets, kEdited));
    dialog->show();
    SettleFully();
    // The first edit enables OK; the figure is for the edits after it.
    QSlider* slider = QualitySlider(*dialog);
    if (slider)
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    SettleFully();
    TimeSliderSteps(state, slider, repaint);
}

// The edited preset as a JSON tree, the floor's working copy.
QJsonObject PresetJson()
{
    DialogBench::Inputs inputs;
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(Find(inputs.presets, kEdited)->GetPresetData(),
                                               Orvex::Core::DataOutputString::Create(&text), true);
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// Writes value at path into the tree, copying the objects and arrays on the way as a JSON edit does.
QJsonValue WithValue(const QJsonValue& node, const QStringList& path, int at, const QJsonValue& value)
{
    if (at == path.size())
        return value;
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        const int index = path[at].toInt();
        array[index] = WithValue(array.at(index), path, at + 1, value);
        return array;
    }
    QJsonObject object = node.toObject();
    object[path[at]] = WithValue(object.value(path[at]), path, at + 1, value);
    return object;
}

// The dialog on the edited preset after one slider step up and after the step
// back: what the floor's edits show.
const std::pair<Node, Node>& EditTrees()
{
    static const std::pair<Node, Node> trees = [] {
        DialogBench::Inputs inputs;
        auto dialog = inputs.Open(Find(inputs.presets, kEdited));
        dialog->show();
        SettleFully();
        QSlider* slider = QualitySlider(*dialog);
        if (!slider)
            return std::make_pair(Node(), Node());
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        Node up = RecordShown(*dialog);
        slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
        Node down = RecordShown(*dialog);
        return std::make_pair(std::move(up), std::move(down));
    }();
    return trees;
}

// The floor's edit: the slider's value into the JSON tree, and every other
// widget whose look the dialog's step changed (its value label, the summary
// line, the preset list's tool tip) set to what the dialog showed.
struct FloorEdit {
    std::unique_ptr<QDialog> floor;
    QJsonObject preset = PresetJson();
    QStringList path;
    States upStates, downStates;
    int unmatched = 0;

    FloorEdit()
    {
        const auto& [up, down] = EditTrees();
        floor = FloorTree::BuildDialog(down);
        floor->show();
        SettleFully();
        // The path of the quality below the root node of the serialized tree.
        const QJsonObject root = preset;
        path = QStringList{root.keys().value(0), QStringLiteral("streams"), QStringLiteral("0"),
                           QStringLiteral("videoCodec"), QStringLiteral("quality")};
        if (!root.value(path[0]).isObject() || !root.value(path[0]).toObject().contains(path[1]))
            path.removeFirst();
        QSlider* slider = QualitySlider(*floor);
        if (!slider)
            return;
        // The slider's own state is the person's step, not a change to replay.
        std::map<QString, QWidget*> live;
        FloorTree::FlattenLive(floor.get(), QString(), live);
        QStringList sliderPath;
        for (const auto& [at, widget] : live) {
            if (widget == slider)
                sliderPath << at;
        }
        int missing = 0;
        upStates = PlanStates(*floor, down, up, missing, false, sliderPath);
        downStates = PlanStates(*floor, up, down, missing, false, sliderPath);
        const int upValue = FloorTree::FindNode(up, QStringLiteral("qualitySlider"))->value;
        QObject::connect(slider, &QSlider::valueChanged, floor.get(), [this, upValue](int value) {
            preset = WithValue(preset, path, 0, value).toObject();
            for (const auto& [widget, node] : value == upValue ? upStates : downStates)
                FloorTree::ApplyState(widget, *node);
        });
        // One step each way untimed, checking that the floor shows what the dialog showed.
        slider->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        SettleFully();
        unmatched += Unmatched(*floor, up, "edit");
        slider->triggerAction(QAbstractSlider::SliderSingleStepSub);
        SettleFully();
        unmatched += Unmatched(*floor, down, "edit") + missing;
    }
};

void BM_Edit(benchmark::State& state)
{
    DialogEdit(state, false);
}
BENCHMARK(BM_Edit)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The value at path in the tree, or an undefined value.
QJsonValue ValueAt(const QJsonValue& node, const QStringList& path)
{
    QJsonValue at = node;
    for (const QString& key : path)
        at = at.isArray() ? at.toArray().at(key.toInt()) : at.toObject().value(key);
    return at;
}

void BM_Edit_FloorJson(benchmark::State& state)
{
    FloorEdit edit;
    QSlider* slider = QualitySlider(*edit.floor);
    if (!ValueAt(edit.preset, edit.path).isDouble()) {
        state.SkipWithError("no quality in the preset's JSON tree");
        return;
    }
    TimeSliderSteps(state, slider, false);
    if (slider && ValueAt(edit.preset, edit.path).toInt() != slider->value())
        state.SkipWithError("the edits did not reach the JSON tree");
    state.counters["unmatched"] = edit.unmatched;
}
BENCHMARK(BM_Edit_FloorJson)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_EditRepaint(benchmark::State& state)
{
    DialogEdit(state, true);
}
BENCHMARK(BM_EditRepaint)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_EditRepaint_Floor(benchmark::State& state)
{
    FloorEdit edit;
    TimeSliderSteps(state, QualitySlider(*edit.floor), true);
    state.counters["unmatched"] = edit.unmatched;
}
BENCHMARK(BM_EditRepaint_Floor)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(0.5);

} // namespace

int main(int argc, char** argv)
{
    return DialogBench::Main(argc, argv);
}
