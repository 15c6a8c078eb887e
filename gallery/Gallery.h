#pragma once
// The widget gallery: each subsystem adds pages in its own gallery/<area>Pages.cpp
// with GALLERY_PAGE; presetui-gallery renders every page to <out>/<name>.png and
// writes <out>/index.txt with one line per picture. tests_gallery shows the same
// pages at the desktop font sizes and checks that every text fits.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace Gallery {

// A page builds the widget to render. The keepAlive holder lets a page keep
// reference-counted objects (settings widgets, controls) alive until the
// picture is taken; the gallery drops it right after. A page is built with the
// application font already set (UseFont), so it sets no font of its own.
struct Page {
    QString name;        // file name without extension, e.g. "resize-custom"
    QString description; // one line for the index
    std::function<QWidget*(std::shared_ptr<void>& keepAlive)> build;
    // A window that sizes itself (the preset dialog) is pictured at the size it
    // took, so that a fault in its own sizing shows; other pages are given
    // their size hint.
    bool sizesItself = false;
};

int Register(Page page);
const std::vector<Page>& Pages();

// Every page is rendered at the 9 pt UI font of the host's desktop (the
// offscreen platform's own default is 12 pt); 10 pt is the other usual size.
constexpr int kPointSize = 9;
void UseFont(int pointSize);
// The family too, where one is given (an empty family keeps the desktop's).
void UseFont(const QString& family, int pointSize);

// The application palette: the style's own, or a dark one as desktops with a
// dark colour scheme give Fusion (light text on dark grey).
enum class Palette { Light, Dark };
void UsePalette(Palette palette);

// A page built and shown as the gallery renders it: at its preferred size (or
// its own, see Page::sizesItself), without keyboard focus (no focus frame, no
// text cursor). Gone on destruction.
class ShownPage
{
public:
    explicit ShownPage(const Page& page);
    ~ShownPage();
    ShownPage(const ShownPage&) = delete;
    ShownPage& operator=(const ShownPage&) = delete;

    QWidget* Widget() const { return m_widget; } // null when the page failed
    const QString& Error() const { return m_error; }

private:
    std::shared_ptr<void> m_keepAlive;
    QWidget* m_widget = nullptr;
    QString m_error;
};

} // namespace Gallery

#define GALLERY_CONCAT_INNER(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT_INNER(a, b)
// GALLERY_PAGE("name", "what it shows", [](std::shared_ptr<void>& keep) -> QWidget* { ... });
#define GALLERY_PAGE(name, description, ...)                                                  \
    static const int GALLERY_CONCAT(galleryPage_, __LINE__) =                                  \
        ::Gallery::Register(::Gallery::Page{QStringLiteral(name), QStringLiteral(description), __VA_ARGS__})
