#pragma once
// The widget gallery: each subsystem adds pages in its own gallery/<area>Pages.cpp
// with GALLERY_PAGE; presetui-gallery renders every page to <out>/<name>.png and
// writes <out>/index.txt with one line per picture.
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace Gallery {

// A page builds the widget to render. The keepAlive holder lets a page keep
// reference-counted objects (settings widgets, controls) alive until the
// picture is taken; the gallery drops it right after.
struct Page {
    QString name;        // file name without extension, e.g. "resize-custom"
    QString description; // one line for the index
    std::function<QWidget*(std::shared_ptr<void>& keepAlive)> build;
};

int Register(Page page);

} // namespace Gallery

#define GALLERY_CONCAT_INNER(a, b) a##b
#define GALLERY_CONCAT(a, b) GALLERY_CONCAT_INNER(a, b)
// GALLERY_PAGE("name", "what it shows", [](std::shared_ptr<void>& keep) -> QWidget* { ... });
#define GALLERY_PAGE(name, description, ...)                                                  \
    static const int GALLERY_CONCAT(galleryPage_, __LINE__) =                                  \
        ::Gallery::Register(::Gallery::Page{QStringLiteral(name), QStringLiteral(description), __VA_ARGS__})
