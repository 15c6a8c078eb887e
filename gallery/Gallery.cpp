#include "Gallery.h"

#include <QApplication>
#include <QFont>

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
