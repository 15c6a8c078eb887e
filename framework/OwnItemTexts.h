#pragma once
#include <QComboBox>
#include <QVariant>
#include <vector>

namespace Orvex {
namespace Gui {

/// \brief An entry that a widget labels with a text of its own translation
/// context instead of the catalog's: the catalog retranslates only its own
/// labels, so such an entry would keep the language it was filled in.
struct OwnItemText {
    QVariant value;     // the item's data (Qt::UserRole) as PropertyComboBox stores it
    const char* source; // the untranslated text, marked with QT_TRANSLATE_NOOP
};

/// Gives every item of box whose data is the value of an entry that entry's
/// text in the current language. Items, their data, their order and the
/// selection stay, so no index-change signal is emitted and nothing reaches a
/// sink; items that match no entry are left alone.
void RetranslateOwnItems(QComboBox* box, const char* context, const std::vector<OwnItemText>& entries);

} // namespace Gui
} // namespace Orvex
