// The test support's way of choosing a combo box entry as a person does: it
// clicks the entry where the open popup shows it, however the popup lays
// itself out (fonts with taller lines, a popup that grows after it opens).
#include "FilterTestSupport.h"
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFont>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

using namespace FilterTests;

namespace {

// Gives the popup's list a font of its own once the popup is on screen, as a
// style or font set whose menu font differs from the box's does: the rows
// change height after the box placed the popup and set its scroll range.
class LateFont : public QObject
{
public:
    explicit LateFont(int pointSize) : m_pointSize(pointSize) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* view = qobject_cast<QWidget*>(watched)) {
                QFont font = view->font();
                font.setPointSize(m_pointSize);
                view->setFont(font);
            }
        }
        return false;
    }

private:
    int m_pointSize;
};

struct PopupCase {
    const char* name;
    int entries;
    bool widerThanTheScreen; // the popup, held in by the screen, shows a part of each entry
    int lateFontPointSize; // 0: the popup keeps the box's font
};

void PrintTo(const PopupCase& row, std::ostream* out)
{
    *out << row.name;
}

class ChooseEntry : public WidgetTest, public ::testing::WithParamInterface<PopupCase>
{
};

TEST_P(ChooseEntry, EveryEntryIsChosenByClickingIt)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new QComboBox(&window);
    layout->addWidget(box);
    const QString tail = GetParam().widerThanTheScreen ? QStringLiteral(" and a long name").repeated(100) : QString();
    for (int i = 0; i < GetParam().entries; ++i)
        box->addItem(QStringLiteral("entry %1").arg(i) + tail);
    box->setMaximumWidth(200); // the popup is wider than the box when its entries need it
    LateFont lateFont(GetParam().lateFontPointSize);
    if (GetParam().lateFontPointSize > 0)
        box->view()->installEventFilter(&lateFont);
    window.show();
    QApplication::processEvents();
    box->setCurrentIndex(1);

    // The last entry first: it lies furthest from the current one.
    for (const int index : {GetParam().entries - 1, 0, GetParam().entries / 2}) {
        Choose(box, box->itemText(index));
        EXPECT_EQ(box->currentIndex(), index);
        EXPECT_FALSE(box->view()->isVisible()) << "the popup stayed open after choosing entry " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(Popups, ChooseEntry,
                         ::testing::Values(PopupCase{"short_list", 4, false, 0}, PopupCase{"scrolled_list", 40, false, 0},
                                           PopupCase{"entries_wider_than_the_screen", 4, true, 0},
                                           PopupCase{"scrolled_entries_wider_than_the_screen", 40, true, 0},
                                           PopupCase{"rows_grow_after_opening", 40, false, 20},
                                           PopupCase{"rows_shrink_after_opening", 40, false, 6}),
                         [](const ::testing::TestParamInfo<PopupCase>& info) { return std::string(info.param.name); });

} // namespace
