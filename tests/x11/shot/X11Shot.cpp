// Pictures for the tests on a real X server:
//   presetui-x11-shot grab WINDOW OUT.png   what the X server shows of the window
//                                           (its id as xdotool prints it)
//   presetui-x11-shot compare A.png B.png   one line: both sizes and the share of
//                                           pixels that differ clearly
// Exit code 0 on success, 1 when a picture cannot be taken or read, 2 on bad usage.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// A channel that differs by more than this is a different pixel, not a
// rounding of the same one (anti-aliasing, gamma).
constexpr int kChannelTolerance = 48;

int Grab(int argc, char** argv)
{
    bool ok = false;
    const WId window = QString::fromLocal8Bit(argv[2]).toULongLong(&ok, 0);
    if (!ok) {
        std::fprintf(stderr, "presetui-x11-shot: '%s' is no window id\n", argv[2]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QPixmap picture = screen ? screen->grabWindow(window) : QPixmap();
    if (picture.isNull() || !picture.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "presetui-x11-shot: cannot grab window %s into '%s'\n", argv[2], argv[3]);
        return 1;
    }
    return 0;
}

int Compare(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QImage a = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QImage b = QImage(QString::fromLocal8Bit(argv[3])).convertToFormat(QImage::Format_RGB32);
    if (a.isNull() || b.isNull()) {
        std::fprintf(stderr, "presetui-x11-shot: cannot read '%s'\n", a.isNull() ? argv[2] : argv[3]);
        return 1;
    }
    long differing = 0;
    const int width = std::min(a.width(), b.width());
    const int height = std::min(a.height(), b.height());
    for (int y = 0; y < height; ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb p = rowA[x];
            const QRgb q = rowB[x];
            if (std::abs(qRed(p) - qRed(q)) > kChannelTolerance || std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance
                || std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance)
                ++differing;
        }
    }
    const long compared = long(width) * height;
    std::printf("%dx%d %dx%d %ld %ld\n", a.width(), a.height(), b.width(), b.height(), differing, compared);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "grab") == 0)
        return Grab(argc, argv);
    if (argc == 4 && std::strcmp(argv[1], "compare") == 0)
        return Compare(argc, argv);
    std::fprintf(stderr, "usage: presetui-x11-shot grab WINDOW OUT.png | compare A.png B.png\n");
    return 2;
}
