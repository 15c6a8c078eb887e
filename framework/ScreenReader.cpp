#include "framework/ScreenReader.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace Orvex {
namespace Gui {
namespace {

// The dynamic property that tells the interface factory below what a widget is.
const char* const kKindProperty = "presetuiAccessibleKind";
const char* const kShownValueKind = "shownValue";
const char* const kDecorativeKind = "decorative";
const char* const kTextViewKind = "textView";
const char* const kComboBoxKind = "comboBox";
// The name this unit last gave a buddy: a name the form or the code gave is kept.
const char* const kNameFromLabelProperty = "presetuiNameFromLabel";

void UseOwnInterface(QWidget* widget, const char* kind);

// A dynamic property of this unit, read without QObject::property's search of
// the class's declared properties first (a widget declares some sixty): Qt asks
// the interface factory below about every widget it makes an interface for.
QVariant OwnProperty(const QObject* object, const char* name)
{
    const QList<QByteArray> names = object->dynamicPropertyNames();
    return names.contains(QByteArray::fromRawData(name, int(qstrlen(name)))) ? object->property(name) : QVariant();
}

// --- Names from labels -------------------------------------------------------

void NameBuddy(QLabel* label)
{
    QWidget* buddy = label->buddy();
    if (!buddy)
        return;
    // On Linux Qt's own combo-box interface names the box by its current item
    // whatever its accessible name says.
    if (qobject_cast<QComboBox*>(buddy) && OwnProperty(buddy, kKindProperty).isNull())
        UseOwnInterface(buddy, kComboBoxKind);
    const QString current = buddy->accessibleName();
    const QVariant given = OwnProperty(buddy, kNameFromLabelProperty);
    if (!current.isEmpty() && current != given.toString())
        return;
    const QString name = LabelWords(label->text());
    if (!given.isValid() || given.toString() != name)
        buddy->setProperty(kNameFromLabelProperty, name);
    if (name != current)
        buddy->setAccessibleName(name);
}

// Watches root for its shows (labels made since the last) and each label for
// language changes. A label hears of a language change after the widgets
// above it, whose own handlers set its new text.
class LabelNamer : public QObject
{
    Q_OBJECT
public:
    explicit LabelNamer(QWidget* root) : QObject(root), m_root(root) { root->installEventFilter(this); }

    // The labels of a form nested in root that has a namer of its own (a
    // settings widget in the dialog, a rate block in a codec's widget) are
    // that namer's: it names them as it is built and as it is shown, and each
    // label was named once by every form around it too.
    void NameAll() { NameUnder(m_root); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_root && event->type() == QEvent::Show) {
            NameAll();
        } else if (event->type() == QEvent::LanguageChange) {
            if (auto* label = qobject_cast<QLabel*>(watched))
                NameBuddy(label);
        }
        return false;
    }

private:
    void NameUnder(const QObject* parent)
    {
        for (QObject* child : parent->children()) {
            if (!child->isWidgetType())
                continue;
            if (auto* label = qobject_cast<QLabel*>(child)) {
                if (label->buddy()) {
                    label->installEventFilter(this);
                    NameBuddy(label);
                }
            }
            if (!HasNamer(child))
                NameUnder(child);
        }
    }

    static bool HasNamer(const QObject* widget)
    {
        for (const QObject* child : widget->children()) {
            if (qobject_cast<const LabelNamer*>(child))
                return true;
        }
        return false;
    }

    QWidget* const m_root; // owns this namer
};

// --- Interfaces of our own ---------------------------------------------------

// What a slider's shown value is made of; a child of the slider.
class ShownValue : public QObject
{
    Q_OBJECT
public:
    ShownValue(QSlider* slider, QLabel* label, std::function<int(int)> toShown, std::function<int(int)> toSlider)
        : QObject(slider), label(label), toShown(std::move(toShown)), toSlider(std::move(toSlider))
    {
    }

    QPointer<QLabel> label; // owned by the slider's form
    const std::function<int(int)> toShown;
    const std::function<int(int)> toSlider;
};

// A tag of the interfaces made here, to tell them from Qt's in the cache.
class OwnInterface
{
public:
    virtual ~OwnInterface() = default;
};

class ShownValueSlider : public QAccessibleWidget, public QAccessibleValueInterface, public OwnInterface
{
public:
    explicit ShownValueSlider(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const ShownValue* shown = Shown();
            if (shown && shown->label)
                return shown->label->text();
            return QString::number(slider()->value());
        }
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Map(slider()->value()); }
    void setCurrentValue(const QVariant& value) override
    {
        const ShownValue* shown = Shown();
        slider()->setValue(shown ? shown->toSlider(value.toInt()) : value.toInt());
    }
    QVariant maximumValue() const override
    {
        return std::max(Map(slider()->minimum()), Map(slider()->maximum()));
    }
    QVariant minimumValue() const override
    {
        return std::min(Map(slider()->minimum()), Map(slider()->maximum()));
    }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QSlider* slider() const { return static_cast<QSlider*>(widget()); }
    const ShownValue* Shown() const
    {
        return slider()->findChild<ShownValue*>(QString(), Qt::FindDirectChildrenOnly);
    }
    int Map(int position) const
    {
        const ShownValue* shown = Shown();
        return shown ? shown->toShown(position) : position;
    }
};

// Nothing to announce: a screen reader skips what is not showing.
class DecorativePicture : public QAccessibleWidget, public OwnInterface
{
public:
    explicit DecorativePicture(QWidget* picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        // Its tool tip, if any, is for the sighted.
        return t == QAccessible::Name || t == QAccessible::Description ? QString() : QAccessibleWidget::text(t);
    }
};

// Read-only text that a screen reader reads by line, word or character, as
// Qt's own text-edit interface offers it (which a QTextBrowser does not get).
class TextView : public QAccessibleWidget, public QAccessibleTextInterface, public OwnInterface
{
public:
    explicit TextView(QTextEdit* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = view()->isReadOnly();
        state.editable = !view()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return view()->toPlainText();
        return QAccessibleWidget::text(t);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = view()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(Clamped(startOffset));
        cursor.setPosition(Clamped(endOffset), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(Clamped(position));
        view()->setTextCursor(cursor);
    }
    QString text(int startOffset, int endOffset) const override
    {
        const QString all = view()->toPlainText();
        const int start = std::clamp(startOffset, 0, int(all.size()));
        const int end = endOffset < 0 ? int(all.size()) : std::clamp(endOffset, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return view()->toPlainText().size(); }
    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(Clamped(offset));
        QRect rect = view()->cursorRect(cursor);
        rect.setWidth(std::max(rect.width(), view()->fontMetrics().averageCharWidth()));
        return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = view()->viewport()->mapFromGlobal(point);
        if (!view()->viewport()->rect().contains(local))
            return -1;
        return view()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor(view()->document());
        cursor.setPosition(Clamped(endIndex));
        view()->setTextCursor(cursor);
        view()->ensureCursorVisible();
        cursor.setPosition(Clamped(startIndex));
        view()->setTextCursor(cursor);
        view()->ensureCursorVisible();
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // The views show plain text in one font: one run, no attributes.
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

private:
    QTextEdit* view() const { return static_cast<QTextEdit*>(widget()); }
    int Clamped(int offset) const { return std::clamp(offset, 0, std::max(0, view()->document()->characterCount() - 1)); }
};

// A combo box as Qt presents it (its list as its child, the current item as
// its value, the menu as its action), named by its accessible name.
class NamedComboBox : public QAccessibleWidget, public OwnInterface
{
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    int childCount() const override { return Editor() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1 && Editor())
            return QAccessible::queryAccessibleInterface(Editor());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (Editor() && child->object() == Editor())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QLineEdit* editor = Editor();
        if (editor && editor->rect().contains(editor->mapFromGlobal(QPoint(x, y))))
            return QAccessible::queryAccessibleInterface(editor);
        return nullptr;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Editor() ? Editor()->text() : box()->currentText();
        if (t == QAccessible::Name) {
            const QString name = QAccessibleWidget::text(t);
            // Unnamed, it reads as Qt's own does: by its current item.
            return name.isEmpty() ? text(QAccessible::Value) : name;
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
    QStringList keyBindingsForAction(const QString& /*actionName*/) const override { return {}; }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
    QLineEdit* Editor() const { return box()->isEditable() ? box()->lineEdit() : nullptr; }
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    const QByteArray kind = OwnProperty(object, kKindProperty).toByteArray();
    if (kind.isEmpty())
        return nullptr;
    if (kind == kShownValueKind) {
        if (auto* slider = qobject_cast<QSlider*>(object))
            return new ShownValueSlider(slider);
    } else if (kind == kDecorativeKind) {
        return new DecorativePicture(static_cast<QWidget*>(object));
    } else if (kind == kComboBoxKind) {
        if (auto* box = qobject_cast<QComboBox*>(object))
            return new NamedComboBox(box);
    } else if (kind == kTextViewKind) {
        if (auto* view = qobject_cast<QTextEdit*>(object))
            return new TextView(view);
    }
    return nullptr;
}

// Gives the widget an interface of ours. Qt may already have made and kept
// one (a slider reports its value while its form sets it up): that one goes.
void UseOwnInterface(QWidget* widget, const char* kind)
{
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(kKindProperty, QByteArray(kind));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface && !dynamic_cast<OwnInterface*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

} // namespace

QString LabelWords(const QString& labelText)
{
    const QString plain = Qt::mightBeRichText(labelText) ? QTextDocumentFragment::fromHtml(labelText).toPlainText()
                                                         : labelText;
    QString words;
    words.reserve(plain.size());
    for (int i = 0; i < plain.size(); ++i) {
        // "&&" shows one '&'; a lone '&' marks the next letter as the mnemonic.
        if (plain[i] == QLatin1Char('&') && ++i == plain.size())
            break;
        words += plain[i];
    }
    words = words.simplified();
    while (words.endsWith(QLatin1Char(':')) || words.endsWith(QChar(0xFF1A)))
        words.chop(1);
    return words.trimmed();
}

void NameControlsAfterLabels(QWidget* root)
{
    auto* namer = root->findChild<LabelNamer*>(QString(), Qt::FindDirectChildrenOnly);
    if (!namer)
        namer = new LabelNamer(root);
    namer->NameAll();
}

void AnnounceShownValue(QSlider* slider, QLabel* shownIn, std::function<int(int)> toShown,
                        std::function<int(int)> toSlider)
{
    delete slider->findChild<ShownValue*>(QString(), Qt::FindDirectChildrenOnly);
    new ShownValue(slider, shownIn, std::move(toShown), std::move(toSlider));
    UseOwnInterface(slider, kShownValueKind);
}

void MarkDecorative(QWidget* picture)
{
    UseOwnInterface(picture, kDecorativeKind);
}

void AnnounceAsTextView(QTextEdit* view)
{
    UseOwnInterface(view, kTextViewKind);
}

} // namespace Gui
} // namespace Orvex

#include "ScreenReader.moc"
