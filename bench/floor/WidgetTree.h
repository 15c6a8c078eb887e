/*
 * Turns a live widget tree into plain value nodes and builds plain widgets from those nodes again.
 * Record walks the widgets from the root down and notes each form widget's children before its
 * layouts, because a layout entry refers to a child by its index; Build keeps the same order for
 * the same reason. Flatten and FlattenLive give nodes and live widgets the same path strings, so
 * ChangedPaths can tell which places differ between two recordings and ApplyState can bring the
 * live widget at such a place to the new state. ToJson and FromJson mirror each other by key and
 * by array position, so the two must change together.
 */
#pragma once
// A plain-Qt copy of a shown widget tree, the floor of the preset dialog's
// benchmarks: recorded from the dialog as it is shown, rebuilt with the same
// Qt classes (the nearest plain Qt class of each widget), object names, texts,
// entries, values, pictures, size policies, size limits, frames and layouts
// (kinds, spacing, margins, stretch, spacers, positions), tab pages with their
// titles; nothing bound, no style sheet. A tree also travels as JSON, so the
// plain-Qt screenshot program renders the same tree. Qt only.
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <vector>

namespace FloorTree {

struct Node;

// One entry of a layout, with kind telling which fields count. child and layout are indexes rather
// than pointers, so a node can be copied or written as JSON without fixing anything up; the one
// that does not apply stays at -1.
struct LayoutItem {
    enum Kind { Widget, Layout, Spacer } kind = Widget;
    int child = -1;  // Widget: position in the node's children
    int layout = -1; // Layout: position in the node's layouts
    // In a form, column holds the QFormLayout::ItemRole as a number and the spans keep their value
    // of 1; a box leaves all four at their defaults, since the order of the items is its position.
    int row = 0, column = 0, rowSpan = 1, columnSpan = 1; // grids and forms
    int stretch = 0;                                      // boxes
    int alignment = 0;
    QSize spacer;
    // The spacer's own size policies, read only for the Spacer kind.
    int horizontal = QSizePolicy::Minimum, vertical = QSizePolicy::Minimum;
};

// One layout of a widget. A nested layout is not held inside its parent: it is another entry in
// the same node's layouts, reached through the index in a LayoutItem.
struct LayoutNode {
    QString kind; // QVBoxLayout, QHBoxLayout, QGridLayout, QFormLayout
    QString name;
    // Grids and forms are rebuilt from the horizontal and vertical values, because their single
    // spacing() gives -1 as soon as the two differ. Boxes use spacing alone.
    int spacing = -1, horizontalSpacing = -1, verticalSpacing = -1;
    QMargins margins;
    int constraint = QLayout::SetDefaultConstraint;
    std::vector<LayoutItem> items;
};

/// One widget of the tree.
struct Node {
    // One of the names in PlainClasses. Make picks the class to construct by it, and
    // HasFormChildren decides by it whether children are recorded.
    QString plainClass;
    QString name;
    QString text;      // labels, buttons, line edits, group boxes; a dialog's title
    QString toolTip, accessibleDescription;
    QStringList items; // combo box entries, tab titles
    // -1 stands for no current entry, as in Qt, so a combo box with nothing chosen is rebuilt with
    // nothing chosen.
    int index = -1;    // combo box and tab widget current index
    int adjust = QComboBox::AdjustToContentsOnFirstShow;
    bool editable = false;
    int minimum = 0, maximum = 0, value = 0, step = 1; // spin boxes, sliders
    int orientation = Qt::Horizontal;
    bool inverted = false;
    bool checkable = false, checked = false;
    bool hidden = false, enabled = true;
    int frameShape = 0, frameShadow = 0, alignment = 0;
    bool wordWrap = false;
    // A null pixmap means that the label shows text. As QPixmap needs a running GUI application,
    // nodes have to be made after the QApplication.
    QPixmap pixmap;
    int buttons = 0; // dialog button box
    int hPolicy = QSizePolicy::Preferred, vPolicy = QSizePolicy::Preferred;
    // The default maximum is Qt's value for no limit. size is only applied to the root, by
    // BuildDialog; below it the layouts work out the sizes.
    QSize minimumSize, maximumSize{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX}, size;
    // The order matters: LayoutItem::child is an index into this vector, and for a tab widget
    // entry i belongs to title i in items.
    std::vector<Node> children;     // tab pages for a tab widget
    std::vector<LayoutNode> layouts; // [0] is the widget's own layout, if any
};

/// The plain Qt classes a floor builds; anything else becomes the nearest of these.
inline const char* const* PlainClasses()
{
    // The null pointer at the end stops the loop in PlainClass. The order of the names has no
    // effect on the result, because each step up the class chain is compared with the whole list.
    static const char* const classes[] = {
        "QDialog", "QComboBox", "QCheckBox", "QRadioButton", "QToolButton", "QPushButton", "QSpinBox",
        "QDoubleSpinBox", "QSlider", "QLineEdit", "QTextBrowser", "QPlainTextEdit", "QTextEdit", "QLabel",
        "QGroupBox", "QDialogButtonBox", "QTabWidget", "QStackedWidget", "QFrame", "QWidget", nullptr};
    return classes;
}

inline QString PlainClass(const QObject* object)
{
    // Goes from the widget's own class up through its bases and takes the first one that is
    // listed. A class derived from QComboBox finds no match under its own name and becomes
    // QComboBox one step later; a QScrollArea passes QAbstractScrollArea and ends as QFrame.
    // QWidget is listed too, so a widget always matches inside the loop and the last return serves
    // other objects.
    for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass()) {
        for (const char* const* plain = PlainClasses(); *plain; ++plain) {
            if (qstrcmp(meta->className(), *plain) == 0)
                return QString::fromLatin1(*plain);
        }
    }
    return QStringLiteral("QWidget");
}

// Classes whose children are their own inner parts (a tab widget's pages are recorded apart).
inline bool HasFormChildren(const QString& plainClass)
{
    // Compares the exact plain class instead of casting: a QLabel is a QFrame to qobject_cast, yet
    // it must stay a leaf here. The inner parts of a leaf are made anew by the rebuilt widget, so
    // recording them would double them.
    return plainClass == QLatin1String("QWidget") || plainClass == QLatin1String("QFrame") ||
           plainClass == QLatin1String("QGroupBox") || plainClass == QLatin1String("QDialog");
}

Node Record(QWidget* widget);

// Fills node.layouts[slot], which the caller must have added already, and calls itself for nested
// layouts. positions maps the widget's recorded children to their indexes in node.children and has
// to be complete before the call.
inline void RecordLayout(QLayout* layout, std::map<QWidget*, int>& positions, Node& node, int slot)
{
    LayoutNode mine;
    mine.name = layout->objectName();
    mine.margins = layout->contentsMargins();
    mine.constraint = layout->sizeConstraint();
    mine.spacing = layout->spacing();
    auto* grid = qobject_cast<QGridLayout*>(layout);
    auto* form = qobject_cast<QFormLayout*>(layout);
    auto* box = qobject_cast<QBoxLayout*>(layout);
    if (form) {
        mine.kind = QStringLiteral("QFormLayout");
        mine.horizontalSpacing = form->horizontalSpacing();
        mine.verticalSpacing = form->verticalSpacing();
    } else if (grid) {
        mine.kind = QStringLiteral("QGridLayout");
        mine.horizontalSpacing = grid->horizontalSpacing();
        mine.verticalSpacing = grid->verticalSpacing();
    } else if (box) {
        // Only the axis of a box layout is kept; items are recorded in index order whichever way
        // the box runs.
        mine.kind = box->direction() == QBoxLayout::LeftToRight || box->direction() == QBoxLayout::RightToLeft
                        ? QStringLiteral("QHBoxLayout")
                        : QStringLiteral("QVBoxLayout");
    } else {
        // A layout of some other class becomes a vertical box, and its items keep only their order
        // and alignment.
        mine.kind = QStringLiteral("QVBoxLayout");
    }
    // The slot is addressed by index here and at the end of the loop, never through a kept
    // reference: adding a nested layout grows node.layouts, which may move its elements.
    node.layouts[size_t(slot)] = mine;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        LayoutItem entry;
        entry.alignment = int(item->alignment());
        if (grid) {
            grid->getItemPosition(i, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
        } else if (form) {
            QFormLayout::ItemRole role;
            form->getItemPosition(i, &entry.row, &role);
            // The role doubles as the column: 0 is the label side, 1 the field side and 2 an item
            // spanning both. MakeLayout turns the number back into the role.
            entry.column = int(role);
        } else if (box) {
            entry.stretch = box->stretch(i);
        }
        if (QWidget* child = item->widget()) {
            const auto found = positions.find(child);
            // Record leaves out children that are windows, so such a widget has no index to refer
            // to and its entry is dropped. The entries after it keep their meaning, since grids
            // and forms carry explicit positions.
            if (found == positions.end())
                continue;
            entry.kind = LayoutItem::Widget;
            entry.child = found->second;
        } else if (QLayout* nested = item->layout()) {
            entry.kind = LayoutItem::Layout;
            // The index is taken before the new element is added, so it is the new element's
            // position. Numbering runs depth first: if the outer layout 0 holds two layouts and
            // the first of them holds one more, the first gets 1, its inner one 2 and the second
            // 3.
            entry.layout = int(node.layouts.size());
            node.layouts.emplace_back();
            RecordLayout(nested, positions, node, entry.layout);
        } else if (QSpacerItem* spacer = item->spacerItem()) {
            entry.kind = LayoutItem::Spacer;
            entry.spacer = spacer->sizeHint();
            entry.horizontal = spacer->sizePolicy().horizontalPolicy();
            entry.vertical = spacer->sizePolicy().verticalPolicy();
        }
        node.layouts[size_t(slot)].items.push_back(entry);
    }
}

/// Records widget as it is now (shown, after a load).
inline Node Record(QWidget* widget)
{
    Node node;
    node.plainClass = PlainClass(widget);
    node.name = widget->objectName();
    // isHidden is the widget's own flag, not whether it can be seen: a child of a hidden parent is
    // not hidden by it. The pages of a tab widget that are not in front do carry the flag, because
    // the stack hides them itself.
    node.hidden = widget->isHidden();
    // isEnabled takes the ancestors into account, so each widget below a disabled group is
    // recorded as disabled too.
    node.enabled = widget->isEnabled();
    node.hPolicy = widget->sizePolicy().horizontalPolicy();
    node.vPolicy = widget->sizePolicy().verticalPolicy();
    node.minimumSize = widget->minimumSize();
    node.maximumSize = widget->maximumSize();
    node.size = widget->size();
    node.toolTip = widget->toolTip();
    node.accessibleDescription = widget->accessibleDescription();
    // Kept apart from the chain below because labels, text views and others are frames as well and
    // need both parts.
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        node.frameShape = frame->frameShape();
        node.frameShadow = frame->frameShadow();
    }
    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        node.text = dialog->windowTitle();
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        for (int i = 0; i < box->count(); ++i)
            node.items << box->itemText(i);
        node.index = box->currentIndex();
        node.adjust = box->sizeAdjustPolicy();
        node.editable = box->isEditable();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        node.text = label->text();
        node.alignment = int(label->alignment());
        node.wordWrap = label->wordWrap();
        // A label without a picture yields a null pixmap here, which Build, ApplyState and ToJson
        // test for.
        node.pixmap = label->pixmap(Qt::ReturnByValue);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        node.text = button->text();
        node.checkable = button->isCheckable();
        node.checked = button->isChecked();
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        node.text = edit->text();
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        node.minimum = spin->minimum();
        node.maximum = spin->maximum();
        node.value = spin->value();
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        node.minimum = slider->minimum();
        node.maximum = slider->maximum();
        node.value = slider->value();
        node.step = slider->singleStep();
        node.orientation = slider->orientation();
        node.inverted = slider->invertedAppearance();
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        node.text = group->title();
    } else if (auto* buttons = qobject_cast<QDialogButtonBox*>(widget)) {
        node.buttons = int(buttons->standardButtons());
    }
    // Pages are read through the tab widget's own interface and the function returns early, so the
    // tab bar and the stack between the tab widget and its pages never become nodes.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            node.items << tabs->tabText(i);
            node.children.push_back(Record(tabs->widget(i)));
        }
        node.index = tabs->currentIndex();
        return node;
    }
    if (!HasFormChildren(node.plainClass))
        return node;
    std::map<QWidget*, int> positions;
    // Direct children in the order Qt holds them; that order also numbers the unnamed ones in
    // ChildStep. Pop-ups and child dialogs are windows and stay out, as FlattenLive leaves them
    // out too.
    for (QObject* child : widget->children()) {
        auto* childWidget = qobject_cast<QWidget*>(child);
        if (!childWidget || childWidget->isWindow())
            continue;
        positions[childWidget] = int(node.children.size());
        node.children.push_back(Record(childWidget));
    }
    // Comes after the loop because RecordLayout looks up each laid-out widget in positions. Slot 0
    // is added first, so the widget's own layout is at the front of layouts.
    if (QLayout* layout = widget->layout()) {
        node.layouts.emplace_back();
        RecordLayout(layout, positions, node, 0);
    }
    return node;
}

// Constructs the bare widget only; texts, values and policies are set by Build. A name that
// matches none of the cases gives a QWidget. With a null parent the result belongs to the caller
// until something takes it over.
inline QWidget* Make(const Node& node, QWidget* parent)
{
    const QString& c = node.plainClass;
    if (c == QLatin1String("QDialog"))
        return new QDialog(parent);
    if (c == QLatin1String("QComboBox"))
        return new QComboBox(parent);
    if (c == QLatin1String("QCheckBox"))
        return new QCheckBox(parent);
    if (c == QLatin1String("QRadioButton"))
        return new QRadioButton(parent);
    if (c == QLatin1String("QToolButton"))
        return new QToolButton(parent);
    if (c == QLatin1String("QPushButton"))
        return new QPushButton(parent);
    if (c == QLatin1String("QSpinBox"))
        return new QSpinBox(parent);
    if (c == QLatin1String("QDoubleSpinBox"))
        return new QDoubleSpinBox(parent);
    if (c == QLatin1String("QSlider"))
        return new QSlider(parent);
    if (c == QLatin1String("QLineEdit"))
        return new QLineEdit(parent);
    if (c == QLatin1String("QTextBrowser"))
        return new QTextBrowser(parent);
    if (c == QLatin1String("QPlainTextEdit"))
        return new QPlainTextEdit(parent);
    if (c == QLatin1String("QTextEdit"))
        return new QTextEdit(parent);
    if (c == QLatin1String("QLabel"))
        return new QLabel(parent);
    if (c == QLatin1String("QGroupBox"))
        return new QGroupBox(parent);
    if (c == QLatin1String("QDialogButtonBox"))
        return new QDialogButtonBox(parent);
    if (c == QLatin1String("QTabWidget"))
        return new QTabWidget(parent);
    if (c == QLatin1String("QStackedWidget"))
        return new QStackedWidget(parent);
    if (c == QLatin1String("QFrame"))
        return new QFrame(parent);
    return new QWidget(parent);
}

// Rebuilds layouts[slot] and, through recursion, those nested in it. children must run parallel to
// node.children, because the items index into it. The owner is given for slot 0 only: constructing
// a layout with a widget installs it as that widget's layout, and a widget can have just one, so
// nested layouts start without a parent and get theirs when they are added.
inline QLayout* MakeLayout(const Node& node, int slot, const std::vector<QWidget*>& children, QWidget* owner)
{
    const LayoutNode& mine = node.layouts[size_t(slot)];
    QLayout* layout = nullptr;
    if (mine.kind == QLatin1String("QFormLayout"))
        layout = new QFormLayout(owner);
    else if (mine.kind == QLatin1String("QGridLayout"))
        layout = new QGridLayout(owner);
    else if (mine.kind == QLatin1String("QHBoxLayout"))
        layout = new QHBoxLayout(owner);
    else
        layout = new QVBoxLayout(owner);
    layout->setObjectName(mine.name);
    layout->setContentsMargins(mine.margins);
    layout->setSizeConstraint(QLayout::SizeConstraint(mine.constraint));
    auto* grid = qobject_cast<QGridLayout*>(layout);
    auto* form = qobject_cast<QFormLayout*>(layout);
    auto* box = qobject_cast<QBoxLayout*>(layout);
    // Follows the split made while recording: two separate spacings for grids and forms, one for
    // boxes.
    if (grid) {
        grid->setHorizontalSpacing(mine.horizontalSpacing);
        grid->setVerticalSpacing(mine.verticalSpacing);
    } else if (form) {
        form->setHorizontalSpacing(mine.horizontalSpacing);
        form->setVerticalSpacing(mine.verticalSpacing);
    } else {
        layout->setSpacing(mine.spacing);
    }
    for (const LayoutItem& item : mine.items) {
        QWidget* widget = nullptr;
        QLayout* nested = nullptr;
        QLayoutItem* spacer = nullptr;
        switch (item.kind) {
        case LayoutItem::Widget: widget = children[size_t(item.child)]; break;
        case LayoutItem::Layout: nested = MakeLayout(node, item.layout, children, nullptr); break;
        case LayoutItem::Spacer:
            // The layout that receives the spacer takes ownership of it, as it does of a nested
            // layout.
            spacer = new QSpacerItem(item.spacer.width(), item.spacer.height(), QSizePolicy::Policy(item.horizontal),
                                     QSizePolicy::Policy(item.vertical));
            break;
        }
        const auto alignment = Qt::Alignment(item.alignment);
        if (grid) {
            if (widget)
                grid->addWidget(widget, item.row, item.column, item.rowSpan, item.columnSpan, alignment);
            else if (nested)
                grid->addLayout(nested, item.row, item.column, item.rowSpan, item.columnSpan, alignment);
            else
                grid->addItem(spacer, item.row, item.column, item.rowSpan, item.columnSpan, alignment);
        } else if (form) {
            const auto role = QFormLayout::ItemRole(item.column);
            if (widget)
                form->setWidget(item.row, role, widget);
            else if (nested)
                form->setLayout(item.row, role, nested);
            else
                form->setItem(item.row, role, spacer);
        } else if (box) {
            if (widget)
                box->addWidget(widget, item.stretch, alignment);
            else if (nested)
                box->addLayout(nested, item.stretch);
            else
                box->addItem(spacer);
        }
    }
    return layout;
}

/// Builds the plain widget of node, its children and layouts, below parent.
inline QWidget* Build(const Node& node, QWidget* parent)
{
    // The parent is passed at construction, so the widget is already in the tree, and owned by it,
    // when its own children are built.
    QWidget* widget = Make(node, parent);
    widget->setObjectName(node.name);
    widget->setSizePolicy(QSizePolicy::Policy(node.hPolicy), QSizePolicy::Policy(node.vPolicy));
    widget->setMinimumSize(node.minimumSize);
    widget->setMaximumSize(node.maximumSize);
    if (!node.toolTip.isEmpty())
        widget->setToolTip(node.toolTip);
    if (!node.accessibleDescription.isEmpty())
        widget->setAccessibleDescription(node.accessibleDescription);
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        frame->setFrameShape(QFrame::Shape(node.frameShape));
        frame->setFrameShadow(QFrame::Shadow(node.frameShadow));
    }
    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->setWindowTitle(node.text);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // The entries go in before the index is set. Adding entries to an empty combo box that is
        // not editable selects the first one, so the recorded index has to come last, also when it
        // is -1.
        box->setEditable(node.editable);
        box->setSizeAdjustPolicy(QComboBox::SizeAdjustPolicy(node.adjust));
        box->addItems(node.items);
        box->setCurrentIndex(node.index);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setAlignment(Qt::Alignment(node.alignment));
        label->setWordWrap(node.wordWrap);
        // A QLabel shows either a picture or text, and setting one removes the other, so exactly
        // one of them is set.
        if (!node.pixmap.isNull())
            label->setPixmap(node.pixmap);
        else
            label->setText(node.text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(node.text);
        // Must precede setChecked, which has no effect on a button that is not checkable, such as
        // a push button fresh from Make.
        button->setCheckable(node.checkable);
        button->setChecked(node.checked);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(node.text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        // The range comes before the value, because a value is clamped to the range in force. A
        // new spin box runs from 0 to 99, so a recorded 240 in a range of 0 to 500 would end as 99
        // in the other order.
        spin->setRange(node.minimum, node.maximum);
        spin->setValue(node.value);
    } else if (auto* slider = qobject_cast<QSlider*>(widget)) {
        // Make constructs the slider without an orientation, which leaves it vertical, so the
        // recorded one is set here.
        slider->setOrientation(Qt::Orientation(node.orientation));
        slider->setRange(node.minimum, node.maximum);
        slider->setSingleStep(node.step);
        slider->setValue(node.value);
        slider->setInvertedAppearance(node.inverted);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(node.text);
    } else if (auto* buttons = qobject_cast<QDialogButtonBox*>(widget)) {
        buttons->setStandardButtons(QDialogButtonBox::StandardButtons(node.buttons));
    }
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        // Each page is built without a parent and handed to addTab, which puts it into the tab
        // widget's stack and so gives it an owner. The current index is set after the loop, when
        // the page it names exists.
        for (size_t i = 0; i < node.children.size(); ++i)
            tabs->addTab(Build(node.children[i], nullptr), node.items.value(int(i)));
        tabs->setCurrentIndex(node.index);
    } else {
        // Collects the built children in node order, so that an item's child index finds the right
        // widget. The layouts are made after all of them, since an item may refer to any child.
        std::vector<QWidget*> children;
        children.reserve(node.children.size());
        for (const Node& child : node.children)
            children.push_back(Build(child, widget));
        if (!node.layouts.empty())
            MakeLayout(node, 0, children, widget);
    }
    // Tab pages and the root are built without a parent and are left alone here. A page recorded
    // while another was in front carries the hidden flag, but showing and hiding pages is the tab
    // widget's work; a root stays unseen until it is shown.
    if (node.hidden && parent)
        widget->hide();
    widget->setEnabled(node.enabled);
    return widget;
}

/// The floor dialog of a recorded dialog, at the dialog's size, not shown.
inline std::unique_ptr<QDialog> BuildDialog(const Node& dialog)
{
    // The root node must have been recorded from a QDialog, so that Make returns one; the
    // static_cast does not test this.
    std::unique_ptr<QDialog> floor(static_cast<QDialog*>(Build(dialog, nullptr)));
    floor->resize(dialog.size);
    return floor;
}

// Counts the node itself and everything below it. A dialog with a label and a tab widget of two
// empty pages gives 1 + 1 + 1 + 2 = 5; inner parts such as the tab bar have no node and do not
// count.
inline int CountWidgets(const Node& node)
{
    int count = 1;
    for (const Node& child : node.children)
        count += CountWidgets(child);
    return count;
}

/// The node of the first widget named name below node (itself included), or null.
inline const Node* FindNode(const Node& node, const QString& name)
{
    // Checks the node before its children and goes depth first, so of several equal names the one
    // met first in recording order wins. The pointer leads into the given tree and holds only as
    // long as that tree is neither changed nor destroyed.
    if (node.name == name)
        return &node;
    for (const Node& child : node.children) {
        if (const Node* found = FindNode(child, name))
            return found;
    }
    return nullptr;
}

// --- Shown states, for replaying a switch or an edit ---------------------------

/// A widget's place in its tree: object names from the root, an unnamed widget
/// as its class and its place among its unnamed siblings of that class.
using Paths = std::map<QString, const Node*>;

/// The step to one child among its siblings; unnamed counts the unnamed ones by class so far.
inline QString ChildStep(const QString& name, const QString& plainClass, std::map<QString, int>& unnamed)
{
    // Siblings that are an unnamed QLabel, a widget named title, an unnamed QLabel and an unnamed
    // QFrame become QLabel#0, title, QLabel#1 and QFrame#0. A class not seen before starts at 0
    // because the map creates its counter as zero.
    return name.isEmpty() ? plainClass + QLatin1Char('#') + QString::number(unnamed[plainClass]++) : name;
}

// Gives one step per child, in the order of children. The counter is new for each parent, so
// numbers start again at every level.
inline std::vector<QString> ChildSteps(const Node& node)
{
    std::vector<QString> steps;
    std::map<QString, int> unnamed;
    for (const Node& child : node.children)
        steps.push_back(ChildStep(child.name, child.plainClass, unnamed));
    return steps;
}

// Adds the node under its path, then its children one step deeper. Siblings that share a name also
// share a path, and the later one replaces the earlier, so names have to be unique among siblings
// for both to be found.
inline void Flatten(const Node& node, const QString& path, Paths& out)
{
    out[path] = &node;
    const std::vector<QString> steps = ChildSteps(node);
    for (size_t i = 0; i < node.children.size(); ++i)
        Flatten(node.children[i], path + QLatin1Char('/') + steps[i], out);
}

// The root gets the empty path and a child of it a path such as /title. The map points into root,
// which must outlive it.
inline Paths Flatten(const Node& root)
{
    Paths paths;
    Flatten(root, QString(), paths);
    return paths;
}

/// The live widgets of a tree built from (or recorded as) such nodes, by the same paths.
inline void FlattenLive(QWidget* widget, const QString& path, std::map<QString, QWidget*>& out)
{
    // The choice of children below has to match Record's: pages for a tab widget, children that
    // are not windows for form classes, none for the rest. Otherwise the numbers of unnamed
    // widgets shift and a path leads to another widget than in Flatten. The keys agree when the
    // caller starts with the same root path, an empty one for the Flatten of a whole tree.
    out[path] = widget;
    std::map<QString, int> unnamed;
    std::vector<QWidget*> children;
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            children.push_back(tabs->widget(i));
    } else if (HasFormChildren(PlainClass(widget))) {
        for (QObject* child : widget->children()) {
            auto* childWidget = qobject_cast<QWidget*>(child);
            if (childWidget && !childWidget->isWindow())
                children.push_back(childWidget);
        }
    }
    for (QWidget* child : children)
        FlattenLive(child, path + QLatin1Char('/') + ChildStep(child->objectName(), PlainClass(child), unnamed), out);
}

/// Whether what a person sees of the widget itself differs (not its size or place).
inline bool StateDiffers(const Node& a, const Node& b)
{
    // A range is set by code only on spin boxes and sliders; a scroll bar's follows the layout.
    const bool ranged = a.plainClass == QLatin1String("QSlider") || a.plainClass == QLatin1String("QSpinBox") ||
                        a.plainClass == QLatin1String("QDoubleSpinBox");
    // Pictures are compared as images, since QPixmap has no comparison of content; two null
    // pixmaps give two null images and count as equal. Because hidden is compared, moving to
    // another tab marks the pages involved as well as the tab widget with its index.
    return a.plainClass != b.plainClass || a.text != b.text || a.toolTip != b.toolTip ||
           a.accessibleDescription != b.accessibleDescription || a.items != b.items || a.index != b.index ||
           a.checked != b.checked ||
           (ranged && (a.minimum != b.minimum || a.maximum != b.maximum || a.value != b.value)) ||
           a.hidden != b.hidden || a.enabled != b.enabled || a.pixmap.toImage() != b.pixmap.toImage();
}

/// Sets the widget's shown state to node's, as the code that changed it would.
inline void ApplyState(QWidget* widget, const Node& node)
{
    // Set only on a difference, so that a replay does not cause work for widgets whose texts stay
    // the same.
    if (widget->toolTip() != node.toolTip)
        widget->setToolTip(node.toolTip);
    if (widget->accessibleDescription() != node.accessibleDescription)
        widget->setAccessibleDescription(node.accessibleDescription);
    if (auto* dialog = qobject_cast<QDialog*>(widget)) {
        dialog->setWindowTitle(node.text);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // The list is refilled only when the entries differ. Clearing and adding resets the
        // current index, so the index is set afterwards in either case; with equal entries and an
        // equal index that call changes nothing.
        if (items != node.items) {
            box->clear();
            box->addItems(node.items);
        }
        box->setCurrentIndex(node.index);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (!node.pixmap.isNull())
            label->setPixmap(node.pixmap);
        else
            label->setText(node.text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(node.text);
        button->setChecked(node.checked);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        // Setting even an equal text would move the cursor and clear the selection and the undo
        // history.
        if (edit->text() != node.text)
            edit->setText(node.text);
    } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
        // Range first here as well, since the old range could clamp the new value.
        spin->setRange(node.minimum, node.maximum);
        spin->setValue(node.value);
    } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
        slider->setRange(node.minimum, node.maximum);
        slider->setValue(node.value);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(node.text);
    }
    // A top-level widget is left out, because setHidden(false) would show the dialog itself;
    // showing it is left to the caller.
    if (widget->isHidden() != node.hidden && !widget->isWindow())
        widget->setHidden(node.hidden);
    if (widget->isEnabled() != node.enabled)
        widget->setEnabled(node.enabled);
}

/// The paths whose shown state differs between two trees, leaving out the
/// subtrees below any path in skip (widgets that are rebuilt, not changed).
inline QStringList ChangedPaths(const Node& from, const Node& to, const QStringList& skip = {})
{
    // Looks at the paths of to, so a widget found only in to is reported and one found only in
    // from is not. The result is in path order, which puts a parent before everything below it.
    const Paths a = Flatten(from);
    const Paths b = Flatten(to);
    QStringList changed;
    for (const auto& [path, node] : b) {
        bool skipped = false;
        // The slash keeps the match to whole steps: skipping /page/list also skips
        // /page/list/QLabel#0 but not /page/list2.
        for (const QString& root : skip)
            skipped = skipped || path == root || path.startsWith(root + QLatin1Char('/'));
        if (skipped)
            continue;
        const auto other = a.find(path);
        if (other == a.end() || StateDiffers(*other->second, *node))
            changed << path;
    }
    return changed;
}

// --- JSON, for the plain-Qt screenshot program -------------------------------

inline QJsonArray SizeJson(const QSize& size)
{
    return {size.width(), size.height()};
}

inline QSize SizeFrom(const QJsonValue& value)
{
    // A missing array or element reads as 0, so an absent size becomes 0 by 0.
    const QJsonArray array = value.toArray();
    return QSize(array.at(0).toInt(), array.at(1).toInt());
}

// Related values share an array and are known by position alone, so a new value belongs at the end
// of its array, with the matching read in FromJson.
inline QJsonObject ToJson(const Node& node)
{
    QJsonObject json;
    json["class"] = node.plainClass;
    json["name"] = node.name;
    json["text"] = node.text;
    json["toolTip"] = node.toolTip;
    json["accessibleDescription"] = node.accessibleDescription;
    json["items"] = QJsonArray::fromStringList(node.items);
    json["index"] = node.index;
    json["adjust"] = node.adjust;
    json["editable"] = node.editable;
    json["range"] = QJsonArray{node.minimum, node.maximum, node.value, node.step};
    json["orientation"] = QJsonArray{node.orientation, node.inverted};
    json["check"] = QJsonArray{node.checkable, node.checked};
    json["state"] = QJsonArray{node.hidden, node.enabled};
    json["frame"] = QJsonArray{node.frameShape, node.frameShadow, node.alignment, node.wordWrap};
    // JSON holds no binary data, so the picture travels as PNG bytes in Base64. Without a picture
    // the key is left out, and FromJson then keeps its null pixmap.
    if (!node.pixmap.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        node.pixmap.save(&buffer, "PNG");
        json["pixmap"] = QString::fromLatin1(png.toBase64());
    }
    json["buttons"] = node.buttons;
    json["policy"] = QJsonArray{node.hPolicy, node.vPolicy};
    json["sizes"] = QJsonArray{SizeJson(node.minimumSize), SizeJson(node.maximumSize), SizeJson(node.size)};
    QJsonArray children;
    for (const Node& child : node.children)
        children.append(ToJson(child));
    json["children"] = children;
    QJsonArray layouts;
    for (const LayoutNode& layout : node.layouts) {
        QJsonObject l;
        l["kind"] = layout.kind;
        l["name"] = layout.name;
        l["spacing"] = QJsonArray{layout.spacing, layout.horizontalSpacing, layout.verticalSpacing};
        l["margins"] = QJsonArray{layout.margins.left(), layout.margins.top(), layout.margins.right(),
                                  layout.margins.bottom()};
        l["constraint"] = layout.constraint;
        QJsonArray items;
        for (const LayoutItem& item : layout.items) {
            // Thirteen numbers per item, positions 0 to 12; the spacer's size takes 9 and 10 and
            // its policies 11 and 12.
            items.append(QJsonArray{int(item.kind), item.child, item.layout, item.row, item.column, item.rowSpan,
                                    item.columnSpan, item.stretch, item.alignment, item.spacer.width(),
                                    item.spacer.height(), item.horizontal, item.vertical});
        }
        l["items"] = items;
        layouts.append(l);
    }
    json["layouts"] = layouts;
    return json;
}

// Expects the keys that ToJson writes. An absent key does not keep the Node's default but reads as
// 0, false or empty: a missing index would give 0 instead of -1, and missing sizes a maximum of 0
// by 0.
inline Node FromJson(const QJsonObject& json)
{
    Node node;
    node.plainClass = json["class"].toString();
    node.name = json["name"].toString();
    node.text = json["text"].toString();
    node.toolTip = json["toolTip"].toString();
    node.accessibleDescription = json["accessibleDescription"].toString();
    for (const QJsonValue& item : json["items"].toArray())
        node.items << item.toString();
    node.index = json["index"].toInt();
    node.adjust = json["adjust"].toInt();
    node.editable = json["editable"].toBool();
    const QJsonArray range = json["range"].toArray();
    node.minimum = range.at(0).toInt();
    node.maximum = range.at(1).toInt();
    node.value = range.at(2).toInt();
    node.step = range.at(3).toInt();
    node.orientation = json["orientation"].toArray().at(0).toInt();
    node.inverted = json["orientation"].toArray().at(1).toBool();
    node.checkable = json["check"].toArray().at(0).toBool();
    node.checked = json["check"].toArray().at(1).toBool();
    node.hidden = json["state"].toArray().at(0).toBool();
    node.enabled = json["state"].toArray().at(1).toBool();
    const QJsonArray frame = json["frame"].toArray();
    node.frameShape = frame.at(0).toInt();
    node.frameShadow = frame.at(1).toInt();
    node.alignment = frame.at(2).toInt();
    node.wordWrap = frame.at(3).toBool();
    if (json.contains("pixmap"))
        node.pixmap.loadFromData(QByteArray::fromBase64(json["pixmap"].toString().toLatin1()), "PNG");
    node.buttons = json["buttons"].toInt();
    node.hPolicy = json["policy"].toArray().at(0).toInt();
    node.vPolicy = json["policy"].toArray().at(1).toInt();
    const QJsonArray sizes = json["sizes"].toArray();
    node.minimumSize = SizeFrom(sizes.at(0));
    node.maximumSize = SizeFrom(sizes.at(1));
    node.size = SizeFrom(sizes.at(2));
    for (const QJsonValue& child : json["children"].toArray())
        node.children.push_back(FromJson(child.toObject()));
    // The layouts are read back in the order they were written, which keeps the indexes of nested
    // layouts valid.
    for (const QJsonValue& value : json["layouts"].toArray()) {
        const QJsonObject l = value.toObject();
        LayoutNode layout;
        layout.kind = l["kind"].toString();
        layout.name = l["name"].toString();
        const QJsonArray spacing = l["spacing"].toArray();
        layout.spacing = spacing.at(0).toInt();
        layout.horizontalSpacing = spacing.at(1).toInt();
        layout.verticalSpacing = spacing.at(2).toInt();
        const QJsonArray m = l["margins"].toArray();
        layout.margins = QMargins(m.at(0).toInt(), m.at(1).toInt(), m.at(2).toInt(), m.at(3).toInt());
        layout.constraint = l["constraint"].toInt();
        for (const QJsonValue& entry : l["items"].toArray()) {
            const QJsonArray a = entry.toArray();
            LayoutItem item;
            item.kind = LayoutItem::Kind(a.at(0).toInt());
            item.child = a.at(1).toInt();
            item.layout = a.at(2).toInt();
            item.row = a.at(3).toInt();
            item.column = a.at(4).toInt();
            item.rowSpan = a.at(5).toInt();
            item.columnSpan = a.at(6).toInt();
            item.stretch = a.at(7).toInt();
            item.alignment = a.at(8).toInt();
            item.spacer = QSize(a.at(9).toInt(), a.at(10).toInt());
            item.horizontal = a.at(11).toInt();
            item.vertical = a.at(12).toInt();
            layout.items.push_back(item);
        }
        node.layouts.push_back(layout);
    }
    return node;
}

inline QByteArray Serialize(const Node& node)
{
    return QJsonDocument(ToJson(node)).toJson(QJsonDocument::Compact);
}

// Text that does not parse gives an empty object and thus a node without a class, for which Make
// creates a plain QWidget.
inline Node Deserialize(const QByteArray& text)
{
    return FromJson(QJsonDocument::fromJson(text).object());
}

} // namespace FloorTree
