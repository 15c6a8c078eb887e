#pragma once
// How the preset dialog shows names that users and files supply: counted and
// cut by whole characters (grapheme clusters, so an emoji or an accented
// letter is never split), elided in the middle where they do not fit, never
// taken for markup or for the window title's modified mark.
//
// The eliding of a list works on what the view shows (the closed box, its
// popup and their tool tips), not on the items: any model can feed the box,
// and the items keep the whole names for copying and searching.
#include "presetui_export.h"

#include <QString>

class QComboBox;

namespace Orvex {
namespace Gui {
namespace NameDisplay {

/// The number of characters a person counts in the text (grapheme clusters).
PRESETUI_EXPORT int CharacterCount(const QString& text);

/// The first count characters of the text, whole.
PRESETUI_EXPORT QString LeftCharacters(const QString& text, int count);

/// The text when it has at most maxCharacters characters; else its start and
/// its end around "…", maxCharacters characters in all.
PRESETUI_EXPORT QString ElideMiddle(const QString& text, int maxCharacters);

/// A text for setWindowTitle() that shows as it stands: "[*]" would be taken
/// for the placeholder of the modified mark and vanish.
PRESETUI_EXPORT QString LiteralWindowTitle(const QString& title);

/// A tool tip that shows the text as it stands, also when it looks like
/// markup (QToolTip takes such text for rich text).
PRESETUI_EXPORT QString PlainToolTip(const QString& text);

/// Makes a combo box show long entries elided in the middle, with the whole
/// entry in a plain tool tip: in the closed box, whose size no longer follows
/// its entries, and in its popup, which stays within the screen. Installed
/// once; the helpers it adds are children of the box.
PRESETUI_EXPORT void ElideLongEntries(QComboBox* box);

} // namespace NameDisplay
} // namespace Gui
} // namespace Orvex
