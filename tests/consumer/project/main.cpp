// A whole host: the catalog's presets and the user's in the dialog, settings
// in an INI file and user presets in a folder (both under the folder given,
// default "."); prints the accepted preset. Only installed headers.
#include "PresetDialog.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"
#include "storage/PresetText.h"

#include <QApplication>
#include <iostream>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : ".";
    auto storage = Orvex::ClientAPI::PresetStorage::Create(folder + "/presets");
    auto presets = Orvex::Platform::ActiveCatalog()->Presets();
    for (const auto& preset : storage->GetUserPresets())
        presets.push_back(preset);
    Orvex::Gui::PresetDialog dialog(Orvex::Platform::CreateIniSettingsManager(folder + "/settings.ini"), storage,
                                    presets, nullptr, false);
    if (dialog.exec() != QDialog::Accepted)
        return 1;
    std::cout << Orvex::ClientAPI::SerializePreset(*dialog.GetConvertationPreset());
}
