#pragma once
/// \brief Styling hooks of the widget helpers.
///
/// RoundWidgetCorners marks a widget for rounded corners: it sets the dynamic
/// property "roundedCorners" to true (for style-sheet selectors) and lets the
/// widget paint its styled background (Qt::WA_StyledBackground), so a
/// "border-radius" in the host's style sheet takes effect.
///
/// FixComboBox makes a combo box's popup honour style sheets: it gives the box
/// a plain QListView as its view (the default delegate ignores item padding
/// and height rules) and marks it with the dynamic property "fixedComboBox".
/// Building a popup is most of what a combo box costs, so the view is put in
/// when the popup is first needed: on the mouse press or key that opens it, or
/// in AdvancedComboBox::showPopup. Until then view() gives the box's default
/// view (which the list view replaces). A plain QComboBox that code opens with
/// showPopup() before any input shows its default view that first time. A view
/// set after FixComboBox is kept. Neither helper changes the box's items,
/// current index or signals.
#include "orvex_platform_export.h"

class QComboBox;
class QWidget;

namespace Orvex {
namespace GUI {

ORVEX_PLATFORM_EXPORT void RoundWidgetCorners(QWidget* widget);
ORVEX_PLATFORM_EXPORT void FixComboBox(QComboBox* comboBox);

} // namespace GUI
} // namespace Orvex
