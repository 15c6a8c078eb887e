// The plain-Qt program that bench_host_process measures preset-host --screenshot
// against, preset by preset: it rebuilds a recorded dialog tree in plain Qt
// (WidgetTree.h), shows it, waits in the event loop as preset-host does until
// nothing is pending (the host's own settling function), renders it to a PNG
// and exits.
//   floor-tree-screenshot TREE.json PNG
#include "HostSettledPicture.h"
#include "WidgetTree.h"

#include <QApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: floor-tree-screenshot TREE.json PNG\n");
        return 2;
    }
    QApplication app(argc, argv);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const auto dialog = FloorTree::BuildDialog(FloorTree::Deserialize(file.readAll()));
    dialog->show();
    QApplication::processEvents();
    return PresetHost::SettledPicture(dialog.get()).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
