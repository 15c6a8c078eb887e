#include "Gallery.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTextStream>
#include <glog/logging.h>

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
    Gallery::UseFont(Gallery::kPointSize);
    QTextStream indexOut(&index);
    int failures = 0;
    for (const Gallery::Page& page : Gallery::Pages()) {
        const Gallery::ShownPage shown(page);
        if (!shown.Widget()) {
            LOG(ERROR) << "page " << page.name.toStdString() << " failed: " << shown.Error().toStdString();
            ++failures;
            continue;
        }
        const QString file = page.name + QStringLiteral(".png");
        if (!shown.Widget()->grab().save(QDir(outDir).filePath(file))) {
            LOG(ERROR) << "cannot save " << file.toStdString();
            ++failures;
        } else {
            indexOut << file << ": " << page.description << '\n';
        }
    }
    indexOut.flush();
    std::printf("%d pictures in %s, %d failed\n", int(Gallery::Pages().size()) - failures,
                qPrintable(outDir), failures);
    return failures == 0 ? 0 : 1;
}
