// Every gallery page, shown as the gallery renders it: Tab, from the first
// control a person reads, visits every control the page lets Tab reach exactly
// once, in reading order (the rule of tests/support/ReadingOrder.h), and then
// leaves the page or comes round to its first control. The pages show each settings widget on its own, as a host
// that uses it directly shows it.
#include "Gallery.h"
#include "ReadingOrder.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

namespace {

std::string PageName(size_t page)
{
    return TestName(Gallery::Pages()[page].name.toStdString());
}

struct PageIndex {
    size_t page;
};

void PrintTo(const PageIndex& row, std::ostream* out)
{
    *out << PageName(row.page);
}

std::vector<PageIndex> EveryPage()
{
    std::vector<PageIndex> pages;
    for (size_t i = 0; i < Gallery::Pages().size(); ++i)
        pages.push_back({i});
    return pages;
}

class GalleryTabOrderTest : public WidgetTest, public ::testing::WithParamInterface<PageIndex>
{
};

TEST_P(GalleryTabOrderTest, TabFollowsTheReadingOrder)
{
    Gallery::UseFont(Gallery::kPointSize);
    const Gallery::ShownPage shown(Gallery::Pages()[GetParam().page]);
    ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
    QWidget* const page = shown.Widget();
    QApplication::setActiveWindow(page->window());
    QApplication::processEvents();

    const QList<QWidget*> expected = ReadingOrder::Sorted(page, ReadingOrder::TabControls(page));
    if (expected.isEmpty())
        return; // a page of pictures or labels only
    const QList<QWidget*> visited = ReadingOrder::TabChain(page, expected.front());
    EXPECT_EQ(ReadingOrder::Names(visited), ReadingOrder::Names(expected));
    // Past the last control Tab leaves the page or, where the page is all its
    // window holds, comes round to the first: never back to one in the middle.
    const QWidget* next = QApplication::focusWidget();
    if (visited == expected && next && page->isAncestorOf(next)) {
        EXPECT_EQ(next, expected.front()) << "Tab after the last control went to "
                                          << ReadingOrder::Describe(next).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryTabOrderTest, ::testing::ValuesIn(EveryPage()),
                         [](const ::testing::TestParamInfo<PageIndex>& info) { return PageName(info.param.page); });

} // namespace
