#pragma once
// The units the preset dialog wires in beside its form: the preset list's
// model and context menu, the marks of a modified preset.
#include "PresetDialog.h"
#include "dialog/PresetList.h"
#include "dialog/PresetListMenu.h"

#include <QString>

namespace Orvex {
namespace Gui {

struct PresetDialog::Units
{
    DialogDetail::PresetList* list = nullptr; // owned by the preset box
    /// The list's context menu: add entries with menu.AddEntries.
    DialogDetail::PresetListMenu menu;
    QString plainTitle; // the window title without the "(modified)" mark

    /// The title as the dialog set it last, marked when the preset is modified.
    void TitleSet(PresetDialog& dialog);
    /// The list's entry and the title say whether the loaded preset is modified.
    void ShowModified(PresetDialog& dialog);
};

} // namespace Gui
} // namespace Orvex
