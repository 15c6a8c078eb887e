// preset-host --screenshot as a whole process (start, catalog, storage, dialog,
// render, exit) beside a plain-Qt program that renders the floor dialog of the
// same number and kinds of widgets (floor/FloorDialog.h).
#include "dialog_support.h"
#include "floor/FloorDialog.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>

#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

using DialogBench::Samples;

// Both programs run with the same environment: offscreen, and a runtime
// folder of their own, so neither warns nor makes one.
struct Child {
    QTemporaryDir runtime;
    std::vector<std::string> environment;

    Child()
    {
        for (char** variable = environ; *variable; ++variable) {
            const std::string entry = *variable;
            if (entry.rfind("QT_QPA_PLATFORM=", 0) != 0 && entry.rfind("XDG_RUNTIME_DIR=", 0) != 0)
                environment.push_back(entry);
        }
        environment.push_back("QT_QPA_PLATFORM=offscreen");
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        environment.push_back("XDG_RUNTIME_DIR=" + runtime.path().toStdString());
    }

    // Runs the program to its end; its exit code, or -1 when it did not run.
    int Run(const std::vector<std::string>& arguments) const
    {
        std::vector<char*> argv, envp;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        for (const std::string& entry : environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }
};

void Measure(benchmark::State& state, const std::vector<std::string>& arguments)
{
    const Child child;
    Samples samples;
    for (auto _ : state) {
        const auto start = Samples::Clock::now();
        const int code = child.Run(arguments);
        samples.Stop(state, start);
        if (code != 0) {
            state.SkipWithError(("exit code " + std::to_string(code) + " of " + arguments[0]).c_str());
            return;
        }
    }
    samples.Report(state);
}

void BM_HostScreenshotProcess(benchmark::State& state)
{
    QTemporaryDir dir;
    Measure(state, {PRESETUI_BINARY_DIR "/host/preset-host", "--presets", dir.filePath("presets").toStdString(),
                    "--settings", dir.filePath("settings.ini").toStdString(), "--screenshot",
                    dir.filePath("host.png").toStdString()});
}
BENCHMARK(BM_HostScreenshotProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FloorScreenshotProcess(benchmark::State& state)
{
    // The composition of the dialog as preset-host renders it: the first preset, video tab.
    QString composition;
    {
        DialogBench::Inputs inputs;
        auto dialog = inputs.Open();
        dialog->show();
        DialogBench::Settle();
        composition = Floor::ToText(Floor::Count(dialog.get(), dialog->findChild<QWidget*>("videoTab"),
                                                 dialog->findChild<QWidget*>("audioTab")));
    }
    QTemporaryDir dir;
    Measure(state, {PRESETUI_BINARY_DIR "/bench/floor-screenshot", composition.toStdString(),
                    dir.filePath("floor.png").toStdString()});
}
BENCHMARK(BM_FloorScreenshotProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv)
{
    return DialogBench::Main(argc, argv);
}
