/*
 * Relabels combo box items by matching their data against a table and translating the matching
 * entry's source text.
 */
#include "framework/OwnItemTexts.h"

#include <QCoreApplication>

namespace Orvex {
namespace Gui {

void RetranslateOwnItems(QComboBox* box, const char* context, const std::vector<OwnItemText>& entries)
{
    if (!box)
        return;
    for (int i = 0; i < box->count(); ++i) {
        const QVariant data = box->itemData(i, Qt::UserRole);
        for (const OwnItemText& entry : entries) {
            if (data != entry.value)
                continue;
            const QString text = QCoreApplication::translate(context, entry.source);
            // An item that already shows the right text is not written again.
            if (box->itemText(i) != text)
                box->setItemText(i, text);
            // If several entries share a value, the first one decides.
            break;
        }
    }
}

} // namespace Gui
} // namespace Orvex
