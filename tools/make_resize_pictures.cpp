// Draws the pictures of the video resize widget: the keep-proportions lock in
// its four states and the arrow between the previews (each also in light
// strokes for a dark palette, "-dark"), and one preview per resize
// mode showing what the mode does to a wide (16:9) picture asked to fit a 4:3
// frame. The PNG files are committed under resources/SettingsWidgetVideoResize;
// run this again only to change them:
//
//   cmake -S . -B build -DPRESETUI_BUILD_TOOLS=ON && cmake --build build --target make-resize-pictures
//   QT_QPA_PLATFORM=offscreen build/tools/make-resize-pictures resources/SettingsWidgetVideoResize
//
// Every preview has the same canvas, the size of the wide source, so that the
// two labels of the widget keep their place when the mode changes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

constexpr int kCanvasWidth = 128; // 16:9 source
constexpr int kCanvasHeight = 72;
// The 4:3 target frame, centred on the canvas at full height.
const QRectF kFrame((kCanvasWidth - kCanvasHeight * 4.0 / 3.0) / 2.0, 0.0, kCanvasHeight * 4.0 / 3.0, kCanvasHeight);
const QColor kFrameColor(70, 70, 70);
const QColor kLimitColor(30, 110, 200);

// The wide scene drawn into `target`: a round sun near the left edge (so that a
// stretch shows as an oval and a crop cuts it) and a house near the right edge.
void DrawScene(QPainter& p, const QRectF& target)
{
    p.save();
    p.setClipRect(target, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    p.translate(target.topLeft());
    p.scale(target.width() / 160.0, target.height() / 90.0); // scene units: 160 x 90

    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0, QColor(90, 160, 230));
    sky.setColorAt(1, QColor(190, 225, 250));
    p.fillRect(QRectF(0, 0, 160, 62), sky);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 70));
    QPainterPath hills;
    hills.moveTo(0, 62);
    hills.cubicTo(40, 48, 70, 70, 110, 56);
    hills.cubicTo(130, 50, 150, 54, 160, 58);
    hills.lineTo(160, 90);
    hills.lineTo(0, 90);
    hills.closeSubpath();
    p.drawPath(hills);

    p.setBrush(QColor(255, 200, 40));
    p.setPen(QPen(QColor(235, 150, 20), 1.5));
    p.drawEllipse(QPointF(22, 24), 15, 15);

    // House
    p.setPen(QPen(QColor(90, 40, 30), 1.0));
    p.setBrush(QColor(200, 70, 50));
    p.drawRect(QRectF(124, 40, 26, 22));
    QPolygonF roof;
    roof << QPointF(120, 41) << QPointF(137, 26) << QPointF(154, 41);
    p.setBrush(QColor(120, 50, 40));
    p.drawPolygon(roof);
    p.setBrush(QColor(250, 230, 140));
    p.drawRect(QRectF(129, 46, 7, 7));
    p.setBrush(QColor(110, 70, 40));
    p.drawRect(QRectF(140, 50, 6, 12));

    // Tree in the middle, the part every mode keeps
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 75, 40));
    p.drawRect(QRectF(76, 46, 6, 18));
    p.setBrush(QColor(40, 120, 50));
    p.drawEllipse(QPointF(79, 40), 12, 12);
    p.restore();
}

void DrawFrameOutline(QPainter& p, const QRectF& frame, const QColor& color, Qt::PenStyle style = Qt::SolidLine)
{
    p.save();
    QPen pen(color, 1.0, style);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame.adjusted(0.5, 0.5, -0.5, -0.5));
    p.restore();
}

QImage NewCanvas()
{
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage Preview(const std::function<void(QPainter&)>& draw)
{
    QImage image = NewCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    p.end();
    return image;
}

// The wide picture scaled to the frame's width, centred vertically.
QRectF FitWidth(const QRectF& frame)
{
    const qreal h = frame.width() * 9.0 / 16.0;
    return QRectF(frame.left(), frame.center().y() - h / 2.0, frame.width(), h);
}

QImage Original()
{
    return Preview([](QPainter& p) {
        const QRectF all(0, 0, kCanvasWidth, kCanvasHeight);
        DrawScene(p, all);
        DrawFrameOutline(p, all, kFrameColor);
    });
}

QImage Letterbox()
{
    return Preview([](QPainter& p) {
        p.fillRect(kFrame, Qt::black);
        DrawScene(p, FitWidth(kFrame));
        DrawFrameOutline(p, kFrame, kFrameColor);
    });
}

QImage Stretch()
{
    return Preview([](QPainter& p) {
        DrawScene(p, kFrame); // the whole scene squeezed into 4:3: the sun turns oval
        DrawFrameOutline(p, kFrame, kFrameColor);
    });
}

// The picture scaled to the frame's height; what sticks out left and right is
// cut off, drawn faded beyond red cut lines.
QImage Crop()
{
    return Preview([](QPainter& p) {
        const QRectF all(0, 0, kCanvasWidth, kCanvasHeight);
        p.setOpacity(0.3);
        DrawScene(p, all);
        p.setOpacity(1.0);
        p.save();
        p.setClipRect(kFrame);
        DrawScene(p, all);
        p.restore();
        QPen cut(QColor(220, 30, 30), 1.5, Qt::DashLine);
        p.setPen(cut);
        p.drawLine(QPointF(kFrame.left(), 0), QPointF(kFrame.left(), kCanvasHeight));
        p.drawLine(QPointF(kFrame.right(), 0), QPointF(kFrame.right(), kCanvasHeight));
    });
}

// Keeps the proportions by cutting a little off the sides and adding thin bars,
// so neither loss is large.
QImage Auto()
{
    return Preview([](QPainter& p) {
        p.fillRect(kFrame, Qt::black);
        const qreal h = kFrame.height() * 0.86;
        const qreal w = h * 16.0 / 9.0;
        const QRectF scene(kFrame.center().x() - w / 2.0, kFrame.center().y() - h / 2.0, w, h);
        p.save();
        p.setOpacity(0.3);
        DrawScene(p, scene);
        p.restore();
        p.save();
        p.setClipRect(kFrame);
        DrawScene(p, scene);
        p.restore();
        DrawFrameOutline(p, kFrame, kFrameColor);
    });
}

// Smart fit: the picture is scaled, up or down, to fit the given size (dashed)
// with its proportions kept; the output frame takes the picture's shape, so
// no bars are added.
QImage SmartFit()
{
    return Preview([](QPainter& p) {
        const QRectF picture = FitWidth(kFrame);
        DrawScene(p, picture);
        DrawFrameOutline(p, picture, kFrameColor);
        DrawFrameOutline(p, kFrame, kLimitColor, Qt::DashLine);
    });
}

// Up to size: an input larger than the maximum (faded, the whole canvas) is
// scaled down into the dashed limit; a smaller one would stay as it is.
QImage UpToSize()
{
    return Preview([](QPainter& p) {
        const QRectF all(0, 0, kCanvasWidth, kCanvasHeight);
        p.setOpacity(0.3);
        DrawScene(p, all);
        p.setOpacity(1.0);
        const QRectF limit(all.center().x() - 36, all.center().y() - 27, 72, 54);
        const QRectF picture = FitWidth(limit);
        p.fillRect(limit, QColor(255, 255, 255, 200));
        DrawScene(p, picture);
        DrawFrameOutline(p, picture, kFrameColor);
        DrawFrameOutline(p, limit, kLimitColor, Qt::DashLine);
        // arrows from the input's corners to the scaled picture's corners
        p.setPen(QPen(kLimitColor, 1.5));
        p.setBrush(kLimitColor);
        auto arrow = [&](QPointF from, QPointF to) {
            p.drawLine(from, to);
            const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
            const QPointF n(-d.y(), d.x());
            QPolygonF head;
            head << to << to - d * 5 + n * 3 << to - d * 5 - n * 3;
            p.drawPolygon(head);
        };
        arrow(QPointF(2, 2), picture.topLeft() + QPointF(-2, -2));
        arrow(QPointF(kCanvasWidth - 2, 2), picture.topRight() + QPointF(2, -2));
        arrow(QPointF(2, kCanvasHeight - 2), picture.bottomLeft() + QPointF(-2, 2));
        arrow(QPointF(kCanvasWidth - 2, kCanvasHeight - 2), picture.bottomRight() + QPointF(2, 2));
    });
}

// The strokes of the small pictures, on a light palette's window or, for the
// "-dark" files, on a dark one.
struct Ink {
    QColor arrow;
    QColor lock;
    QColor lockHovered;
    QColor keyhole;
};
const Ink kOnLight{QColor(90, 90, 90), QColor(110, 110, 110), QColor(20, 100, 200), Qt::white};
const Ink kOnDark{QColor(200, 200, 200), QColor(185, 185, 185), QColor(120, 180, 255), QColor(40, 40, 40)};

QImage Arrow(const Ink& ink)
{
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink.arrow);
    QPolygonF arrow;
    arrow << QPointF(1, 6) << QPointF(8, 6) << QPointF(8, 2) << QPointF(15, 8) << QPointF(8, 14) << QPointF(8, 10)
          << QPointF(1, 10);
    p.drawPolygon(arrow);
    return image;
}

// The lock of the keep-proportions check box: 7 x 16, a body at the bottom
// and a shackle above it, closed (locked) or lifted and open to one side.
QImage Lock(bool locked, bool hovered, const Ink& ink)
{
    QImage image(7, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor color = hovered ? ink.lockHovered : ink.lock;
    p.setPen(QPen(color, 1.2));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    if (locked) {
        shackle.moveTo(1.6, 9);
        shackle.lineTo(1.6, 5);
        shackle.arcTo(QRectF(1.6, 2.5, 3.8, 5), 180, -180);
        shackle.lineTo(5.4, 9);
    } else {
        // lifted, and only the left leg reaches down
        shackle.moveTo(1.6, 9);
        shackle.lineTo(1.6, 3.5);
        shackle.arcTo(QRectF(1.6, 1, 3.8, 5), 180, -180);
        shackle.lineTo(5.4, 5.5);
    }
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawRoundedRect(QRectF(0.5, 9, 6, 6.5), 1, 1);
    p.setBrush(ink.keyhole);
    p.drawRect(QRectF(3, 11, 1, 2.5));
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const std::pair<const char*, QImage> pictures[] = {
        {"mode_original.png", Original()},
        {"mode_letterbox.png", Letterbox()},
        {"mode_stretch.png", Stretch()},
        {"mode_crop.png", Crop()},
        {"mode_auto.png", Auto()},
        {"mode_smartFit.png", SmartFit()},
        {"mode_upToSize.png", UpToSize()},
        {"arrow.png", Arrow(kOnLight)},
        {"lock-normal.png", Lock(true, false, kOnLight)},
        {"lock-hovered.png", Lock(true, true, kOnLight)},
        {"unlock-normal.png", Lock(false, false, kOnLight)},
        {"unlock-hovered.png", Lock(false, true, kOnLight)},
        {"arrow-dark.png", Arrow(kOnDark)},
        {"lock-normal-dark.png", Lock(true, false, kOnDark)},
        {"lock-hovered-dark.png", Lock(true, true, kOnDark)},
        {"unlock-normal-dark.png", Lock(false, false, kOnDark)},
        {"unlock-hovered-dark.png", Lock(false, true, kOnDark)},
    };
    int failures = 0;
    for (const auto& [name, image] : pictures) {
        const QString path = out.filePath(QString::fromLatin1(name));
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
