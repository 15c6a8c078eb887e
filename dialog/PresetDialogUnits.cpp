#include "dialog/PresetDialogUnits_p.h"

#include "ui_PresetDialog.h"

#include <QCoreApplication>

namespace Orvex {
namespace Gui {

void PresetDialog::Units::TitleSet(PresetDialog& dialog)
{
    plainTitle = dialog.windowTitle();
    ShowModified(dialog);
}

void PresetDialog::Units::ShowModified(PresetDialog& dialog)
{
    const bool modified = dialog.m_modified && dialog.m_preset;
    list->SetModified(modified ? list->PresetIndexAt(dialog.m_ui->presetBox->currentIndex()) : -1);
    if (!dialog.m_titledPreset)
        return;
    dialog.setWindowTitle(modified ? QCoreApplication::translate("PresetDialog", "%1 (modified)").arg(plainTitle)
                                   : plainTitle);
}

} // namespace Gui
} // namespace Orvex
