// Builds a property tree through the installed headers and libraries and
// checks that it serializes and reads back, then calls into the UI library and
// catches its exception across the library boundary; the preset dialog's
// header compiles on its own and its exported setting keys are readable; the
// installed library carries its German translation. Without glog set up (this
// program never calls google::InitGoogleLogging) a warning of the library
// still reaches standard error, without glog's complaint about it.
#include "Exception.h"
#include "PresetDialog.h"
#include "PropertySerializer.h"
#include "Translation.h"
#include "UiHelpers.h"

#include <QCoreApplication>
#include <QLocale>
#include <iostream>

int main(int argc, char** argv)
{
    Orvex::Core::Property preset("preset");
    preset.SetChild("container", "mp4");
    preset.SetChild("video").SetChild("bitrate", int64_t(5000000));

    std::string text;
    Orvex::Core::PropertySerializer::Serialize(preset, Orvex::Core::DataOutputString::Create(&text), false);
    const std::string expected = R"({"preset":{"container":"mp4","video":{"bitrate":5000000}}})";
    if (text != expected) {
        std::cerr << "unexpected text: " << text << "\n";
        return 1;
    }
    Orvex::Core::Property back;
    Orvex::Core::PropertySerializer::Deserialize(back, Orvex::Core::DataInputString::Create(&text), true);
    if (back != preset || back.Name() != "preset") {
        std::cerr << "the tree did not read back\n";
        return 1;
    }
    try {
        CreateUiHelperFormat("no such format", "core");
        std::cerr << "an unknown format was accepted\n";
        return 1;
    } catch (const Orvex::Conf::HelperException& e) {
        const std::string* type = boost::get_error_info<Orvex::Conf::HelperException::TagTypeIsNotFound>(e);
        if (!type || *type != "no such format") {
            std::cerr << "the exception lost its identifier\n";
            return 1;
        }
    }
    if (Orvex::Gui::Settings::showAdvancedSettings != "showAdvancedSettings" ||
        Orvex::Gui::Settings::lastUsedPresetsHistoryLengthDefault != 10) {
        std::cerr << "the preset dialog's setting keys are not exported as published\n";
        return 1;
    }
    if (Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de")))) {
        std::cerr << "a language was set before the application existed\n";
        return 1;
    }
    QCoreApplication app(argc, argv);
    if (!Orvex::Gui::SetLanguage(QLocale(QStringLiteral("de"))) ||
        QCoreApplication::translate("PresetDialog", "Delete") != QString::fromUtf8("L\u00f6schen")) {
        std::cerr << "the installed library does not speak German\n";
        return 1;
    }
    std::cout << text << "\n";
    return 0;
}
