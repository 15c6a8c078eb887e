#pragma once
// Inside the platform library only.
class QComboBox;

namespace Orvex {
namespace GUI {

/// Gives a box that FixComboBox marked its list view now, if it has none yet.
/// Boxes that open their popup in code (an overridden showPopup) call it first.
void InstallPendingListView(QComboBox* comboBox);

} // namespace GUI
} // namespace Orvex
