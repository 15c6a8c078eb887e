// preset-host --screenshot as a whole process (start, catalog, storage, dialog,
// render, exit) beside a plain-Qt program that renders the floor dialog of the
// same number and kinds of widgets (floor/FloorDialog.h).
#include "dialog_support.h"
#include "floor/FloorDialog.h"
#include "floor/WidgetTree.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>

#include <spawn.h>
#include <sys/resource.h>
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
    // cpuMs, when given, gets the user and system time the program took.
    int Run(const std::vector<std::string>& arguments, double* cpuMs = nullptr) const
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
        rusage usage{};
        if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status))
            return -1;
        if (cpuMs)
            *cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                     (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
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

// --- Every built-in preset, beside the plain-Qt program rendering its tree --------

// The dialog's tree on each built-in preset as preset-host renders it (the
// default tab), written to files for floor-tree-screenshot.
struct PresetTrees {
    QTemporaryDir dir;
    std::vector<std::string> ids, files;

    PresetTrees()
    {
        DialogBench::Inputs inputs;
        for (const auto& preset : inputs.presets) {
            auto dialog = inputs.Open(preset);
            dialog->show();
            for (int round = 0; round < 10; ++round)
                DialogBench::Settle();
            const QString path = dir.filePath(QString::number(ids.size()) + QStringLiteral(".json"));
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(FloorTree::Serialize(FloorTree::Record(dialog.get())));
            ids.push_back(preset->GetId());
            files.push_back(path.toStdString());
        }
    }
};

const PresetTrees& Trees()
{
    static const PresetTrees trees;
    return trees;
}

// One run per iteration, the presets in turn; wall and CPU medians over all runs.
template <class Arguments>
void MeasureEach(benchmark::State& state, Arguments arguments)
{
    const Child child;
    Samples samples;
    std::vector<double> cpu;
    size_t next = 0;
    const size_t count = Trees().ids.size();
    for (auto _ : state) {
        const std::vector<std::string> args = arguments(next);
        next = (next + 1) % count;
        double cpuMs = 0;
        const auto start = Samples::Clock::now();
        const int code = child.Run(args, &cpuMs);
        samples.Stop(state, start);
        cpu.push_back(cpuMs);
        if (code != 0) {
            state.SkipWithError(("exit code " + std::to_string(code) + " of " + args[0]).c_str());
            return;
        }
    }
    samples.Report(state);
    std::sort(cpu.begin(), cpu.end());
    if (!cpu.empty())
        state.counters["cpu_median_ms"] = cpu[cpu.size() / 2];
    state.counters["presets"] = double(count);
}

void BM_HostScreenshotEachPreset(benchmark::State& state)
{
    QTemporaryDir dir;
    MeasureEach(state, [&](size_t i) {
        return std::vector<std::string>{PRESETUI_BINARY_DIR "/host/preset-host", "--presets",
                                        dir.filePath("presets").toStdString(), "--settings",
                                        dir.filePath("settings.ini").toStdString(), "--preset", Trees().ids[i],
                                        "--screenshot", dir.filePath("host.png").toStdString()};
    });
}
BENCHMARK(BM_HostScreenshotEachPreset)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(32);

void BM_FloorTreeScreenshotEachPreset(benchmark::State& state)
{
    QTemporaryDir dir;
    MeasureEach(state, [&](size_t i) {
        return std::vector<std::string>{PRESETUI_BINARY_DIR "/bench/floor-tree-screenshot", Trees().files[i],
                                        dir.filePath("floor.png").toStdString()};
    });
}
BENCHMARK(BM_FloorTreeScreenshotEachPreset)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(32);

} // namespace

int main(int argc, char** argv)
{
    return DialogBench::Main(argc, argv);
}
