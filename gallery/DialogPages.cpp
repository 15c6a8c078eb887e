// Gallery pages of the preset dialog on built-in presets of the catalog: the
// tabs of MP4 and Matroska, DVD (format panel only), MP3 (audio only) and the
// image sequence, with a preset storage in a temporary folder and settings in
// memory.
#include "Gallery.h"

#include "PresetDialog.h"
#include "PresetStorage.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"
#include "dialog/PresetNameDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Orvex::Conf::ConstPresetPtr;

// Members are destroyed in reverse order of declaration, so the dialog goes first and the folder
// is removed after it. Swapping the two fields would delete the storage's files under a living
// dialog.
struct DialogPage {
    QTemporaryDir folder; // the preset storage's; outlives the dialog
    std::unique_ptr<Orvex::Gui::PresetDialog> dialog;
};

// Compares ids exactly and returns the first match. An unknown id throws instead of giving null,
// so callers may use the result without a check, as the Save as page does.
ConstPresetPtr BuiltIn(const std::string& id)
{
    for (const ConstPresetPtr& preset : Orvex::Platform::ActiveCatalog()->Presets()) {
        if (preset->GetId() == id)
            return preset;
    }
    throw std::runtime_error("the catalog has no preset " + id);
}

enum class Tab { Video, Audio, None };

// The dialog opened on the preset, shown, on the given tab (Tab::None: the
// preset shows no tabs, as DVD; the one tab of an audio-only preset is Audio).
QWidget* Dialog(const std::string& presetId, Tab tab, bool advanced, std::shared_ptr<void>& keepAlive)
{
    // Held by a shared pointer from the start: if a check below throws, the dialog and its folder
    // are cleaned up on the way out.
    auto page = std::make_shared<DialogPage>();
    // QTemporaryDir reports a failed creation through isValid(), so this has to come before the
    // path is used for the storage.
    if (!page->folder.isValid())
        throw std::runtime_error("no temporary folder for the preset storage");
    const auto settings = Orvex::Platform::CreateMemorySettingsManager();
    // Written before the dialog is constructed, so the dialog finds the value from its first read
    // on.
    settings->WriteBool("showAdvancedSettings", advanced);
    const auto& presets = Orvex::Platform::ActiveCatalog()->Presets();
    // The storage path lies inside the temporary folder, so whatever is stored there disappears
    // together with the page.
    page->dialog = std::make_unique<Orvex::Gui::PresetDialog>(
        settings, Orvex::ClientAPI::PresetStorage::Create(page->folder.path().toStdString() + "/presets"), presets,
        BuiltIn(presetId), false);
    Orvex::Gui::PresetDialog* const dialog = page->dialog.get();

    // Found by object name, at any depth below the dialog; renaming the widget in the dialog
    // breaks this lookup.
    auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("mediaDataWidget"));
    if (!tabs)
        throw std::runtime_error("the dialog has no tabs widget");
    // isHidden() asks about the tab widget's own state. isVisible() would not do here, as it is
    // also false for a child whose window is not on screen.
    if (tab == Tab::None) {
        if (!tabs->isHidden())
            throw std::runtime_error(presetId + " shows tabs");
    } else {
        const QString name = tab == Tab::Video ? QStringLiteral("videoTab") : QStringLiteral("audioTab");
        // Covers two cases with one test: a page that does not exist gives a null pointer, and a
        // page that exists but is not among the tabs is not found. Both make indexOf return -1.
        const int index = tabs->indexOf(tabs->findChild<QWidget*>(name));
        if (index < 0)
            throw std::runtime_error(presetId + " has no " + name.toStdString());
        tabs->setCurrentIndex(index);
    }
    // Assigned last, so a failed page leaves keepAlive untouched. The shared_ptr<void> still
    // remembers how to destroy a DialogPage.
    keepAlive = page;
    return dialog;
}

// The dialog sizes itself after every load; the gallery leaves it so.
#define DIALOG_PAGE(name, description, ...)                                                             \
    static const int GALLERY_CONCAT(dialogPage_, __LINE__) = ::Gallery::Register(                      \
        ::Gallery::Page{QStringLiteral(name), QStringLiteral(description), __VA_ARGS__, true})

// The macro turns this into a static int initialised by Register, with a name built from __LINE__,
// so two pages must not start on the same line. The dialog is not built here but when the lambda
// is called.
DIALOG_PAGE("dialog-mp4-video", "Preset dialog, MP4 H.264 1080p: Video tab (its format panel is an advanced setting)",
             [](std::shared_ptr<void>& keep) { return Dialog("mp4-h264-1080p", Tab::Video, false, keep); });
DIALOG_PAGE("dialog-mp4-video-advanced",
             "Preset dialog, MP4 H.264 1080p with the advanced settings: H.264 advanced row, result preview, MP4 "
             "check boxes",
             [](std::shared_ptr<void>& keep) { return Dialog("mp4-h264-1080p", Tab::Video, true, keep); });
DIALOG_PAGE("dialog-mp4-audio", "Preset dialog, MP4 H.264 1080p: Audio tab (AAC, resample)",
             [](std::shared_ptr<void>& keep) { return Dialog("mp4-h264-1080p", Tab::Audio, false, keep); });
DIALOG_PAGE("dialog-mp4-audio-auto", "Preset dialog, MP4 H.264 1080p: Audio tab with the automatic codec chosen",
             [](std::shared_ptr<void>& keep) {
                 // The dialog is loaded first and the codec changed afterwards, so the change goes
                 // through the combo box like a choice made by hand.
                 QWidget* dialog = Dialog("mp4-h264-1080p", Tab::Audio, false, keep);
                 // The search for codecBox starts at the audio tab, so a box of the same name
                 // elsewhere in the dialog cannot be picked up.
                 auto* box = dialog->findChild<QWidget*>(QStringLiteral("audioTab"))
                                 ->findChild<QComboBox*>(QStringLiteral("codecBox"));
                 // Matches the entry's data, not its label, so the label's wording does not
                 // matter.
                 box->setCurrentIndex(box->findData(QStringLiteral("auto")));
                 return dialog;
             });
// Tab::None is also a check: the page throws if this preset does show its tabs.
DIALOG_PAGE("dialog-dvd", "Preset dialog, DVD PAL: no tabs, the DVD format panel only",
             [](std::shared_ptr<void>& keep) { return Dialog("dvd-pal", Tab::None, false, keep); });
DIALOG_PAGE("dialog-mp3", "Preset dialog, MP3 320 kbps: the audio tab alone, titled by its one codec",
             [](std::shared_ptr<void>& keep) { return Dialog("mp3-320", Tab::Audio, false, keep); });
DIALOG_PAGE("dialog-mkv-video", "Preset dialog, Matroska H.264 + AAC: Video tab, no format panel",
             [](std::shared_ptr<void>& keep) { return Dialog("mkv-h264-aac", Tab::Video, false, keep); });
DIALOG_PAGE("dialog-mkv-audio", "Preset dialog, Matroska H.264 + AAC: Audio tab",
             [](std::shared_ptr<void>& keep) { return Dialog("mkv-h264-aac", Tab::Audio, false, keep); });
DIALOG_PAGE("dialog-image-sequence", "Preset dialog, image sequence PNG: Video tab, no format panel",
             [](std::shared_ptr<void>& keep) { return Dialog("image2-png", Tab::Video, false, keep); });

// The name dialog of Save as, on the catalog's list, with the name the
// working copy brings.
struct NamePage {
    // The page's own copy of the list. It is declared before the dialog, as is the working copy,
    // so both are still there while the dialog is destroyed.
    std::vector<ConstPresetPtr> presets = Orvex::Platform::ActiveCatalog()->Presets();
    Orvex::Conf::PresetPtr copy;
    std::unique_ptr<PresetNameDialog> dialog;
};

DIALOG_PAGE("dialog-save-as-name", "Save as: the name dialog, with the working copy's name",
             [](std::shared_ptr<void>& keep) -> QWidget* {
                 auto page = std::make_shared<NamePage>();
                 // The catalog's preset can be reached only as const, so a new preset is created
                 // from its data and that one is renamed.
                 page->copy = Orvex::Conf::Preset::Create(BuiltIn("mp4-h264-1080p")->GetPresetData());
                 page->copy->SetName("MP4 - H.264 Full HD 1080p");
                 page->dialog = std::make_unique<PresetNameDialog>(page->presets, page->copy);
                 keep = page;
                 return page->dialog.get();
             });

} // namespace
