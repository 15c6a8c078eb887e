// What the preset list offers on a preset: rename, duplicate, delete with a
// question first, and where the selection goes after a delete.
#include "dialog/PresetDialogUnits_p.h"

#include "AlertBox.h"
#include "Localization.h"
#include "dialog/PresetDialogSupport_p.h"
#include "dialog/PresetNameDialog.h"
#include "dialog/PresetNames.h"
#include "framework/SlotGuard.h"
#include "ui_PresetDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

using Conf::IPreset;

namespace {

constexpr Qt::WindowFlags ALERT_FLAGS = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

// The context string has to equal the one in the QT_TRANSLATE_NOOP marks: the macro only shows the
// literal to the translation tools and returns it unchanged, and the lookup happens here at run
// time.
QString Translate(const char* text)
{
    return QCoreApplication::translate("PresetDialog", text);
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

std::string ToUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Keeps the origin's id, so that storing the copy replaces the stored preset instead of adding a
// second one. Rename works on such a copy because the listed preset is const and must stay as it
// was if the dialog is cancelled or storing fails.
Conf::PresetPtr CopyOf(const IPreset& preset)
{
    std::list<std::string> tags;
    preset.GetTags(tags);
    return Conf::Preset::Create(preset.GetPresetData(), preset.GetId(), preset.GetName(), preset.GetShortName(), tags);
}

// The text needs two places: %1 takes the preset's stored name, %2 the error. Both go in through
// one arg() call, so a percent sign inside the name is not taken for a place of its own.
void ReportFailure(QWidget* parent, const char* text, const IPreset& preset, const std::exception& error)
{
    LOG(ERROR) << "Preset [" << preset.GetId() << "] '" << preset.GetName() << "': " << error.what();
    VLOG(50) << boost::diagnostic_information(error);
    Util::AlertBox::Exec(Util::AlertBox::LevelCritical, QString(),
                         Translate(text).arg(FromUtf8(preset.GetName()), QString::fromUtf8(error.what())),
                         QMessageBox::Ok, QMessageBox::NoButton, parent, ALERT_FLAGS);
}

} // namespace

// Box rows and preset indices differ, since headings take up rows and the filter hides some. The
// result is -1 for a heading, for no row, for an index outside the list and for a null entry, so
// callers may dereference m_presets at any result that is not negative.
int PresetDialog::Units::CurrentIndex(const PresetDialog& dialog) const
{
    const int index = list->PresetIndexAt(dialog.m_ui->presetBox->currentIndex());
    return index >= 0 && size_t(index) < dialog.m_presets.size() && dialog.m_presets[size_t(index)] ? index : -1;
}

void PresetDialog::Units::AddListActions(PresetDialog& dialog)
{
    PresetDialog* d = &dialog;
    renameAction = new QAction(&dialog);
    renameAction->setShortcut(QKeySequence(Qt::Key_F2));
    // With this context F2 works while the focus is on the dialog or a child widget of it. The
    // shortcut also needs the action to be added to the dialog, which the next line does.
    renameAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    dialog.addAction(renameAction);
    QObject::connect(renameAction, &QAction::triggered, &dialog,
                     [d] { GuardSlot("RenamePreset", [d] { d->m_units->Rename(*d); }); });
    duplicateAction = new QAction(&dialog);
    QObject::connect(duplicateAction, &QAction::triggered, &dialog,
                     [d] { GuardSlot("DuplicatePreset", [d] { d->m_units->Duplicate(*d); }); });
    RetranslateListActions();

    // The function runs whenever a menu is built, so it reads the current preset anew. Rename and
    // Duplicate are the dialog's own actions and outlive the menu, because adding an existing
    // action hands over no ownership; Delete is created by the menu and goes with it.
    menu.AddEntries([d](QMenu& menu) {
        Units& units = *d->m_units;
        const int index = units.CurrentIndex(*d);
        const bool user = index >= 0 && d->m_presets[size_t(index)]->HasTag(IPreset::KEY_USER_PRESET);
        units.renameAction->setEnabled(user);
        units.duplicateAction->setEnabled(index >= 0);
        menu.addAction(units.renameAction);
        menu.addAction(units.duplicateAction);
        // Translated at each opening, which is why RetranslateListActions leaves this text out.
        QAction* remove = menu.addAction(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Delete…")));
        remove->setEnabled(user && d->m_ui->deleteButton->isEnabled());
        QObject::connect(remove, &QAction::triggered, d, [d] { d->onDeleteButtonClicked(); });
    });
}

// Dereferences both actions, so it may run only after AddListActions has created them.
void PresetDialog::Units::RetranslateListActions()
{
    renameAction->setText(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Rename…")));
    duplicateAction->setText(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Duplicate")));
}

bool PresetDialog::Units::ConfirmDelete(PresetDialog& dialog, const IPreset& preset)
{
    const QString text = Translate(QT_TRANSLATE_NOOP("PresetDialog", "Delete the preset '%1'?"))
                             .arg(FromUtf8(dialog.ListName(Conf::ConstPresetPtr(&preset))));
    // No is the default button, and any answer other than Yes counts as a refusal.
    return Util::AlertBox::Exec(Util::AlertBox::LevelQuestion, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No, &dialog, ALERT_FLAGS) == QMessageBox::Yes;
}

// Looks below the current row first, then above it, passing over headings. With the rows heading,
// A, B, heading, C the neighbour of B is C, and that of C is B. It starts from the current row, so
// it must be asked while the entry to be deleted is still in the box; null means no other preset
// is listed there.
Conf::ConstPresetPtr PresetDialog::Units::Neighbour(const PresetDialog& dialog) const
{
    const QComboBox* box = dialog.m_ui->presetBox;
    const int row = box->currentIndex();
    for (int next = row + 1; next < box->count(); ++next) {
        const int index = list->PresetIndexAt(next);
        if (index >= 0)
            return dialog.m_presets[size_t(index)];
    }
    for (int before = row - 1; before >= 0; --before) {
        const int index = list->PresetIndexAt(before);
        if (index >= 0)
            return dialog.m_presets[size_t(index)];
    }
    return nullptr;
}

// A preset occupies two names, the stored one and the one the list shows, which can differ. Either
// match counts, compared without regard to case or outer spaces.
bool PresetDialog::Units::NameTaken(const PresetDialog& dialog, const QString& name) const
{
    const QString key = DialogDetail::ComparableName(name);
    for (const Conf::ConstPresetPtr& preset : dialog.m_presets) {
        if (preset && (DialogDetail::ComparableName(FromUtf8(preset->GetName())) == key ||
                       DialogDetail::ComparableName(FromUtf8(dialog.ListName(preset))) == key))
            return true;
    }
    return false;
}

QString PresetDialog::Units::CustomName(const PresetDialog& dialog, const Conf::ConstPresetPtr& listed)
{
    const char* const pattern = QT_TRANSLATE_NOOP("PresetDialog", "Custom * — %1");
    const QString origin = FromUtf8(dialog.ListName(listed));
    // The words around the origin's name, to know a custom preset again.
    const QStringList around = Translate(pattern).split(QStringLiteral("%1"));
    // Keeps the prefix from piling up. The pattern splits into "Custom * — " and an empty end, so
    // a user preset listed as "Custom * — MP4" is returned as it is, while "MP4" becomes "Custom *
    // — MP4".
    if (listed->HasTag(IPreset::KEY_USER_PRESET) && around.size() == 2 && origin.startsWith(around[0]) &&
        origin.endsWith(around[1]))
        return origin;
    return Translate(pattern).arg(origin);
}

void PresetDialog::Units::Rename(PresetDialog& dialog)
{
    const int index = CurrentIndex(dialog);
    if (index < 0)
        return;
    // Holds its own reference: the name dialog runs an event loop, and the list entry is replaced
    // further down while the old preset is still compared and logged.
    const Conf::ConstPresetPtr listed = dialog.m_presets[size_t(index)];
    if (!listed->HasTag(IPreset::KEY_USER_PRESET))
        return; // built-in presets keep their names
    if (!dialog.m_presetStorage) {
        LOG(WARNING) << "Preset [" << listed->GetId() << "] is not renamed: there is no preset storage";
        return;
    }

    // The name dialog compares with every other listed preset (a preset may
    // take its own name in other letters) and appends the renamed copy.
    Conf::PresetPtr renamed = CopyOf(*listed);
    // The name dialog changes this copy of the list, so a cancel or a failed save leaves the
    // dialog's own list untouched.
    std::vector<Conf::ConstPresetPtr> others = dialog.m_presets;
    others.erase(others.begin() + index);
    {
        PresetNameDialog names(others, renamed, &dialog);
        names.setWindowTitle(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Rename Preset")));
        if (auto* label = names.findChild<QLabel*>(QStringLiteral("label")))
            label->setText(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Enter a new name for the preset:")));
        if (names.exec() != QDialog::Accepted)
            return;
    }
    const bool overwrote = renamed->GetId() != listed->GetId(); // it took the overwritten preset's id
    try {
        // Storing comes before deleting: if it throws, the delete is not reached and the old
        // preset is still stored.
        dialog.m_presetStorage->SetPreset(renamed);
        if (overwrote)
            dialog.m_presetStorage->DeletePreset(listed);
    } catch (const std::exception& e) {
        ReportFailure(&dialog, QT_TRANSLATE_NOOP("PresetDialog", "The preset '%1' could not be renamed.\n%2"),
                      *listed, e);
        return;
    }
    LOG(INFO) << "Preset [" << listed->GetId() << "] renamed to '" << renamed->GetName() << "'.";

    if (overwrote) {
        // Another entry went: the list as the name dialog left it, loaded anew.
        dialog.m_presets = others;
        dialog.FillPresetsComboBox(renamed->GetId());
        return;
    }
    // In place, without a reload: the edits of the loaded preset stay.
    dialog.m_presets[size_t(index)] = renamed;
    list->SetName(index, FromUtf8(dialog.ListName(renamed)));
    // Compares pointers, not names: the old object has just left the list, so a reference to it
    // moves on to its replacement.
    if (dialog.m_titledPreset == listed)
        dialog.m_titledPreset = renamed;
    if (dialog.m_preset)
        dialog.m_preset->SetName(dialog.m_presetStorage->UserPresetName(renamed));
}

void PresetDialog::Units::Duplicate(PresetDialog& dialog)
{
    const int index = CurrentIndex(dialog);
    if (index < 0)
        return;
    const Conf::ConstPresetPtr listed = dialog.m_presets[size_t(index)];
    if (!dialog.m_presetStorage) {
        LOG(WARNING) << "Preset [" << listed->GetId() << "] is not duplicated: there is no preset storage";
        return;
    }
    // Only the preset data goes into the copy here; tags, short name and name are carried over one
    // by one below.
    const Conf::PresetPtr copy = Conf::Preset::Create(listed->GetPresetData()); // a new id
    std::list<std::string> tags;
    listed->GetTags(tags);
    for (const std::string& tag : tags)
        copy->AddTag(tag);
    // The copy of a built-in or default preset becomes an ordinary user preset, which makes Rename
    // and Delete available for it.
    copy->RemoveTag(IPreset::KEY_DEFAULT_PRESET);
    copy->AddTag(IPreset::KEY_USER_PRESET);
    copy->SetShortName(listed->GetShortName());

    const QString origin = FromUtf8(dialog.ListName(listed));
    QString name = Translate(QT_TRANSLATE_NOOP("PresetDialog", "%1 (copy)")).arg(origin);
    // Counts up until a name is free: with "MP4 (copy)" taken it tries "MP4 (copy 2)", then "MP4
    // (copy 3)".
    for (int number = 2; NameTaken(dialog, name); ++number)
        name = Translate(QT_TRANSLATE_NOOP("PresetDialog", "%1 (copy %2)")).arg(origin).arg(number);
    copy->SetName(ToUtf8(DialogDetail::StoredName(name)));

    try {
        // Stored before it is listed, so a failed save leaves no entry that exists only in the
        // dialog.
        dialog.m_presetStorage->SetPreset(copy);
    } catch (const std::exception& e) {
        ReportFailure(&dialog, QT_TRANSLATE_NOOP("PresetDialog", "The preset '%1' could not be saved.\n%2"), *copy,
                      e);
        return;
    }
    dialog.m_presets.push_back(copy);
    dialog.FillPresetsComboBox(copy->GetId());
}

} // namespace Gui
} // namespace Orvex
