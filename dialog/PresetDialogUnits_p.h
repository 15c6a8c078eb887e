#pragma once
// The units the preset dialog wires in beside its form: the preset list's
// model and context menu, the marks of a modified preset.
#include "PresetDialog.h"
#include "dialog/EditHistory.h"
#include "dialog/PresetList.h"
#include "dialog/PresetListMenu.h"
#include "dialog/PresetSummary.h"

#include <QString>

class QAction;
class QLabel;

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

    // Rename (F2), Duplicate and Delete of the list's presets.
    QAction* renameAction = nullptr;    // owned by the dialog
    QAction* duplicateAction = nullptr; // owned by the dialog
    void AddListActions(PresetDialog& dialog);
    void RetranslateListActions();
    /// The index into the dialog's list of the box's current preset, or -1.
    int CurrentIndex(const PresetDialog& dialog) const;
    /// Asks whether to delete the preset (No is the default).
    static bool ConfirmDelete(PresetDialog& dialog, const Conf::IPreset& preset);
    /// The preset after the current one in the box, else the one before it.
    Conf::ConstPresetPtr Neighbour(const PresetDialog& dialog) const;
    /// A listed preset has the name, compared as names are.
    bool NameTaken(const PresetDialog& dialog, const QString& name) const;
    /// The name of the custom preset that OK stores for an edit of the listed
    /// preset: "Custom * — " and the listed preset's name (a custom preset's
    /// own edit keeps its name).
    static QString CustomName(const PresetDialog& dialog, const Conf::ConstPresetPtr& listed);
    void Rename(PresetDialog& dialog);
    void Duplicate(PresetDialog& dialog);

    // Undo, redo and revert of the edits since the load.
    DialogDetail::EditHistory history;
    QAction* undoAction = nullptr;   // owned by the dialog
    QAction* redoAction = nullptr;   // owned by the dialog
    QAction* revertAction = nullptr; // owned by the dialog
    bool recordPending = false;      // an edit waits to become a step
    bool applying = false;           // a state of the history is being loaded
    bool historyIconsGiven = false;  // the actions' icons are loaded (the menu opened)
    void AddHistoryActions(PresetDialog& dialog);
    void GiveHistoryIcons();
    void RetranslateHistoryActions();
    void UpdateHistoryActions(PresetDialog& dialog);
    /// A new history, at the preset just loaded.
    void StartHistory(PresetDialog& dialog);
    /// A setting changed: the action's changes become one step.
    void EditMade(PresetDialog& dialog);
    void FlushRecord(PresetDialog& dialog);
    void ApplyState(PresetDialog& dialog, const DialogDetail::EditHistory::State& state);
    void Undo(PresetDialog& dialog);
    void Redo(PresetDialog& dialog);
    void Revert(PresetDialog& dialog);

    // The line under the list that says what the preset makes.
    QLabel* summaryLabel = nullptr; // owned by the dialog
    void AddSummary(PresetDialog& dialog);
    DialogDetail::PresetSummarizer summarizer;
    QString SummaryOf(const Conf::IPreset& preset);
    /// The line, the list's tool tip and its accessible description, for the working copy.
    void UpdateSummary(PresetDialog& dialog);
    /// An edit changed the working copy: the line follows before the next paint,
    /// once for all the settings one action changes.
    void SummaryStale(PresetDialog& dialog);
    void FlushSummary(PresetDialog& dialog);
    bool summaryPending = false; // the shown line is older than the working copy
    void RetranslateSummaries(PresetDialog& dialog);
};

} // namespace Gui
} // namespace Orvex
