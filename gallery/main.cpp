/*
 * Draws the gallery's pages one after another into PNG files and lists them in an index. main()
 * settles the platform and scale factor in the environment before it makes QApplication, then
 * reads the options, sets font and palette, and only then shows pages. Each page is shown,
 * pictured and dropped before the next one, and a page that fails is counted without ending the
 * run. The exit code is 2 for bad usage and 1 for a run that could not do its work or lost a
 * picture.
 */
#include "Gallery.h"
#include "tests/support/DesktopScreens.h"
#include "Translation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPalette>
#include <QLocale>
#include <QStringList>
#include <QTextStream>
#include <glog/logging.h>

#include <cstdio>
#include <cstring>

namespace {

// Filled in main() with what qInstallMessageHandler() returns; QuietHandler passes on to it
// whatever it does not swallow.
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says this at every page shown; it would bury the errors.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

constexpr const char* kUsage =
    "usage: presetui-gallery [--language NAME] [--dark] [--font FAMILY] [--point-size N] [--screen NAME] [FOLDER]";

// The value after --screen, before QApplication reads the scale factor.
const DesktopScreens::Screen* ScreenArgument(int argc, char** argv, bool& bad)
{
    // Walks argv itself, as there is no QApplication yet to ask for arguments(). bad becomes true
    // only for a name that Find() does not know. A --screen at the very end gives null here
    // without bad, and the option loop in main() then refuses it for its missing value.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--screen") == 0) {
            const DesktopScreens::Screen* screen = DesktopScreens::Find(QString::fromLocal8Bit(argv[i + 1]));
            bad = !screen;
            return screen;
        }
    }
    return nullptr;
}

// A window pictured as a screen at that scale shows it: the gallery's screen
// stands in for the desktop's in logical pixels, the picture has its pixels.
QImage AtScale(QWidget* widget, qreal scale)
{
    // A 300x80 widget at 1.25 gets a picture of 375x100 pixels. The device pixel ratio lets
    // render() go on painting in logical units, so the content fills the larger image instead of
    // its top left corner. The fill has to come first, since a new QImage holds undefined pixels.
    QImage image(widget->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(widget->palette().color(QPalette::Window));
    widget->render(&image);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    g_previousHandler = qInstallMessageHandler(QuietHandler);
    // A platform the caller has chosen stays; offscreen is the fallback that needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    bool badScreen = false;
    const DesktopScreens::Screen* screen = ScreenArgument(argc, argv, badScreen);
    // Qt reads the factor while QApplication is constructed, so setting it later would change
    // nothing.
    if (screen)
        qputenv("QT_SCALE_FACTOR", DesktopScreens::OffscreenScaleFactor(*screen));
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = true;
    QApplication app(argc, argv);
    // Reported here and not where it was found, because logging is set up only after
    // ScreenArgument() has run.
    if (badScreen) {
        QStringList names;
        for (const DesktopScreens::Screen& known : DesktopScreens::kScreens)
            names << QString::fromLatin1(known.name);
        LOG(ERROR) << "--screen: use one of " << names.join(QStringLiteral(", ")).toStdString();
        return 2;
    }

    // The options, then at most the folder. A run with --dark, --font,
    // --point-size or --screen adds its pictures beside those of the plain run,
    // each name marked with what differs, and adds its lines to the index.
    QStringList arguments = app.arguments().mid(1);
    QString language;
    QString family;
    int pointSize = Gallery::kPointSize;
    bool dark = false;
    // Stops at the first argument without "--", so the folder has to come last: an option after it
    // leaves more than one argument and ends in the usage message.
    while (!arguments.isEmpty() && arguments.front().startsWith(QLatin1String("--"))) {
        const QString option = arguments.takeFirst();
        if (option == QLatin1String("--dark")) {
            dark = true;
            continue;
        }
        if (arguments.isEmpty()) {
            LOG(ERROR) << option.toStdString() << " needs a value; " << kUsage;
            return 2;
        }
        const QString value = arguments.takeFirst();
        bool ok = true;
        if (option == QLatin1String("--language"))
            language = value;
        else if (option == QLatin1String("--font"))
            family = value;
        else if (option == QLatin1String("--point-size"))
            pointSize = value.toInt(&ok);
        else if (option != QLatin1String("--screen"))
            ok = false;
        // A text such as "abc" clears ok through toInt(), and sizes outside 6 to 30 are refused.
        // --screen passes with its value unused, as ScreenArgument() has read it already.
        if (!ok || pointSize < 6 || pointSize > 30) {
            LOG(ERROR) << "bad option " << option.toStdString() << " " << value.toStdString() << "; " << kUsage;
            return 2;
        }
    }
    if (arguments.size() > 1) {
        LOG(ERROR) << kUsage;
        return 2;
    }
    if (!language.isEmpty()) {
        const QLocale locale(language);
        // QLocale turns a name it does not know into the C locale, so getting C without having
        // asked for "C" means the name was wrong.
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
    if (!family.isEmpty() && !QFontDatabase().families().contains(family)) {
        LOG(ERROR) << "--font '" << family.toStdString() << "' is not installed";
        return 1;
    }
    // "dark", "noto-sans-11pt", "1366x768-125": what this run's pictures show.
    QStringList marks;
    if (dark)
        marks << QStringLiteral("dark");
    // Either option brings the size into the mark: --font "Noto Sans" alone gives "noto-sans-" and
    // the default size, --point-size 11 alone gives "11pt".
    if (!family.isEmpty() || pointSize != Gallery::kPointSize)
        marks << (family.isEmpty() ? QString() : family.toLower().replace(QLatin1Char(' '), QLatin1Char('-')) + QLatin1Char('-')) +
                     QString::number(pointSize) + QStringLiteral("pt");
    if (screen)
        marks << QString::fromLatin1(screen->name);
    const QString variant = marks.join(QLatin1Char('.'));
    QFile index(QDir(outDir).filePath(QStringLiteral("index.txt")));
    // A plain run starts the index afresh and so drops the lines of earlier marked runs; run it
    // first. The language is no mark, so a --language run without other marks counts as plain and
    // replaces the plain pictures in the same folder.
    const QIODevice::OpenMode mode = variant.isEmpty() ? QIODevice::Truncate : QIODevice::Append;
    if (!index.open(QIODevice::WriteOnly | mode | QIODevice::Text)) {
        LOG(ERROR) << "cannot write " << index.fileName().toStdString();
        return 1;
    }
    Gallery::UseFont(family, pointSize);
    Gallery::UsePalette(dark ? Gallery::Palette::Dark : Gallery::Palette::Light);
    QTextStream indexOut(&index);
    int failures = 0;
    int pictures = 0;
    for (const Gallery::Page& page : Gallery::Pages()) {
        if (screen && !page.sizesItself)
            continue; // a screen's size matters to the windows that size themselves
        ++pictures;
        // Lives for one turn of the loop, which keeps the widget there until its picture is taken
        // and its size is written to the index.
        const Gallery::ShownPage shown(page);
        if (!shown.Widget()) {
            LOG(ERROR) << "page " << page.name.toStdString() << " failed: " << shown.Error().toStdString();
            ++failures;
            continue;
        }
        const QString file = page.name + (variant.isEmpty() ? QString() : QLatin1Char('.') + variant) + QStringLiteral(".png");
        // percent is a whole number such as 125, which becomes the scale 1.25.
        const QImage picture = screen ? AtScale(shown.Widget(), screen->percent / 100.0) : shown.Widget()->grab().toImage();
        if (!picture.save(QDir(outDir).filePath(file))) {
            LOG(ERROR) << "cannot save " << file.toStdString();
            ++failures;
        } else {
            indexOut << file << ": " << page.description;
            if (!variant.isEmpty())
                indexOut << " (" << variant << ")";
            if (screen)
                indexOut << ", the window " << shown.Widget()->width() << "x" << shown.Widget()->height();
            indexOut << '\n';
        }
    }
    indexOut.flush();
    std::printf("%d pictures in %s, %d failed\n", pictures - failures, qPrintable(outDir), failures);
    return failures == 0 ? 0 : 1;
}
