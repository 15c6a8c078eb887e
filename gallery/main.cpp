#include "Gallery.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTextStream>
#include <glog/logging.h>

#include <vector>

namespace Gallery {
namespace {
std::vector<Page>& Pages()
{
    static std::vector<Page> pages;
    return pages;
}
} // namespace

int Register(Page page)
{
    Pages().push_back(std::move(page));
    return static_cast<int>(Pages().size());
}
} // namespace Gallery

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = true;
    QApplication app(argc, argv);

    const QString outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery-out");
    if (!QDir().mkpath(outDir)) {
        LOG(ERROR) << "cannot create the gallery folder " << outDir.toStdString();
        return 1;
    }
    if (QFontDatabase().families().isEmpty()) {
        LOG(ERROR) << "no fonts installed: pictures would show no text";
        return 1;
    }
    QFile index(QDir(outDir).filePath(QStringLiteral("index.txt")));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        LOG(ERROR) << "cannot write " << index.fileName().toStdString();
        return 1;
    }
    QTextStream indexOut(&index);
    int failures = 0;
    for (const Gallery::Page& page : Gallery::Pages()) {
        std::shared_ptr<void> keepAlive;
        QWidget* widget = nullptr;
        try {
            widget = page.build(keepAlive);
        } catch (const std::exception& e) {
            LOG(ERROR) << "page " << page.name.toStdString() << " failed: " << e.what();
        }
        if (!widget) {
            ++failures;
            continue;
        }
        widget->adjustSize();
        widget->show();
        QApplication::processEvents();
        const QString file = page.name + QStringLiteral(".png");
        if (!widget->grab().save(QDir(outDir).filePath(file))) {
            LOG(ERROR) << "cannot save " << file.toStdString();
            ++failures;
        } else {
            indexOut << file << ": " << page.description << '\n';
        }
        widget->hide();
        // A page hands over either a plain widget (deleted here) or one owned by
        // keepAlive (a reference-counted settings widget deletes itself on release).
        if (!keepAlive)
            delete widget;
        keepAlive.reset();
        QApplication::processEvents();
    }
    indexOut.flush();
    std::printf("%d pictures in %s, %d failed\n", int(Gallery::Pages().size()) - failures,
                qPrintable(outDir), failures);
    return failures == 0 ? 0 : 1;
}
