#include "HostCommands.h"

#include "Exception.h"
#include "PropertySerializer.h"

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <ostream>

namespace PresetHost {

std::string HelpText()
{
    return "Usage: preset-host [--print FILE | --help]\n"
           "\n"
           "  --print FILE  read a property tree file and print it back serialized;\n"
           "                exits with 1 and a message when the file is missing or malformed\n"
           "  --help        show this text\n"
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
    err << "preset-host: unknown option '" << arguments[0] << "'\n" << HelpText();
    return Usage;
}

} // namespace PresetHost
