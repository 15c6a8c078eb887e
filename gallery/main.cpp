/*
 * Renders the registered gallery pages one after another into PNG files and writes an index line
 * for each picture that was saved. Arguments, language, output folder, fonts and index file are
 * checked first, so a run that cannot succeed ends before a page is built. Pages register
 * themselves through static initialisers, so the list is filled without a call from here. A
 * failing page is logged and counted and the loop goes on.
 */
#include "Gallery.h"
#include "Translation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <glog/logging.h>

namespace {

// Null until main stores the handler it replaced; QuietHandler passes on to it what it does not
// drop.
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says this at every page shown; it would bury the errors.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Compares the whole text, so a message worded differently still gets through.
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    // Installed before QApplication is made, so that messages from Qt's start pass through it as
    // well.
    g_previousHandler = qInstallMessageHandler(QuietHandler);
    // Must precede QApplication, which picks its platform plugin while it is constructed. A value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = true;
    QApplication app(argc, argv);

    // presetui-gallery [--language NAME] [FOLDER]
    QStringList arguments = app.arguments().mid(1);
    QString language;
    // Recognised only in first place: "--language de out" leaves "out" as the folder, while "out
    // --language de" counts three arguments and ends as bad usage.
    if (arguments.size() >= 1 && arguments.front() == QLatin1String("--language")) {
        if (arguments.size() < 2) {
            LOG(ERROR) << "--language needs a language such as 'de'";
            return 2;
        }
        language = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.size() > 1) {
        LOG(ERROR) << "usage: presetui-gallery [--language NAME] [FOLDER]";
        return 2;
    }
    if (!language.isEmpty()) {
        const QLocale locale(language);
        // QLocale answers an unknown name with the C locale, so C is accepted only when it was
        // asked for by name.
        if (locale.language() == QLocale::C && language != QLatin1String("C")) {
            LOG(ERROR) << "--language '" << language.toStdString()
                       << "': not a language (use a name such as 'de' or 'de_DE')";
            return 2;
        }
        // Numbers as a user of that language writes them, as preset-host does.
        QLocale::setDefault(locale);
        if (!Orvex::Gui::SetLanguage(locale)) {
            LOG(ERROR) << "the library has no translation for '" << language.toStdString()
                       << "'; it has: " << Orvex::Gui::AvailableLanguages().join(QStringLiteral(", ")).toStdString();
            return 1;
        }
    }
    const QString outDir = arguments.isEmpty() ? QStringLiteral("gallery-out") : arguments.front();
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
        // Lives for one turn of the loop, also on continue: its destructor removes the page before
        // the next one is built.
        const Gallery::ShownPage shown(page);
        if (!shown.Widget()) {
            LOG(ERROR) << "page " << page.name.toStdString() << " failed: " << shown.Error().toStdString();
            ++failures;
            continue;
        }
        const QString file = page.name + QStringLiteral(".png");
        // save() takes the format from the suffix. The index line follows only on success, so the
        // index names no picture that could not be written.
        if (!shown.Widget()->grab().save(QDir(outDir).filePath(file))) {
            LOG(ERROR) << "cannot save " << file.toStdString();
            ++failures;
        } else {
            indexOut << file << ": " << page.description << '\n';
        }
    }
    indexOut.flush();
    // A page adds at most one to failures, so the difference is the number of pictures: 5 pages
    // with 2 failures print 3.
    std::printf("%d pictures in %s, %d failed\n", int(Gallery::Pages().size()) - failures,
                qPrintable(outDir), failures);
    return failures == 0 ? 0 : 1;
}
