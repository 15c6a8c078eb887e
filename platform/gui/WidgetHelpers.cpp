#include "WidgetHelpers.h"

#include <QComboBox>
#include <QListView>
#include <QStyle>
#include <QVariant>

namespace Orvex {
namespace GUI {

void RoundWidgetCorners(QWidget* widget)
{
    if (!widget)
        return;
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setProperty("roundedCorners", true);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

void FixComboBox(QComboBox* comboBox)
{
    if (!comboBox)
        return;
    // Idempotent: a second call must not replace the view again (that would
    // drop the selection model other code may hold).
    if (comboBox->property("fixedComboBox").toBool())
        return;
    comboBox->setView(new QListView(comboBox));
    comboBox->setProperty("fixedComboBox", true);
}

} // namespace GUI
} // namespace Orvex
