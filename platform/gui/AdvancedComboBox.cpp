#include "AdvancedComboBox.h"

#include "gui/WidgetHelpers_p.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyle>

namespace Orvex {
namespace Gui {

AdvancedComboBox::AdvancedComboBox(QWidget* parent) : QComboBox(parent) {}

AdvancedComboBox::~AdvancedComboBox() = default;

void AdvancedComboBox::showPopup()
{
    Orvex::GUI::InstallPendingListView(this); // before view(): FixComboBox waits for the popup
    // The forms fix the boxes at 173 px; widen the popup instead of eliding
    // long entries.
    int widest = 0;
    const QFontMetrics metrics(view()->font());
    for (int row = 0; row < count(); ++row)
        widest = qMax(widest, metrics.horizontalAdvance(itemText(row)) + iconSize().width());
    const int frame = 2 * view()->frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    view()->setMinimumWidth(qMax(width(), widest + frame));
    QComboBox::showPopup();
}

} // namespace Gui
} // namespace Orvex
