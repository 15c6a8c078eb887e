#include "HostCommands.h"

#include "PresetViewer.h"

#include "Exception.h"
#include "PropertySerializer.h"

#include <boost/exception/diagnostic_information.hpp>
#include <QApplication>
#include <glog/logging.h>

#include <memory>
#include <ostream>

namespace PresetHost {

std::string HelpText()
{
    return "Usage: preset-host [--print FILE | --list | --show [ID] [--screenshot PNG] [--settings INI] | --help]\n"
           "\n"
           "  --print FILE      read a property tree file and print it back serialized;\n"
           "                    exits with 1 and a message when the file is missing or malformed\n"
           "  --list            list the built-in presets (id and name)\n"
           "  --show [ID]       show a built-in preset (default: the first) in the library's\n"
           "                    settings widgets; OK prints the edited preset, Cancel nothing\n"
           "  --screenshot PNG  with --show: render the window to PNG, print the preset, quit\n"
           "  --settings INI    with --show: the settings store file (default: in memory)\n"
           "  --help            show this text\n"
           "\n"
           "Without options this text is shown.\n";
}

int PrintTree(const std::string& file, std::ostream& out, std::ostream& err)
{
    try {
        Orvex::Core::Property tree;
        Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputFile::Create(Orvex::ioPath(file)),
                                                     true);
        std::string text;
        Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
        out << text;
        return Success;
    } catch (const Orvex::Exception& e) {
        VLOG(50) << boost::diagnostic_information(e);
        err << "preset-host: " << e.what() << "\n";
        return Failure;
    }
}

int Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.empty() || arguments[0] == "--help" || arguments[0] == "-h") {
        out << HelpText();
        return Success;
    }
    if (arguments[0] == "--print") {
        if (arguments.size() != 2) {
            err << "preset-host: --print needs exactly one FILE\n" << HelpText();
            return Usage;
        }
        return PrintTree(arguments[1], out, err);
    }
    if (arguments[0] == "--list") {
        if (arguments.size() != 1) {
            err << "preset-host: --list takes no argument\n" << HelpText();
            return Usage;
        }
        return ListPresets(out) == 0 ? Success : Failure;
    }
    if (arguments[0] == "--show") {
        ViewOptions options;
        size_t i = 1;
        if (i < arguments.size() && arguments[i].rfind("--", 0) != 0)
            options.presetId = arguments[i++];
        for (; i < arguments.size(); i += 2) {
            if (i + 1 >= arguments.size() || (arguments[i] != "--screenshot" && arguments[i] != "--settings")) {
                err << "preset-host: unexpected '" << arguments[i] << "' after --show\n" << HelpText();
                return Usage;
            }
            (arguments[i] == "--screenshot" ? options.screenshot : options.settingsFile) = arguments[i + 1];
        }
        std::unique_ptr<QApplication> app;
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "preset-host";
            static char* argv[] = {name, nullptr};
            app = std::make_unique<QApplication>(argc, argv);
        }
        return ViewPreset(options, out, err) == 0 ? Success : Failure;
    }
    err << "preset-host: unknown option '" << arguments[0] << "'\n" << HelpText();
    return Usage;
}

} // namespace PresetHost
