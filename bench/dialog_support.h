#pragma once
// Shared pieces of the preset dialog's benchmarks: a Qt application on a
// headless platform, the dialog's inputs, and per-iteration samples reported
// as median and 90th percentile.
#include "PresetDialog.h"
#include "PresetStorage.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <glog/logging.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace DialogBench {

/// Everything a dialog is constructed with; user presets in a temporary folder.
struct Inputs {
    QTemporaryDir folder;
    std::shared_ptr<Orvex::App::ISettingsManager> settings = Orvex::Platform::CreateMemorySettingsManager();
    Orvex::ClientAPI::PresetStoragePtr storage =
        Orvex::ClientAPI::PresetStorage::Create(folder.filePath("presets").toStdString());
    std::vector<Orvex::Conf::ConstPresetPtr> presets = Orvex::Platform::ActiveCatalog()->Presets();

    std::unique_ptr<Orvex::Gui::PresetDialog> Open(Orvex::Conf::ConstPresetPtr start = nullptr) const
    {
        return std::make_unique<Orvex::Gui::PresetDialog>(settings, storage, presets, start, false);
    }
};

/// Runs what the event loop would run now: layouts, paints, deferred deletes.
inline void Settle()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Wall-clock samples of one benchmark run, in milliseconds.
class Samples
{
public:
    using Clock = std::chrono::steady_clock;

    /// Records the time since start as this iteration's time.
    void Stop(benchmark::State& state, Clock::time_point start)
    {
        const std::chrono::duration<double> elapsed = Clock::now() - start;
        state.SetIterationTime(elapsed.count());
        m_ms.push_back(elapsed.count() * 1e3);
    }

    void Report(benchmark::State& state)
    {
        if (m_ms.empty())
            return;
        std::sort(m_ms.begin(), m_ms.end());
        state.counters["median_ms"] = m_ms[m_ms.size() / 2];
        state.counters["p90_ms"] = m_ms[std::min(m_ms.size() - 1, m_ms.size() * 9 / 10)];
    }

private:
    std::vector<double> m_ms;
};

inline QComboBox* PresetBox(Orvex::Gui::PresetDialog& dialog)
{
    return dialog.findChild<QComboBox*>(QStringLiteral("presetBox"));
}

inline QtMessageHandler& PreviousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

// The offscreen platform says this at every show of a dialog; it would bury the figures.
inline void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (PreviousHandler())
        PreviousHandler()(type, context, message);
}

/// A QApplication on the offscreen platform unless one was chosen, then the benchmarks.
inline int Main(int argc, char** argv)
{
    PreviousHandler() = qInstallMessageHandler(QuietHandler);
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // As a host logs: to files. The dialog writes and flushes its information
    // lines at every load, and that belongs to the measured cost.
    QTemporaryDir logs;
    FLAGS_log_dir = logs.path().toStdString();
    FLAGS_logtostderr = false;
    FLAGS_stderrthreshold = google::GLOG_ERROR;
    google::InitGoogleLogging(argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    google::ShutdownGoogleLogging();
    return 0;
}

} // namespace DialogBench
