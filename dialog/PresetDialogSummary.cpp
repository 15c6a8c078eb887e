// The line under the preset list that says what the loaded preset makes; it
// follows every edit and is the list's tool tip and accessible description.
#include "dialog/PresetDialogUnits_p.h"

#include "dialog/PresetDialogSupport_p.h"
#include "dialog/PresetSummary.h"
#include "ui_PresetDialog.h"

#include "framework/SlotGuard.h"

#include <QAccessible>
#include <QLabel>
#include <QMetaObject>

namespace Orvex {
namespace Gui {

void PresetDialog::Units::AddSummary(PresetDialog& dialog)
{
    summaryLabel = new QLabel(&dialog);
    summaryLabel->setObjectName(QStringLiteral("presetSummaryLabel"));
    summaryLabel->setTextFormat(Qt::PlainText); // codec and preset names are never markup
    summaryLabel->setWordWrap(true);
    dialog.m_ui->verticalLayout_4->insertWidget(1, summaryLabel);
    // The list's tool tip is the line: asked for while an update is pending, it is brought up to date first.
    PresetDialog* d = &dialog;
    new DialogDetail::EventHook(dialog.m_ui->presetBox, QEvent::ToolTip, [d] {
        GuardSlot("UpdateSummary", [d] { d->m_units->FlushSummary(*d); });
    }); // owned by the box
}

QString PresetDialog::Units::SummaryOf(const Conf::IPreset& preset)
{
    return summarizer(preset.GetShortName(), preset.GetPresetData());
}

void PresetDialog::Units::UpdateSummary(PresetDialog& dialog)
{
    summaryPending = false;
    QString text;
    // The working copy's settings under the listed preset's short name (the title's word).
    if (dialog.m_preset && dialog.m_titledPreset)
        text = summarizer(dialog.m_titledPreset->GetShortName(), dialog.m_preset->GetPresetData());
    summaryLabel->setText(text);
    summaryLabel->setVisible(!text.isEmpty());
    QComboBox* box = dialog.m_ui->presetBox;
    if (box->accessibleDescription() != text)
        box->setAccessibleDescription(text);
    if (box->toolTip() != text)
        box->setToolTip(text);
}

void PresetDialog::Units::SummaryStale(PresetDialog& dialog)
{
    // A screen reader may ask for the description at any moment: it gets it at once.
    if (QAccessible::isActive()) {
        UpdateSummary(dialog);
        return;
    }
    if (summaryPending)
        return;
    summaryPending = true;
    // A posted call of normal priority runs before the low-priority update
    // request that paints the edit, so the next paint shows the new line.
    PresetDialog* d = &dialog;
    QMetaObject::invokeMethod(
        d, [d] { GuardSlot("UpdateSummary", [d] { d->m_units->FlushSummary(*d); }); }, Qt::QueuedConnection);
}

void PresetDialog::Units::FlushSummary(PresetDialog& dialog)
{
    if (summaryPending)
        UpdateSummary(dialog);
}

void PresetDialog::Units::RetranslateSummaries(PresetDialog& dialog)
{
    for (size_t index = 0; index < dialog.m_presets.size(); ++index) {
        if (dialog.m_presets[index])
            list->SetSummary(int(index), SummaryOf(*dialog.m_presets[index]));
    }
    UpdateSummary(dialog);
}

} // namespace Gui
} // namespace Orvex
