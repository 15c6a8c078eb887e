#include "dialog/TabStops_p.h"

#include "SettingsWidget.h"
#include "framework/TabStops.h"

#include <QGridLayout>
#include <QLayout>
#include <QList>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace Orvex {
namespace Gui {
namespace DialogDetail {
namespace {

void AppendLayout(QLayout* layout, QList<QWidget*>& order);

void AppendWidget(QWidget* widget, QList<QWidget*>& order)
{
    if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
        if (TakesFocus(tabs->tabBar()))
            order.append(tabs->tabBar());
        for (int i = 0; i < tabs->count(); ++i)
            AppendWidget(tabs->widget(i), order);
        return;
    }
    // A scrolled page is read as its page.
    if (auto* area = qobject_cast<QScrollArea*>(widget)) {
        if (area->widget())
            AppendWidget(area->widget(), order);
        return;
    }
    if (TakesFocus(widget))
        order.append(widget);
    // A settings widget's form knows its own order; the dialog's form is read
    // by its layouts.
    if (!dynamic_cast<ISettingsWidget*>(widget) && widget->layout())
        AppendLayout(widget->layout(), order);
    else
        order.append(OwnTabStops(widget));
}

void AppendLayout(QLayout* layout, QList<QWidget*>& order)
{
    // A grid lists its items in the order they were added, not as they stand.
    QList<int> indices;
    for (int i = 0; i < layout->count(); ++i)
        indices.append(i);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        const auto cell = [grid](int index) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            return std::make_tuple(row, column);
        };
        // Sorts by row, then column: items 0, 1, 2 at cells (1,0), (0,1), (0,0) are visited as 2,
        // 1, 0. Items sharing a cell keep the order they were added in.
        std::stable_sort(indices.begin(), indices.end(), [&](int a, int b) { return cell(a) < cell(b); });
    }
    // A spacer has neither layout nor widget and is passed over.
    for (const int i : indices) {
        QLayoutItem* item = layout->itemAt(i);
        if (QLayout* inner = item->layout())
            AppendLayout(inner, order);
        else if (QWidget* widget = item->widget())
            AppendWidget(widget, order);
    }
}

} // namespace

void OrderTabStops(QWidget* window)
{
    if (!window || !window->layout())
        return;
    QList<QWidget*> order;
    AppendLayout(window->layout(), order);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
