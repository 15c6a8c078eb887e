// Test main shared by every test executable: glog set up the way a host would,
// a QApplication on a headless platform, then GoogleTest.
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QLocale>
#include <QTemporaryDir>
#include <QFontDatabase>
#include <gtest/gtest.h>
#include <glog/logging.h>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    // gtest_discover_tests runs the binary at build time without the test's
    // environment, so the headless platform has to be the default here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a runtime folder Qt warns on every start (discovery included);
    // a private one (mode 0700, as Qt wants it) also reaches the programs the
    // tests start, and goes with the run.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    testing::InitGoogleTest(&argc, argv);
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = false;
    FLAGS_stderrthreshold = google::GLOG_ERROR;
    FLAGS_logbuflevel = -1;
    FLAGS_log_dir = ::testing::TempDir();

    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || std::strncmp(argv[i], "--gtest_list_tests", 18) == 0;
    // Listing needs no GUI; skipping it keeps discovery fast and leak-free.
    std::unique_ptr<QApplication> app;
    if (!listing)
        app = std::make_unique<QApplication>(argc, argv);
    // Widgets show numbers in the default locale, which follows the desktop's:
    // a test sees the neutral one unless it picks one itself, so a German
    // desktop does not turn "44.1 kHz" into "44,1 kHz" under every test.
    QLocale::setDefault(QLocale::c());
    // Layouts follow the font: the suite measures them in the one font that
    // ./dev installs, not in whichever family this machine happens to prefer.
    if (app && QFontDatabase().families().contains(QStringLiteral("DejaVu Sans"))) {
        QFont font = QApplication::font();
        font.setFamily(QStringLiteral("DejaVu Sans"));
        QApplication::setFont(font);
    }
    const int result = RUN_ALL_TESTS();
    app.reset();
    google::ShutdownGoogleLogging();
    return result;
}
