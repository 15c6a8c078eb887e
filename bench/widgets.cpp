// Settings widgets beside a plain-Qt floor of the same widgets, in one run.
//
// Every widget kind a host drives (each widget the factories make, the codec
// chooser and a generated widget of 50 fields) is created and driven as the
// dialog drives it: ResetControls, SetConstraints, SetData, GetData, release.
// Its floor is built from the widget itself: the same Qt classes (the nearest
// plain Qt base of each class) in the same tree and layouts, labels with the
// same texts, combo boxes with the same entries and size policy, then driven
// with plain Qt calls (clear the boxes and add each entry with a value, set
// ranges and values, read every value back) and deleted. Nothing in the floor
// is bound to a property.
//
// Also: the resize widget driven alone beside its floor driven alone, and the
// generated widget's GetData and SetData per field at 10 to 1 000 fields. The
// heap growth over create / release cycles is in widget_memory.cpp.
#include "WidgetKinds.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace WidgetKinds;

namespace {

// ---------------------------------------------------------------------------
// The floor: a plain-Qt copy of a widget's tree

// What one widget of the tree is, with enough to rebuild and drive it.
struct Shape {
    QString plainClass; // the nearest plain Qt class
    QString text;       // label, button, line edit, group box title
    QStringList items;  // combo box entries
    int index = -1;     // combo box current index
    QComboBox::SizeAdjustPolicy adjust = QComboBox::AdjustToContentsOnFirstShow;
    bool editable = false;
    int minimum = 0, maximum = 0, value = 0; // spin boxes and sliders
    Qt::Orientation orientation = Qt::Horizontal;
    bool checked = false;
    bool visible = true;
    std::vector<Shape> children; // for containers
    // The layout of a container, as (kind, items); items point into children by
    // position or describe nested layouts and spacers.
    struct LayoutItem {
        enum Kind { Widget, Layout, Spacer } kind = Widget;
        int child = -1;   // Widget: position in children
        int layout = -1;  // Layout: position in layouts
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1; // grids and forms
        QSize spacer;
        QSizePolicy::Policy horizontal = QSizePolicy::Minimum, vertical = QSizePolicy::Minimum;
    };
    struct LayoutShape {
        QString kind; // QVBoxLayout, QHBoxLayout, QGridLayout, QFormLayout
        std::vector<LayoutItem> items;
    };
    std::vector<LayoutShape> layouts; // [0] is the container's own layout, if any
};

// Plain Qt classes the floor builds; anything else becomes the nearest of these.
const char* const kPlainClasses[] = {
    "QComboBox", "QCheckBox", "QRadioButton", "QToolButton", "QPushButton", "QSpinBox", "QDoubleSpinBox",
    "QSlider", "QLineEdit", "QTextBrowser", "QPlainTextEdit", "QTextEdit", "QLabel", "QGroupBox",
    "QDialogButtonBox", "QTabWidget", "QStackedWidget", "QFrame", "QWidget",
};

QString PlainClass(const QObject* object)
{
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        for (const char* plain : kPlainClasses) {
            if (qstrcmp(meta->className(), plain) == 0)
                return QString::fromLatin1(plain);
        }
    }
    return QStringLiteral("QWidget");
}

// Qt widgets whose children are their own inner parts, not part of the form.
bool IsLeaf(const QString& plainClass)
{
    return plainClass != QLatin1String("QWidget") && plainClass != QLatin1String("QFrame") &&
           plainClass != QLatin1String("QGroupBox") && plainClass != QLatin1String("QStackedWidget");
}

Shape Record(QWidget* widget);

void RecordLayout(QLayout* layout, QWidget* owner, std::map<QWidget*, int>& positions, Shape& shape, int slot)
{
    Shape::LayoutShape& mine = shape.layouts[size_t(slot)];
    if (qobject_cast<QFormLayout*>(layout))
        mine.kind = QStringLiteral("QFormLayout");
    else if (qobject_cast<QGridLayout*>(layout))
        mine.kind = QStringLiteral("QGridLayout");
    else if (auto* box = qobject_cast<QBoxLayout*>(layout))
        mine.kind = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft
                        ? QStringLiteral("QHBoxLayout")
                        : QStringLiteral("QVBoxLayout");
    else
        mine.kind = QStringLiteral("QVBoxLayout");
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        Shape::LayoutItem entry;
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->getItemPosition(i, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            QFormLayout::ItemRole role;
            form->getItemPosition(i, &entry.row, &role);
            entry.column = int(role);
        }
        if (QWidget* child = item->widget()) {
            const auto found = positions.find(child);
            if (found == positions.end())
                continue;
            entry.kind = Shape::LayoutItem::Widget;
            entry.child = found->second;
        } else if (QLayout* nested = item->layout()) {
            entry.kind = Shape::LayoutItem::Layout;
            entry.layout = int(shape.layouts.size());
            shape.layouts.emplace_back();
            RecordLayout(nested, owner, positions, shape, entry.layout);
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            entry.kind = Shape::LayoutItem::Spacer;
            entry.spacer = spacer->sizeHint();
            entry.horizontal = spacer->sizePolicy().horizontalPolicy();
            entry.vertical = spacer->sizePolicy().verticalPolicy();
        }
        shape.layouts[size_t(slot)].items.push_back(entry);
    }
}

Shape Record(QWidget* widget)
{
    Shape shape;
    shape.plainClass = PlainClass(widget);
    shape.visible = !widget->isHidden();
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < box->count(); ++i)
            shape.items << box->itemText(i);
        shape.index = box->currentIndex();
        // Both change when a box builds its drop-down.
        shape.adjust = box->sizeAdjustPolicy();
        shape.editable = box->isEditable();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        shape.text = label->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        shape.text = button->text();
        shape.checked = button->isChecked();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        shape.text = edit->text();
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        shape.minimum = spin->minimum();
        shape.maximum = spin->maximum();
        shape.value = spin->value();
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        shape.minimum = slider->minimum();
        shape.maximum = slider->maximum();
        shape.value = slider->value();
        shape.orientation = slider->orientation();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        shape.text = group->title();
    }
    if (IsLeaf(shape.plainClass))
        return shape;
    std::map<QWidget*, int> positions;
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (!childWidget || childWidget->isWindow())
            continue;
        positions[childWidget] = int(shape.children.size());
        shape.children.push_back(Record(childWidget));
    }
    if (QLayout* layout = widget->layout()) {
        shape.layouts.emplace_back();
        RecordLayout(layout, widget, positions, shape, 0);
    }
    return shape;
}

QWidget* Make(const QString& plainClass, QWidget* parent)
{
    // The classes of kPlainClasses.
    if (plainClass == QLatin1String("QComboBox"))
        return new QComboBox(parent);
    if (plainClass == QLatin1String("QCheckBox"))
        return new QCheckBox(parent);
    if (plainClass == QLatin1String("QRadioButton"))
        return new QRadioButton(parent);
    if (plainClass == QLatin1String("QToolButton"))
        return new QToolButton(parent);
    if (plainClass == QLatin1String("QPushButton"))
        return new QPushButton(parent);
    if (plainClass == QLatin1String("QSpinBox"))
        return new QSpinBox(parent);
    if (plainClass == QLatin1String("QDoubleSpinBox"))
        return new QDoubleSpinBox(parent);
    if (plainClass == QLatin1String("QSlider"))
        return new QSlider(parent);
    if (plainClass == QLatin1String("QLineEdit"))
        return new QLineEdit(parent);
    if (plainClass == QLatin1String("QTextBrowser"))
        return new QTextBrowser(parent);
    if (plainClass == QLatin1String("QPlainTextEdit"))
        return new QPlainTextEdit(parent);
    if (plainClass == QLatin1String("QTextEdit"))
        return new QTextEdit(parent);
    if (plainClass == QLatin1String("QLabel"))
        return new QLabel(parent);
    if (plainClass == QLatin1String("QGroupBox"))
        return new QGroupBox(parent);
    if (plainClass == QLatin1String("QDialogButtonBox"))
        return new QDialogButtonBox(parent);
    if (plainClass == QLatin1String("QTabWidget"))
        return new QTabWidget(parent);
    if (plainClass == QLatin1String("QStackedWidget"))
        return new QStackedWidget(parent);
    if (plainClass == QLatin1String("QFrame"))
        return new QFrame(parent);
    return new QWidget(parent);
}

QLayout* MakeLayout(const Shape& shape, int slot, const std::vector<QWidget*>& children, QWidget* owner)
{
    const Shape::LayoutShape& mine = shape.layouts[size_t(slot)];
    QLayout* layout = nullptr;
    if (mine.kind == QLatin1String("QFormLayout"))
        layout = new QFormLayout(owner);
    else if (mine.kind == QLatin1String("QGridLayout"))
        layout = new QGridLayout(owner);
    else if (mine.kind == QLatin1String("QHBoxLayout"))
        layout = new QHBoxLayout(owner);
    else
        layout = new QVBoxLayout(owner);
    for (const Shape::LayoutItem& item : mine.items) {
        QLayoutItem* entry = nullptr;
        QWidget* widget = nullptr;
        QLayout* nested = nullptr;
        switch (item.kind) {
        case Shape::LayoutItem::Widget: widget = children[size_t(item.child)]; break;
        case Shape::LayoutItem::Layout: nested = MakeLayout(shape, item.layout, children, nullptr); break;
        case Shape::LayoutItem::Spacer:
            entry = new QSpacerItem(item.spacer.width(), item.spacer.height(), item.horizontal, item.vertical);
            break;
        }
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            if (widget)
                grid->addWidget(widget, item.row, item.column, item.rowSpan, item.columnSpan);
            else if (nested)
                grid->addLayout(nested, item.row, item.column, item.rowSpan, item.columnSpan);
            else
                grid->addItem(entry, item.row, item.column, item.rowSpan, item.columnSpan);
        } else if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            const auto role = QFormLayout::ItemRole(item.column);
            if (widget)
                form->setWidget(item.row, role, widget);
            else if (nested)
                form->setLayout(item.row, role, nested);
            else
                form->setItem(item.row, role, entry);
        } else if (auto* box = qobject_cast<QBoxLayout*>(layout)) {
            if (widget)
                box->addWidget(widget);
            else if (nested)
                box->addLayout(nested);
            else
                box->addItem(entry);
        }
    }
    return layout;
}

QWidget* Build(const Shape& shape, QWidget* parent)
{
    QWidget* widget = Make(shape.plainClass, parent);
    if (auto* label = qobject_cast<QLabel*>(widget))
        label->setText(shape.text);
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->setText(shape.text);
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        group->setTitle(shape.text);
    else if (auto* slider = qobject_cast<QSlider*>(widget))
        slider->setOrientation(shape.orientation);
    else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        box->setEditable(shape.editable);
        box->setSizeAdjustPolicy(shape.adjust);
    }
    std::vector<QWidget*> children;
    children.reserve(shape.children.size());
    for (const Shape& child : shape.children)
        children.push_back(Build(child, widget));
    if (!shape.layouts.empty())
        MakeLayout(shape, 0, children, widget);
    if (!shape.visible && parent)
        widget->hide();
    return widget;
}

// The floor's drive: what the settings widget does to its inputs, in plain Qt.
void DriveFloor(QWidget* widget, const Shape& shape, std::vector<int>& values)
{
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // Entry by entry, each with a value, as any program that reads the
        // choice back fills a box.
        box->clear();
        for (int i = 0; i < shape.items.size(); ++i)
            box->addItem(shape.items[i], i);
        box->setCurrentIndex(shape.index);
        values.push_back(box->currentIndex());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->isCheckable())
            button->setChecked(shape.checked);
        values.push_back(button->isChecked());
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(shape.text);
        values.push_back(edit->text().size());
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        spin->setRange(shape.minimum, shape.maximum);
        spin->setValue(shape.value);
        values.push_back(spin->value());
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        slider->setRange(shape.minimum, shape.maximum);
        slider->setValue(shape.value);
        values.push_back(slider->value());
    }
    if (IsLeaf(shape.plainClass))
        return;
    size_t i = 0;
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (childWidget && !childWidget->isWindow() && i < shape.children.size())
            DriveFloor(childWidget, shape.children[i++], values);
    }
}

// A widget's floor shape, recorded from one created and driven instance.
const Shape& FloorShape(const Kind& kind)
{
    static std::map<std::string, Shape> shapes;
    auto found = shapes.find(kind.name);
    if (found == shapes.end()) {
        SettingsWidgetPtr widget = kind.create();
        Drive(*widget, kind.load);
        found = shapes.emplace(kind.name, Record(static_cast<QWidget*>(widget->GetWidgetPtr()))).first;
        widget.reset();
        FlushDeferredDeletes();
    }
    return found->second;
}

int CountWidgets(const Shape& shape)
{
    int count = 1;
    for (const Shape& child : shape.children)
        count += CountWidgets(child);
    return count;
}

// ---------------------------------------------------------------------------
// Benchmarks

void CreateAndDrive(benchmark::State& state, const Kind& kind)
{
    for (auto _ : state) {
        SettingsWidgetPtr widget = kind.create();
        Drive(*widget, kind.load);
        widget.reset();
        FlushDeferredDeletes();
    }
    state.counters["widgets"] = CountWidgets(FloorShape(kind));
}

void FloorCreateAndDrive(benchmark::State& state, const Kind& kind)
{
    const Shape& shape = FloorShape(kind);
    std::vector<int> values;
    for (auto _ : state) {
        std::unique_ptr<QWidget> widget(Build(shape, nullptr));
        values.clear();
        DriveFloor(widget.get(), shape, values);
        benchmark::DoNotOptimize(values.data());
        widget.reset();
        FlushDeferredDeletes();
    }
    state.counters["widgets"] = CountWidgets(shape);
}

void BM_Resize_DriveAlone(benchmark::State& state)
{
    const Kind& kind = KindNamed("resize");
    SettingsWidgetPtr widget = kind.create();
    for (auto _ : state)
        Drive(*widget, kind.load);
    widget.reset();
    FlushDeferredDeletes();
}

void BM_Floor_Resize_DriveAlone(benchmark::State& state)
{
    const Shape& shape = FloorShape(KindNamed("resize"));
    std::unique_ptr<QWidget> widget(Build(shape, nullptr));
    std::vector<int> values;
    for (auto _ : state) {
        values.clear();
        DriveFloor(widget.get(), shape, values);
        benchmark::DoNotOptimize(values.data());
    }
}

// Per field: items are fields, so the rate is flat when the cost is linear.
void BM_Generated_GetData(benchmark::State& state)
{
    const Kind kind = Generated(int(state.range(0)));
    SettingsWidgetPtr widget = kind.create();
    Drive(*widget, kind.load);
    for (auto _ : state)
        benchmark::DoNotOptimize(widget->GetData());
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
    widget.reset();
    FlushDeferredDeletes();
}

void BM_Generated_SetData(benchmark::State& state)
{
    const Kind kind = Generated(int(state.range(0)));
    SettingsWidgetPtr widget = kind.create();
    Drive(*widget, kind.load);
    for (auto _ : state)
        widget->SetData(kind.load.data);
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
    widget.reset();
    FlushDeferredDeletes();
}

void RegisterAll()
{
    for (const Kind& kind : Kinds()) {
        benchmark::RegisterBenchmark(("BM_Widget/" + kind.name).c_str(), CreateAndDrive, kind)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Floor/" + kind.name).c_str(), FloorCreateAndDrive, kind)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("BM_Resize_DriveAlone", BM_Resize_DriveAlone)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_Floor_Resize_DriveAlone", BM_Floor_Resize_DriveAlone)
        ->Unit(benchmark::kMicrosecond);
    for (auto* bm : {benchmark::RegisterBenchmark("BM_Generated_GetData", BM_Generated_GetData),
                     benchmark::RegisterBenchmark("BM_Generated_SetData", BM_Generated_SetData)})
        bm->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, RegisterAll);
}
