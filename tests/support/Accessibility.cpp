/*
 * Walks a shown widget tree through Qt's accessibility interfaces and reports controls that lack a
 * useful spoken name or whose description holds markup. InputControls selects the widgets,
 * SpokenName works out a name, and Describe supplies the text that locates a control in a report.
 * The two assertion functions turn the resulting lists into GoogleTest results. The tree must be
 * visible when they are called: hidden widgets are skipped, so a page that was not shown passes
 * with nothing examined.
 */
#include "Accessibility.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QWidget>

namespace Accessibility {
namespace {

// A text that names something: at least two letters or digits. A lone
// letter is a placeholder a form left on a button ("p"), not a word.
QString Meaningful(const QString& text)
{
    const QString simplified = text.simplified();
    int letters = 0;
    for (const QChar c : simplified) {
        // The counter moves only on letters and digits. "H.264" reaches 2 at the digit 2 and is
        // returned whole, while "p..." stops at 1 and gives an empty string.
        if (c.isLetterOrNumber() && ++letters == 2)
            return simplified;
    }
    return {};
}

QString ClassAndName(const QObject* object)
{
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(object->metaObject()->className()), object->objectName());
}

// A combo box's line edit or a spin box's edit field is announced as its box.
bool IsPartOfABox(const QWidget* root, const QWidget* widget)
{
    // Starts at the parent, so a box is not part of itself. Root is tested before the loop stops,
    // so the edit field of a root that is a box is still recognised.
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
    // The texts are simplified because SpokenName compares them with a name that Meaningful has
    // simplified.
    QStringList values{iface->text(QAccessible::Value).simplified()};
    if (auto* box = qobject_cast<QComboBox*>(control))
        values << box->currentText().simplified();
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
        // Hidden tabs are not announced and need no title.
        if (!bar->isTabVisible(i))
            continue;
        // Relies on the tab bar's interface listing its tabs first and in order, so that tab i is
        // child i. The index is reported as it is, counting from 0.
        QAccessibleInterface* tab = iface->child(i);
        if (!tab || Meaningful(tab->text(QAccessible::Name)).isEmpty())
            untitled << QStringLiteral("tab %1 of %2").arg(i).arg(Describe(bar));
    }
    return untitled;
}

} // namespace

QString SpokenName(QWidget* control)
{
    // Each source must pass Meaningful before it is taken, so an accessibleName of "*" does not
    // hide a proper label further down.
    const QString own = Meaningful(control->accessibleName());
    if (!own.isEmpty())
        return own;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    if (!iface)
        return {};
    for (const auto& relation : iface->relations(QAccessible::Label)) {
        if (!relation.first)
            continue;
        const QString label = Meaningful(relation.first->text(QAccessible::Name));
        if (!label.isEmpty())
            return label;
    }
    const QString name = Meaningful(iface->text(QAccessible::Name));
    // Whole texts are compared: a box showing "H.264" whose interface is also named "H.264" has no
    // name, while "Video codec" would be kept.
    if (name.isEmpty() || Values(control, iface).contains(name))
        return {};
    return name;
}

QList<QWidget*> InputControls(QWidget* root)
{
    // findChildren leaves out root itself, so it is put in first.
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    QList<QWidget*> controls;
    for (QWidget* widget : widgets) {
        // isWindow also drops dialogs and popups that are children of a widget in the tree, not
        // just a root window.
        if (widget->isWindow() || !widget->isVisible() || IsPartOfABox(root, widget))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (iface && iface->state().focusable)
            controls << widget;
    }
    return controls;
}

QStringList UnnamedControls(QWidget* root)
{
    QStringList unnamed;
    for (QWidget* control : InputControls(root)) {
        // Not null here, because InputControls keeps only widgets that have an interface.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        if (auto* bar = qobject_cast<QTabBar*>(control)) {
            // A tab bar can add several lines, one per untitled tab, and skips the name check
            // below.
            unnamed += UntitledTabs(bar, iface);
            continue;
        }
        if (!SpokenName(control).isEmpty())
            continue;
        QString line = Describe(control);
        // SpokenName came back empty, so a meaningful interface name at this point can only be one
        // it rejected as the control's value.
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
        // mightBeRichText guesses from the text whether it holds tags. The quoted part is cut to
        // 60 characters to keep the report readable.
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
    // The window itself is added before the loop ends; a control without a parent gets no " in "
    // part.
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        parents << ClassAndName(up);
        if (up->isWindow())
            break;
    }
    if (!parents.isEmpty())
        text += QStringLiteral(" in ") + parents.join(QStringLiteral(" < "));
    return text;
}

} // namespace Accessibility
