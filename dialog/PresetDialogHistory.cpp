// Undo, redo and revert of the edits made to the loaded preset.
#include "dialog/PresetDialogUnits_p.h"

#include "dialog/PresetDialogSupport_p.h"
#include "framework/SlotGuard.h"
#include "ui_PresetDialog.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

namespace Orvex {
namespace Gui {

namespace {

QString Translate(const char* text)
{
    return QCoreApplication::translate("PresetDialog", text);
}

QAction* NewAction(PresetDialog& dialog, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(&dialog);
    action->setShortcuts(keys);
    // Wherever the focus is in the dialog; a text field keeps its own Ctrl+Z.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dialog.addAction(action);
    return action;
}

} // namespace

void PresetDialog::Units::AddHistoryActions(PresetDialog& dialog)
{
    PresetDialog* d = &dialog;
    undoAction = NewAction(dialog, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redoAction = NewAction(dialog, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    revertAction = NewAction(dialog, {QKeySequence(Qt::CTRL | Qt::Key_R)});
    undoAction->setObjectName(QStringLiteral("undoAction"));
    redoAction->setObjectName(QStringLiteral("redoAction"));
    revertAction->setObjectName(QStringLiteral("revertAction"));
    QObject::connect(undoAction, &QAction::triggered, d, [d] { GuardSlot("Undo", [d] { d->m_units->Undo(*d); }); });
    QObject::connect(redoAction, &QAction::triggered, d, [d] { GuardSlot("Redo", [d] { d->m_units->Redo(*d); }); });
    QObject::connect(revertAction, &QAction::triggered, d,
                     [d] { GuardSlot("Revert", [d] { d->m_units->Revert(*d); }); });
    RetranslateHistoryActions();
    UpdateHistoryActions(dialog);

    menu.AddEntries([d](QMenu& menu) {
        Units& units = *d->m_units;
        units.FlushRecord(*d); // an edit of this very moment is a step to undo
        units.GiveHistoryIcons();
        menu.addAction(units.undoAction);
        menu.addAction(units.redoAction);
        menu.addAction(units.revertAction);
    });
}

// Only the list's menu shows the icons, and most dialogs never open it: the
// pictures (decoded from files for every size) are loaded at its first opening.
void PresetDialog::Units::GiveHistoryIcons()
{
    if (historyIconsGiven)
        return;
    historyIconsGiven = true;
    // The application's style, the menu's own (the dialog's Fusion is its alone).
    const auto give = [](QAction* action, const char* themeIcon, QStyle::StandardPixmap fallback) {
        action->setIcon(QIcon::fromTheme(QLatin1String(themeIcon), QApplication::style()->standardIcon(fallback)));
    };
    give(undoAction, "edit-undo", QStyle::SP_ArrowBack);
    give(redoAction, "edit-redo", QStyle::SP_ArrowForward);
    give(revertAction, "document-revert", QStyle::SP_BrowserReload);
}

void PresetDialog::Units::RetranslateHistoryActions()
{
    undoAction->setText(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Undo")));
    redoAction->setText(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Redo")));
    revertAction->setText(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Revert to the saved preset")));
}

void PresetDialog::Units::UpdateHistoryActions(PresetDialog& dialog)
{
    const bool loaded = bool(dialog.m_preset) && !history.IsEmpty();
    undoAction->setEnabled(loaded && (history.CanUndo() || recordPending));
    redoAction->setEnabled(loaded && history.CanRedo() && !recordPending);
    revertAction->setEnabled(loaded && (!history.AtLoaded() || recordPending));
}

void PresetDialog::Units::StartHistory(PresetDialog& dialog)
{
    recordPending = false;
    if (dialog.m_preset)
        history.Start({dialog.m_preset->CopyPresetData(),
                       dialog.m_ui->buttonBox->button(QDialogButtonBox::Ok)->isEnabled()});
    UpdateHistoryActions(dialog);
}

void PresetDialog::Units::EditMade(PresetDialog& dialog)
{
    if (applying || !dialog.m_preset)
        return;
    // One step per user action: a codec change and the rules it sets off
    // report several settings, all before the event loop runs again.
    if (!recordPending) {
        recordPending = true;
        PresetDialog* d = &dialog;
        QTimer::singleShot(0, d, [d] { GuardSlot("RecordEdit", [d] { d->m_units->FlushRecord(*d); }); });
    }
    UpdateHistoryActions(dialog);
}

void PresetDialog::Units::FlushRecord(PresetDialog& dialog)
{
    if (!recordPending)
        return;
    recordPending = false;
    if (!dialog.m_preset)
        return;
    history.Record({dialog.m_preset->CopyPresetData(),
                    dialog.m_ui->buttonBox->button(QDialogButtonBox::Ok)->isEnabled()});
    UpdateHistoryActions(dialog);
}

void PresetDialog::Units::ApplyState(PresetDialog& dialog, const DialogDetail::EditHistory::State& state)
{
    const int index = CurrentIndex(dialog);
    if (index < 0 || !dialog.m_preset)
        return;
    const Conf::ConstPresetPtr listed = dialog.m_presets[size_t(index)];
    std::list<std::string> tags;
    listed->GetTags(tags);
    // The listed preset with the state's settings, loaded as a preset is: the
    // widgets get the constraints and rules that those values call for.
    const Conf::ConstPresetPtr shown =
        Conf::Preset::Create(state.tree, listed->GetId(), listed->GetName(), listed->GetShortName(), tags);
    const bool focusInside = dialog.isAncestorOf(QApplication::focusWidget());
    applying = true;
    // Loaded with updates on, as a preset switch is: the changed widgets are
    // painted once when the event loop runs again, the others not at all.
    dialog.Reset(shown);
    dialog.adjustSize();
    applying = false;
    dialog.m_titledPreset = listed;
    if (dialog.m_debug)
        dialog.m_ui->initialData->setPlainText(DialogDetail::SerializedText(listed->CopyPresetData()));
    dialog.m_modified = !history.AtLoaded();
    dialog.m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(state.okEnabled);
    ShowModified(dialog);
    UpdateHistoryActions(dialog);
    UpdateSummary(dialog);
    // The control that had the focus may have gone with the rebuilt panels.
    if (focusInside && !dialog.isAncestorOf(QApplication::focusWidget()))
        dialog.m_ui->presetBox->setFocus(Qt::OtherFocusReason);
}

void PresetDialog::Units::Undo(PresetDialog& dialog)
{
    FlushRecord(dialog);
    if (const DialogDetail::EditHistory::State* state = history.Undo())
        ApplyState(dialog, *state);
}

void PresetDialog::Units::Redo(PresetDialog& dialog)
{
    FlushRecord(dialog);
    if (const DialogDetail::EditHistory::State* state = history.Redo())
        ApplyState(dialog, *state);
}

void PresetDialog::Units::Revert(PresetDialog& dialog)
{
    FlushRecord(dialog);
    if (history.IsEmpty() || history.AtLoaded())
        return;
    // A step of its own, so that Undo brings the edits back: no question needed.
    DialogDetail::EditHistory::State loaded = history.Loaded();
    loaded.okEnabled = true; // an action of the person, as any edit
    history.Record(loaded);
    ApplyState(dialog, loaded);
}

} // namespace Gui
} // namespace Orvex
