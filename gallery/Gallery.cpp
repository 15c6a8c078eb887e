#include "Gallery.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

#include <exception>

namespace Gallery {
namespace {
std::vector<Page>& AllPages()
{
    static std::vector<Page> pages;
    return pages;
}
// A layout request handled in one round posts the next one up the tree.
void Settle()
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}
} // namespace

int Register(Page page)
{
    AllPages().push_back(std::move(page));
    return static_cast<int>(AllPages().size());
}

const std::vector<Page>& Pages()
{
    return AllPages();
}

void UseFont(int pointSize)
{
    QFont font = QApplication::font();
    font.setPointSize(pointSize);
    QApplication::setFont(font);
}

void UseFont(const QString& family, int pointSize)
{
    QFont font = QApplication::font();
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(pointSize);
    QApplication::setFont(font);
}

void UsePalette(Palette palette)
{
    if (palette == Palette::Light) {
        QApplication::setPalette(QApplication::style()->standardPalette());
        return;
    }
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor text(230, 230, 230);
    const QColor disabledText(130, 130, 130);
    QPalette dark;
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, base);
    dark.setColor(QPalette::AlternateBase, window);
    dark.setColor(QPalette::ToolTipBase, base);
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, disabledText);
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, window);
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Light, QColor(80, 80, 80));
    dark.setColor(QPalette::Midlight, QColor(66, 66, 66));
    dark.setColor(QPalette::Mid, QColor(40, 40, 40));
    dark.setColor(QPalette::Dark, QColor(30, 30, 30));
    dark.setColor(QPalette::Shadow, QColor(20, 20, 20));
    dark.setColor(QPalette::Link, QColor(90, 160, 240));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, disabledText);
    dark.setColor(QPalette::Disabled, QPalette::Base, window);
    QApplication::setPalette(dark);
}

ShownPage::ShownPage(const Page& page)
{
    try {
        m_widget = page.build(m_keepAlive);
        if (!m_widget)
            m_error = QStringLiteral("the page built no widget");
    } catch (const std::exception& e) {
        m_error = QString::fromLocal8Bit(e.what());
    }
    if (!m_widget)
        return;
    // Not activated, so nothing in it takes the focus when it appears.
    m_widget->setAttribute(Qt::WA_ShowWithoutActivating);
    if (!page.sizesItself)
        m_widget->adjustSize();
    m_widget->show();
    Settle();
    if (!page.sizesItself) {
        // Sizes are right only once the page is polished and shown; a window
        // does not follow its content's size hint by itself, and adjustSize
        // keeps it within two thirds of the (small) offscreen screen. A page
        // without a layout (the AVI widget) has no hint and keeps its form's size.
        const QSize hint = m_widget->sizeHint();
        if (hint.isValid())
            m_widget->resize(hint.expandedTo(m_widget->minimumSize()));
        Settle();
    }
    if (QWidget* focus = m_widget->focusWidget())
        focus->clearFocus();
}

ShownPage::~ShownPage()
{
    if (m_widget) {
        m_widget->hide();
        // A page hands over either a plain widget (deleted here) or one owned by
        // keepAlive (a reference-counted settings widget deletes itself on release).
        if (!m_keepAlive)
            delete m_widget;
    }
    m_keepAlive.reset();
    QApplication::processEvents();
}

} // namespace Gallery
