#pragma once
#include "presetui_export.h"

class QComboBox;

namespace Orvex {
namespace Gui {

/// \brief Keeps a combo box that sizes itself to its items wide enough for
/// the widest one as it is drawn. QComboBox measures its items by their ink
/// (QFontMetrics::boundingRect), which for some texts is a pixel narrower
/// than their advance, the width the item is drawn in: the last letter of
/// "1/2 do tamanho original" was cut. Follows item and font changes; boxes of
/// other size policies are left alone.
PRESETUI_EXPORT void KeepItemsWhole(QComboBox* box);

/// A box kept by KeepItemsWhole gets a new list of items: its width is
/// measured once at EndItemList instead of at every item (each measure went
/// over every item, so a list cost the square of its length). A list not
/// ended is measured in the next round of the event loop.
PRESETUI_EXPORT void BeginItemList(QComboBox* box);
PRESETUI_EXPORT void EndItemList(QComboBox* box);

} // namespace Gui
} // namespace Orvex
