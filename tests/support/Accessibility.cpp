/*
 * Finds where a screen reader would hear nothing useful, or something other than what the screen
 * shows, and returns each case as a line of text. InputControls selects the controls to examine,
 * the checks query the QAccessibleInterface of each, and Describe says where in the widget tree
 * the control sits. The functions returning an AssertionResult turn an empty list into success and
 * any other into a failure that prints it. Only visible widgets are examined, so the tree has to
 * be shown first: a hidden one passes with empty lists.
 */
#include "Accessibility.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

#include <limits>

namespace Accessibility {
namespace {

// A text that names something: at least two letters or digits. A lone
// letter is a placeholder a form left on a button ("p"), not a word.
QString Meaningful(const QString& text)
{
    // Trims the ends and folds inner whitespace, so names can be compared whatever their spacing.
    // "OK" is returned as it is, while "p" and "5 %" have only one letter or digit and give an
    // empty string.
    const QString simplified = text.simplified();
    int letters = 0;
    for (const QChar c : simplified) {
        if (c.isLetterOrNumber() && ++letters == 2)
            return simplified;
    }
    return {};
}

QString ClassAndName(const QObject* object)
{
    // Passing both texts in one arg call fills them in a single pass, so a "%1" inside an object
    // name is not taken for a placeholder.
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

// A combo box's line edit or a spin box's edit field is announced as its box.
bool IsPartOfABox(const QWidget* root, const QWidget* widget)
{
    // Starts at the parent, so a box is not part of itself. Root is tested before the walk stops
    // there, so the edit field of a box that is itself the root is still left out.
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up))
            return true;
        if (up == root)
            break;
    }
    return false;
}

// What a value-reading name would say: the interface's Value and, for a combo
// box, its current item (which Qt gives as the Name on Linux).
QStringList Values(QWidget* control, QAccessibleInterface* iface)
{
    // Entries may be empty. That does no harm, as the callers look up a name only after checking
    // that it is not empty.
    QStringList values{iface->text(QAccessible::Value).simplified()};
    if (auto* box = qobject_cast<QComboBox*>(control))
        values << box->currentText().simplified();
    // The text includes the prefix and suffix, so a name that reads "28 fps" is recognised as the
    // value as well as a bare "28".
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        values << spin->text().simplified();
    return values;
}

// The tabs of a tab bar are its controls; each needs a title (or an
// accessible tab name).
QStringList UntitledTabs(QTabBar* bar, QAccessibleInterface* iface)
{
    QStringList untitled;
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        // The same index serves the bar and the interface's children. It starts at 0 and counts
        // hidden tabs, and so does the number in the message.
        QAccessibleInterface* tab = iface->child(i);
        if (!tab || Meaningful(tab->text(QAccessible::Name)).isEmpty())
            untitled << QStringLiteral("tab %1 of %2").arg(i).arg(Describe(bar));
    }
    return untitled;
}

// The controls a screen reader announces by name and value.
bool IsNamedByLabel(const QWidget* control)
{
    // Push buttons and radio buttons are not listed, so ScreenReaderFaults does not ask them for a
    // name that matches a label.
    return qobject_cast<const QComboBox*>(control) || qobject_cast<const QLineEdit*>(control)
           || qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QAbstractSlider*>(control)
           || qobject_cast<const QCheckBox*>(control) || qobject_cast<const QTextEdit*>(control)
           || qobject_cast<const QPlainTextEdit*>(control);
}

QWidget* Window(QWidget* widget)
{
    // The common frame for measuring: mapTo needs an ancestor of the widget, and a slider and its
    // sibling labels share this window.
    return widget->window();
}

// The number a text starts with ("28 (Medium)" gives 28); false without one.
bool LeadingNumber(const QString& text, int* number)
{
    static const QRegularExpression leading(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch())
        return false;
    // Digits alone are not enough: a number too large for int, such as "99999999999", makes toInt
    // fail, and the function returns false with 0 in number.
    bool ok = false;
    *number = match.captured(1).toInt(&ok);
    return ok;
}

// The label beside a slider that shows its value: in the slider's parent,
// shown, labelling nothing, starting with a number; the nearest such.
QLabel* ValueLabel(QAbstractSlider* slider)
{
    QWidget* parent = slider->parentWidget();
    if (!parent)
        return nullptr;
    // Direct children only, so a label inside a nested container is not considered even if it is
    // drawn next to the slider.
    const QList<QLabel*> labels = parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QLabel* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    const QPoint centre = slider->mapTo(Window(slider), slider->rect().center());
    for (QLabel* label : labels) {
        int number = 0;
        // A label with a buddy names a control and does not show a value, even when its text
        // starts with a digit. The number is read here only as a test and is then dropped.
        if (!label->isVisible() || label->buddy() || !LeadingNumber(label->text(), &number))
            continue;
        // Measured from centre to centre as horizontal plus vertical distance: a label 40 to the
        // right and 3 below counts as 43. On a tie the earlier child stays.
        const int distance = (label->mapTo(Window(slider), label->rect().center()) - centre).manhattanLength();
        if (distance < best) {
            best = distance;
            nearest = label;
        }
    }
    return nearest;
}

bool ShowsPicture(const QLabel* label)
{
    return !label->pixmap(Qt::ReturnByValue).isNull();
}

} // namespace

QString AccessibleName(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return {};
    const QString name = Meaningful(iface->text(QAccessible::Name));
    // A name equal to the current value counts as none: a combo box showing "MP4" whose name is
    // also "MP4" tells the listener nothing about what it sets. Labels are not consulted
    // separately here, unlike in SpokenName.
    if (name.isEmpty() || Values(control, iface).contains(name))
        return {};
    return name;
}

QString LabelWords(QWidget* control)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return {};
    // Each relation pairs the interface of a labelling object with its kind. The first one that is
    // a QLabel decides, and others are passed over.
    for (const auto& relation : iface->relations(QAccessible::Label)) {
        // A label's interface names it by its text without the mnemonic marker.
        auto* label = relation.first ? qobject_cast<QLabel*>(relation.first->object()) : nullptr;
        if (!label)
            continue;
        QString words = relation.first->text(QAccessible::Name).simplified();
        // Label punctuation is not part of a name. "Quality:" gives "Quality", and the final trim
        // removes the space left by a form like "Name :".
        while (words.endsWith(QLatin1Char(':')))
            words.chop(1);
        return words.trimmed();
    }
    return {};
}

// Works in two passes: first the input controls, for names and descriptions, then every visible
// widget below a window, because pictures and value labels usually take no focus and would be
// missed by the first.
QStringList ScreenReaderFaults(QWidget* root)
{
    QStringList faults;
    const QList<QWidget*> controls = InputControls(root);
    for (QWidget* control : controls) {
        // Used without a null check because InputControls returns only widgets that have an
        // interface.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const QString name = AccessibleName(control);
        if (IsNamedByLabel(control)) {
            const QString label = LabelWords(control);
            if (name.isEmpty()) {
                // A control without a QLabel may have any name. With one, the name has to match
                // the label's words exactly, including case.
                faults << QStringLiteral("%1: no accessible name of its own (it reads \"%2\")")
                              .arg(Describe(control), iface->text(QAccessible::Name));
            } else if (!label.isEmpty() && name != label) {
                faults << QStringLiteral("%1: named \"%2\", not after its label \"%3\"")
                              .arg(Describe(control), name, label);
            }
        }
        // A toggle's words say what a click does ("Show Advanced", then "Hide
        // Advanced"): named by them, it is announced under a new name in each
        // state instead of one name, checked or not.
        auto* button = qobject_cast<QAbstractButton*>(control);
        // Asks for the accessibleName set on the widget, because the interface would fall back to
        // the button's text and hide that none was set.
        if (button && button->isCheckable() && !qobject_cast<QCheckBox*>(control) && !qobject_cast<QRadioButton*>(control)
            && Meaningful(control->accessibleName()).isEmpty()) {
            faults << QStringLiteral("%1: a toggle named only by its text \"%2\", which may change with its state")
                          .arg(Describe(control), button->text());
        }
        const QString description = iface->text(QAccessible::Description).simplified();
        // Takes the interface's name even when it is only the value, so a description repeating
        // that is reported too. An empty name is skipped, or it would match an empty description.
        const QString spoken = Meaningful(iface->text(QAccessible::Name));
        if (!spoken.isEmpty() && description.compare(spoken, Qt::CaseInsensitive) == 0)
            faults << QStringLiteral("%1: its description repeats its name \"%2\"").arg(Describe(control), spoken);
    }

    QList<QWidget*> shown{root};
    shown += root->findChildren<QWidget*>();
    for (QWidget* widget : shown) {
        // A dialog below root is skipped itself, but its visible children are still checked, as
        // findChildren searches the whole tree.
        if (widget->isWindow() || !widget->isVisible())
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface)
            continue;
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            // A slider with no such label shows no number to compare with, so its value is not
            // checked.
            if (QLabel* label = ValueLabel(slider)) {
                const QString shownText = label->text().simplified();
                const QString announced = iface->text(QAccessible::Value).simplified();
                // The whole text has to match: if the screen shows "28 (Medium)", announcing "28"
                // alone is reported.
                if (announced != shownText) {
                    faults << QStringLiteral("%1: announces the value \"%2\" while the screen shows \"%3\"")
                                  .arg(Describe(slider), announced, shownText);
                }
                int number = 0;
                // The result can be ignored: ValueLabel returns only labels whose text starts with
                // a number that fits an int.
                LeadingNumber(shownText, &number);
                QAccessibleValueInterface* value = iface->valueInterface();
                if (!value) {
                    faults << QStringLiteral("%1: has no numeric value").arg(Describe(slider));
                } else if (value->currentValue().toInt() != number) {
                    faults << QStringLiteral("%1: its numeric value is %2 of %3-%4, the screen shows %5")
                                  .arg(Describe(slider), value->currentValue().toString(),
                                       value->minimumValue().toString(), value->maximumValue().toString())
                                  .arg(number);
                }
            }
        }
        if (auto* label = qobject_cast<QLabel*>(widget); label && ShowsPicture(label)) {
            // The widget is known to be visible at this point, so an interface that calls it
            // invisible is hiding it from screen readers on purpose.
            const bool decorative = iface->state().invisible;
            if (!decorative && Meaningful(iface->text(QAccessible::Name)).isEmpty())
                faults << QStringLiteral("%1: a picture without a name, not marked as decoration").arg(Describe(label));
            if (!decorative && iface->role() != QAccessible::Graphic)
                faults << QStringLiteral("%1: a named picture without the role of a picture").arg(Describe(label));
        }
        if (qobject_cast<QTextEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
            // Both are needed: the role says that this is text, and the text interface is how a
            // reader gets at the content. The message gives the role as its number.
            if (iface->role() != QAccessible::EditableText || !iface->textInterface())
                faults << QStringLiteral("%1: a text view without the text role (role %2%3)")
                              .arg(Describe(widget))
                              .arg(int(iface->role()))
                              .arg(iface->textInterface() ? QString() : QStringLiteral(", no text interface"));
        }
    }
    return faults;
}

::testing::AssertionResult HeardAsShown(QWidget* root)
{
    // Lets a test write EXPECT_TRUE(HeardAsShown(widget)) and see the full list, one line each,
    // when it fails.
    const QStringList faults = ScreenReaderFaults(root);
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.size() << " fault(s) in what a screen reader hears:\n  "
                                         << faults.join(QStringLiteral("\n  ")).toStdString();
}

QString SpokenName(QWidget* control)
{
    // A name set on the widget wins and is accepted even if it equals the current value. Only the
    // interface's name, the last resort below, is compared with the values.
    const QString own = Meaningful(control->accessibleName());
    if (!own.isEmpty())
        return own;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return {};
    for (const auto& relation : iface->relations(QAccessible::Label)) {
        if (!relation.first)
            continue;
        // Any labelling object will do here, not only a QLabel, and one without a meaningful text
        // is passed over for the next.
        const QString label = Meaningful(relation.first->text(QAccessible::Name));
        if (!label.isEmpty())
            return label;
    }
    const QString name = Meaningful(iface->text(QAccessible::Name));
    if (name.isEmpty() || Values(control, iface).contains(name))
        return {};
    return name;
}

QList<QWidget*> InputControls(QWidget* root)
{
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    QList<QWidget*> controls;
    for (QWidget* widget : widgets) {
        // A widget is visible only if its ancestors are too, so pages behind other tabs are left
        // out and have to be brought to the front and checked in turn.
        if (widget->isWindow() || !widget->isVisible() || IsPartOfABox(root, widget))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        // This test is what allows callers to use the interface of a returned control directly.
        if (iface && iface->state().focusable)
            controls << widget;
    }
    return controls;
}

QStringList UnnamedControls(QWidget* root)
{
    QStringList unnamed;
    for (QWidget* control : InputControls(root)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (auto* bar = qobject_cast<QTabBar*>(control)) {
            // A tab bar is judged by its tabs alone and needs no name of its own.
            unnamed += UntitledTabs(bar, iface);
            continue;
        }
        if (!SpokenName(control).isEmpty())
            continue;
        QString line = Describe(control);
        // SpokenName found nothing, so a meaningful name at this point can only be the control's
        // value. Adding it tells this case apart from a control that says nothing at all.
        const QString name = Meaningful(iface->text(QAccessible::Name));
        if (!name.isEmpty())
            line += QStringLiteral(" (reads only its value \"%1\")").arg(name);
        unnamed << line;
    }
    return unnamed;
}

::testing::AssertionResult AllControlsNamed(QWidget* root)
{
    const QStringList unnamed = UnnamedControls(root);
    if (unnamed.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << unnamed.size() << " control(s) without an accessible name:\n  "
                                         << unnamed.join(QStringLiteral("\n  ")).toStdString();
}

QStringList MarkedUpDescriptions(QWidget* root)
{
    QStringList marked;
    for (QWidget* control : InputControls(root)) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        const QString description = iface ? iface->text(QAccessible::Description) : QString();
        // A quick guess by Qt that looks for a tag near the start of the text, not a full parse.
        // The report quotes the first 60 characters.
        if (Qt::mightBeRichText(description))
            marked << QStringLiteral("%1: \"%2\"").arg(Describe(control), description.left(60));
    }
    return marked;
}

::testing::AssertionResult AllDescriptionsPlain(QWidget* root)
{
    const QStringList marked = MarkedUpDescriptions(root);
    if (marked.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << marked.size() << " control(s) described in markup:\n  "
                                         << marked.join(QStringLiteral("\n  ")).toStdString();
}

QString Describe(const QWidget* control)
{
    QString text = ClassAndName(control);
    QStringList parents;
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        // Added before the window test, so the window itself ends the chain, nearest parent first:
        // "QComboBox 'preset' in QGroupBox 'video' < QDialog 'main'". A control without a parent
        // gives only its own part.
        parents << ClassAndName(up);
        if (up->isWindow())
            break;
    }
    if (!parents.isEmpty())
        text += QStringLiteral(" in ") + parents.join(QStringLiteral(" < "));
    return text;
}

} // namespace Accessibility
