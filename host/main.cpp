// preset-host: the example host of the preset UI library.
#include "HostCommands.h"

#include <glog/logging.h>

#include <iostream>

int main(int argc, char** argv)
{
    // The host owns logging: the libraries only write to it.
    FLAGS_logtostderr = true;
    google::InitGoogleLogging(argv[0]);
    const int result = PresetHost::Run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    google::ShutdownGoogleLogging();
    return result;
}
