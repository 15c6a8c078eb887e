// The plain-Qt program that bench_host_process measures preset-host --screenshot
// against: it builds the floor dialog of a composition (see FloorDialog.h),
// shows it, renders it to a PNG and exits.
//   floor-screenshot COMPOSITION PNG
#include "FloorDialog.h"

#include <QImage>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: floor-screenshot COMPOSITION PNG\n");
        return 2;
    }
    QApplication app(argc, argv);
    const auto dialog = Floor::Build(Floor::FromText(QString::fromUtf8(argv[1])), true);
    dialog->show();
    QApplication::processEvents();
    return dialog->grab().toImage().save(QString::fromUtf8(argv[2])) ? 0 : 1;
}
