// The line under the preset list that says what the loaded preset makes; it
// follows every edit and is the list's tool tip and accessible description.
#include "dialog/PresetDialogUnits_p.h"

#include "dialog/PresetSummary.h"
#include "ui_PresetDialog.h"

#include <QLabel>

namespace Orvex {
namespace Gui {

void PresetDialog::Units::AddSummary(PresetDialog& dialog)
{
    summaryLabel = new QLabel(&dialog);
    summaryLabel->setObjectName(QStringLiteral("presetSummaryLabel"));
    summaryLabel->setTextFormat(Qt::PlainText); // codec and preset names are never markup
    summaryLabel->setWordWrap(true);
    dialog.m_ui->verticalLayout_4->insertWidget(1, summaryLabel);
}

QString PresetDialog::Units::SummaryOf(const Conf::IPreset& preset)
{
    return summarizer(preset.GetShortName(), preset.GetPresetData());
}

void PresetDialog::Units::UpdateSummary(PresetDialog& dialog)
{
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
