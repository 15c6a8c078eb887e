#pragma once
// The desktop screens the preset dialog must fit, and how a headless run
// stands in for one: the offscreen platform's screen is 800 x 600 device
// pixels, and a scale factor set before the application starts makes it as
// tall, in the application's own (logical) pixels, as the desktop's screen is
// at its scale. Its width then falls short of the desktop's, so a dialog that
// fits it fits the desktop's screen too.
//
//   QProcessEnvironment env = ...;
//   env.insert("QT_SCALE_FACTOR", DesktopScreens::OffscreenScaleFactor(screen));
#include <QByteArray>
#include <QSize>
#include <QString>

namespace DesktopScreens {

struct Screen {
    const char* name; // "1366x768-125": a file or test name
    int width;        // device pixels
    int height;
    int percent;      // the desktop's scale
};

// A 1366 x 768 laptop at 100 % and 125 %, a 1920 x 1080 one at 150 % and 200 %.
inline const Screen kScreens[] = {
    {"1366x768-100", 1366, 768, 100},
    {"1366x768-125", 1366, 768, 125},
    {"1920x1080-150", 1920, 1080, 150},
    {"1920x1080-200", 1920, 1080, 200},
};

// The screen's size in logical pixels, as an application sees it.
inline QSize LogicalSize(const Screen& screen)
{
    return QSize(screen.width * 100 / screen.percent, screen.height * 100 / screen.percent);
}

constexpr int kOffscreenHeight = 600;

inline QByteArray OffscreenScaleFactor(const Screen& screen)
{
    return QByteArray::number(double(kOffscreenHeight) / LogicalSize(screen).height(), 'g', 10);
}

inline const Screen* Find(const QString& name)
{
    for (const Screen& screen : kScreens) {
        if (name == QLatin1String(screen.name))
            return &screen;
    }
    return nullptr;
}

} // namespace DesktopScreens
