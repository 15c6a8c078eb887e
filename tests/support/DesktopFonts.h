#pragma once
// The desktop fonts the layout checks run under: the UI fonts of the common
// Linux desktops, from the Debian packages that ./dev installs, at the usual
// UI sizes.
//
//   DesktopFonts::Use scoped(DesktopFonts::kFamilies[0].family, 11);  // back to the old font at scope end
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>

#include <string>

namespace DesktopFonts {

struct Family {
    const char* family;
    const char* package; // the Debian package that has it
};

inline const Family kFamilies[] = {
    {"DejaVu Sans", "fonts-dejavu-core"},
    {"Noto Sans", "fonts-noto-core"},
    {"Liberation Sans", "fonts-liberation2"},
    {"Cantarell", "fonts-cantarell"},
};

inline const int kPointSizes[] = {9, 10, 11};

// Empty when the family is installed, else why the check cannot run.
inline std::string Missing(const Family& family)
{
    if (QFontDatabase().families().contains(QString::fromLatin1(family.family)))
        return std::string();
    return std::string(family.family) + " is not installed (Debian package " + family.package +
           ", which ./dev installs)";
}

// The application font for a scope.
class Use
{
public:
    Use(const char* family, int pointSize) : m_old(QApplication::font())
    {
        QFont font(QString::fromLatin1(family), pointSize);
        QApplication::setFont(font);
    }
    ~Use() { QApplication::setFont(m_old); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    // The family the application's font really is (no fallback stood in).
    static QString Family() { return QFontInfo(QApplication::font()).family(); }

private:
    QFont m_old;
};

} // namespace DesktopFonts
