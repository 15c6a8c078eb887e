#include "ReadingOrder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGroupBox>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <map>

namespace ReadingOrder {
namespace {

// One thing read in place: a control, or a group box with what it holds.
struct Item {
    QWidget* widget = nullptr;  // the control, or the group box
    QRect rect;                 // relative to the root
    QList<Item> members;        // of a group box, unsorted until sorted
};

// Where the widget stands as laid out: a scrolled page is read as if it were
// not scrolled, since a person scrolls to read on.
QRect RectIn(const QWidget* root, const QWidget* widget)
{
    QPoint at;
    for (const QWidget* up = widget; up && up != root; up = up->parentWidget()) {
        const QWidget* parent = up->parentWidget();
        const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
        if (!area || area->viewport() != parent)
            at += up->pos();
    }
    return QRect(at, widget->size());
}

// The outermost group above widget and below inside (the level being
// sorted), or null; groups inside it are found when its members are. A group
// is a group box, or a scroll area: a scrolled page is read whole where it
// stands, as its frame shows it.
QWidget* GroupBelow(const QWidget* root, const QWidget* widget, const QWidget* inside)
{
    QWidget* found = nullptr;
    for (QWidget* up = widget->parentWidget(); up && up != root && up != inside; up = up->parentWidget()) {
        if (qobject_cast<QGroupBox*>(up) || qobject_cast<QAbstractScrollArea*>(up))
            found = up;
    }
    return found;
}

bool SameRow(const QRect& a, const QRect& b)
{
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return 2 * overlap > std::min(a.height(), b.height());
}

// Rows are formed from the top: the topmost item left opens a row, and every
// item on that row with it joins; then each row is read from its start, the
// left edge, or the right edge where the layout is mirrored (right to left).
// A group box is placed by its starting corner, top-left or top-right.
void SortItems(QList<Item>& items, bool rightToLeft)
{
    // Where an item starts, as a number that grows in the reading direction.
    const auto start = [rightToLeft](const Item& item) {
        return rightToLeft ? -item.rect.right() : item.rect.left();
    };
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : start(a) < start(b);
    });
    QList<Item> sorted;
    QList<Item> rest = items;
    while (!rest.isEmpty()) {
        const QRect anchor = rest.front().rect;
        QList<Item> row;
        QList<Item> later;
        for (const Item& item : rest)
            (SameRow(anchor, item.rect) ? row : later).append(item);
        std::stable_sort(row.begin(), row.end(), [&](const Item& a, const Item& b) { return start(a) < start(b); });
        sorted += row;
        rest = later;
    }
    items = sorted;
    for (Item& item : items)
        SortItems(item.members, rightToLeft);
}

// Builds the items of one level: the controls directly at this level and one
// item per group box, whose members are the controls below it.
QList<Item> ItemsOf(const QWidget* root, const QWidget* inside, const QList<QWidget*>& controls)
{
    std::map<QWidget*, QList<QWidget*>> grouped;
    QList<QWidget*> groupOrder;
    QList<QWidget*> loose;
    for (QWidget* control : controls) {
        QWidget* group = GroupBelow(root, control, inside);
        if (!group) {
            loose.append(control);
            continue;
        }
        if (grouped.find(group) == grouped.end())
            groupOrder.append(group);
        grouped[group].append(control);
    }
    QList<Item> items;
    for (QWidget* control : loose) {
        // A checkable group box with controls is read as its group (itself first).
        auto* box = qobject_cast<QGroupBox*>(control);
        if (!box || grouped.find(box) == grouped.end())
            items.append(Item{control, RectIn(root, control), {}});
    }
    for (QWidget* group : groupOrder)
        items.append(Item{group, RectIn(root, group), ItemsOf(root, group, grouped[group])});
    return items;
}

void Flatten(const QList<Item>& items, const QList<QWidget*>& controls, QList<QWidget*>& out)
{
    for (const Item& item : items) {
        if (controls.contains(item.widget))
            out.append(item.widget);
        Flatten(item.members, controls, out);
    }
}

bool IsInside(const QWidget* root, const QWidget* widget)
{
    return widget && root->isAncestorOf(widget);
}

} // namespace

QList<QWidget*> TabControls(const QWidget* root)
{
    QList<QWidget*> controls;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(root) || !widget->isEnabled())
            continue;
        if ((widget->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || widget->focusProxy())
            continue;
        controls.append(widget);
    }
    return controls;
}

QList<QWidget*> Sorted(const QWidget* root, QList<QWidget*> controls)
{
    QList<Item> items = ItemsOf(root, root, controls);
    SortItems(items, root->isRightToLeft());
    QList<QWidget*> sorted;
    Flatten(items, controls, sorted);
    return sorted;
}

QList<QWidget*> TabChain(const QWidget* root, QWidget* start)
{
    QList<QWidget*> visited;
    if (!start)
        return visited;
    start->setFocus(Qt::TabFocusReason);
    QWidget* focused = QApplication::focusWidget();
    while (IsInside(root, focused) && !visited.contains(focused)) {
        visited.append(focused);
        // As from a keyboard: the key goes up where the focus is by then.
        QTest::keyPress(focused, Qt::Key_Tab);
        if (QWidget* now = QApplication::focusWidget())
            QTest::keyRelease(now, Qt::Key_Tab);
        focused = QApplication::focusWidget();
    }
    return visited;
}

QString Describe(const QWidget* control)
{
    QString text = QString::fromLatin1(control->metaObject()->className());
    if (!control->objectName().isEmpty())
        text += QStringLiteral(" '") + control->objectName() + QLatin1Char('\'');
    for (const QWidget* up = control->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty()) {
            text += QStringLiteral(" in '") + up->objectName() + QLatin1Char('\'');
            break;
        }
    }
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return text + QStringLiteral(" at %1,%2").arg(at.x()).arg(at.y());
}

std::vector<std::string> Names(const QList<QWidget*>& controls)
{
    std::vector<std::string> names;
    for (const QWidget* control : controls)
        names.push_back(control ? Describe(control).toStdString() : std::string("<none>"));
    return names;
}

} // namespace ReadingOrder
