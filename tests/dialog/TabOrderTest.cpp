// Tab walks each tab page of the preset dialog, its format panel and the whole
// dialog in reading order, visiting every control a person can reach exactly
// once, in the states the built-in presets produce: at first show, with the
// advanced settings shown and hidden, after another codec's widget replaced the
// old one, and after a switch of preset. Reading order (ReadingOrder.h): rows
// from top to bottom, each left to right, a group box read whole in its place.
#include "DialogTestSupport.h"
#include "ReadingOrder.h"
#include "ScopedLanguage.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>
#include <ostream>

using namespace DialogTest;

namespace {

// Checks that Tab, from the first control of root in reading order, visits the
// controls in reading order and then leaves; a window's last control leads
// round to its first.
void ExpectTabFollowsReadingOrder(const QWidget& root, const std::string& state)
{
    const QList<QWidget*> expected = ReadingOrder::Sorted(&root, ReadingOrder::TabControls(&root));
    ASSERT_FALSE(expected.isEmpty()) << state << ": no control to reach";
    const QList<QWidget*> visited = ReadingOrder::TabChain(&root, expected.front());
    EXPECT_EQ(ReadingOrder::Names(visited), ReadingOrder::Names(expected)) << state;
    if (root.isWindow() && visited == expected) {
        const QWidget* next = QApplication::focusWidget();
        EXPECT_EQ(next, expected.front()) << state << ": Tab after the last control went to "
                                          << (next ? ReadingOrder::Describe(next).toStdString() : "nothing");
    }
}

// --- The rule itself, on small forms --------------------------------------

class ReadingOrderRule : public WidgetTest
{
protected:
    void Show(QWidget& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        Settle();
    }
};

// Two columns of a label row over a field row, with a slider on the row of a
// taller combo box: rows first, left to right inside a row.
TEST_F(ReadingOrderRule, RowsTopToBottomThenLeftToRight)
{
    QWidget window;
    auto* grid = new QGridLayout(&window);
    auto* first = new QComboBox;
    auto* beside = new QSlider(Qt::Horizontal);
    auto* below = new QLineEdit;
    auto* belowRight = new QLineEdit;
    beside->setFocusPolicy(Qt::StrongFocus);
    first->setMinimumHeight(30);
    grid->addWidget(first, 0, 0);
    grid->addWidget(beside, 0, 1, Qt::AlignBottom);
    grid->addWidget(below, 1, 0);
    grid->addWidget(belowRight, 1, 1);
    // Created in another order than they are read.
    QWidget::setTabOrder(belowRight, below);
    QWidget::setTabOrder(below, beside);
    QWidget::setTabOrder(beside, first);
    Show(window);

    const QList<QWidget*> expected{first, beside, below, belowRight};
    EXPECT_EQ(ReadingOrder::Sorted(&window, ReadingOrder::TabControls(&window)), expected);
}

// Two group boxes side by side, each a column of two fields: a person finishes
// the left box before the right one, though the rows run across both.
// The same grid mirrored: the first column stands on the right and each row
// is read from there; a form whose Tab order runs left to right on screen is
// out of order.
TEST_F(ReadingOrderRule, MirroredRowsAreReadFromTheRight)
{
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    auto* grid = new QGridLayout(&window);
    auto* first = new QComboBox;
    auto* beside = new QLineEdit;
    auto* below = new QLineEdit;
    auto* belowBeside = new QLineEdit;
    first->setObjectName(QStringLiteral("first"));
    beside->setObjectName(QStringLiteral("beside"));
    below->setObjectName(QStringLiteral("below"));
    belowBeside->setObjectName(QStringLiteral("belowBeside"));
    grid->addWidget(first, 0, 0);
    grid->addWidget(beside, 0, 1);
    grid->addWidget(below, 1, 0);
    grid->addWidget(belowBeside, 1, 1);
    Show(window);
    ASSERT_GT(first->x(), beside->x()) << "the layout is not mirrored";

    const QList<QWidget*> expected = ReadingOrder::Sorted(&window, ReadingOrder::TabControls(&window));
    EXPECT_EQ(ReadingOrder::Names(expected), ReadingOrder::Names({first, beside, below, belowBeside}));
    ExpectTabFollowsReadingOrder(window, "mirrored grid");

    // Tab going left to right on screen, as the unmirrored form was read.
    QWidget::setTabOrder(beside, first);
    QWidget::setTabOrder(first, belowBeside);
    QWidget::setTabOrder(belowBeside, below);
    const QList<QWidget*> visited = ReadingOrder::TabChain(&window, beside);
    EXPECT_NE(ReadingOrder::Names(visited), ReadingOrder::Names(expected));
}

TEST_F(ReadingOrderRule, AGroupBoxIsReadWholeBeforeTheNext)
{
    QWidget window;
    auto* columns = new QHBoxLayout(&window);
    QList<QWidget*> fields;
    for (const char* name : {"left", "right"}) {
        auto* box = new QGroupBox(QString::fromLatin1(name));
        auto* column = new QVBoxLayout(box);
        for (int row = 0; row < 2; ++row) {
            auto* field = new QLineEdit;
            field->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(name)).arg(row));
            column->addWidget(field);
            fields.append(field);
        }
        columns->addWidget(box);
    }
    Show(window);

    EXPECT_EQ(ReadingOrder::Names(ReadingOrder::Sorted(&window, ReadingOrder::TabControls(&window))),
              ReadingOrder::Names(fields));
}

// What Tab cannot reach is no control to check; the rest is reached in the
// order the focus chain says, so a swapped pair of tab stops shows.
TEST_F(ReadingOrderRule, TabChainShowsASwappedPairAndSkipsWhatTabCannotReach)
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* a = new QLineEdit;
    auto* hidden = new QLineEdit;
    auto* disabled = new QLineEdit;
    auto* clickOnly = new QToolButton;
    auto* b = new QLineEdit;
    auto* c = new QLineEdit;
    for (QWidget* widget : QList<QWidget*>{a, hidden, disabled, clickOnly, b, c})
        row->addWidget(widget);
    hidden->hide();
    disabled->setEnabled(false);
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    Show(window);

    const QList<QWidget*> expected{a, b, c};
    ASSERT_EQ(ReadingOrder::Sorted(&window, ReadingOrder::TabControls(&window)), expected);
    EXPECT_EQ(ReadingOrder::TabChain(&window, a), expected);

    QWidget::setTabOrder(a, c);
    QWidget::setTabOrder(c, b);
    const QList<QWidget*> swapped{a, c, b};
    EXPECT_EQ(ReadingOrder::TabChain(&window, a), swapped);
}

// --- The preset dialog ------------------------------------------------------

struct PresetCase {
    size_t preset;
    bool advanced; // the stored "showAdvancedSettings" at opening
};

void PrintTo(const PresetCase& row, std::ostream* out)
{
    *out << BuiltInPresets()[row.preset]->GetId() << (row.advanced ? ", advanced settings shown" : "");
}

std::vector<PresetCase> PresetCases()
{
    std::vector<PresetCase> cases;
    for (size_t i = 0; i < BuiltInPresets().size(); ++i) {
        for (const bool advanced : {false, true})
            cases.push_back({i, advanced});
    }
    return cases;
}

std::string PresetCaseName(const ::testing::TestParamInfo<PresetCase>& info)
{
    return TestName(BuiltInPresets()[info.param.preset]->GetId() + (info.param.advanced ? "_advanced" : ""));
}

class DialogTabOrder : public WidgetTest, public ::testing::WithParamInterface<PresetCase>
{
protected:
    std::unique_ptr<Orvex::Gui::PresetDialog> OpenShown()
    {
        host.settings->WriteBool("showAdvancedSettings", GetParam().advanced);
        auto dialog = host.Open(BuiltInPresets(), BuiltInPresets()[GetParam().preset]);
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        Settle();
        return dialog;
    }

    // Every tab page of the dialog, each while it is shown, and the format
    // panel below them (a DVD preset shows that panel only).
    static void ExpectEveryPageInReadingOrder(const QWidget& dialog, const std::string& state)
    {
        QTabWidget* tabs = Tabs(dialog);
        ASSERT_NE(tabs, nullptr);
        const auto* formatLayout = Child<QLayout>(dialog, "formatLayout");
        ASSERT_NE(formatLayout, nullptr);
        for (int i = 0; i < formatLayout->count(); ++i) {
            const QWidget* panel = formatLayout->itemAt(i)->widget();
            if (panel && panel->isVisible() && !ReadingOrder::TabControls(panel).isEmpty())
                ExpectTabFollowsReadingOrder(*panel, state + ", format panel");
        }
        if (tabs->isHidden()) {
            ExpectTabFollowsReadingOrder(dialog, state + ", the dialog");
            return;
        }
        for (int i = 0; i < tabs->count(); ++i) {
            ClickTab(tabs, i);
            ExpectTabFollowsReadingOrder(*tabs->widget(i), state + ", tab " + tabs->tabText(i).toStdString());
            ExpectTabFollowsReadingOrder(dialog, state + ", the dialog on tab " + tabs->tabText(i).toStdString());
        }
    }

    Host host;
};

TEST_P(DialogTabOrder, EveryPageAtFirstShowAndWithTheAdvancedSettingsToggled)
{
    const auto dialog = OpenShown();
    ExpectEveryPageInReadingOrder(*dialog, "at first show");

    auto* advanced = Child<QAbstractButton>(*dialog, "advancedButton");
    ASSERT_NE(advanced, nullptr);
    if (!advanced->isVisible())
        return;
    QTest::mouseClick(advanced, Qt::LeftButton);
    Settle();
    ASSERT_NE(advanced->isChecked(), GetParam().advanced);
    ExpectEveryPageInReadingOrder(*dialog, "after toggling the advanced settings");
    QTest::mouseClick(advanced, Qt::LeftButton);
    Settle();
    ExpectEveryPageInReadingOrder(*dialog, "after toggling them back");
}

// A new codec's widget takes the old one's place on the page, and its controls
// the old one's place in the Tab order.
TEST_P(DialogTabOrder, EveryCodecTheChooserOffers)
{
    const auto dialog = OpenShown();
    QTabWidget* tabs = Tabs(*dialog);
    ASSERT_NE(tabs, nullptr);
    if (tabs->isHidden())
        return;
    for (int tab = 0; tab < tabs->count(); ++tab) {
        ClickTab(tabs, tab);
        QComboBox* codecs = ShownCodecBox(*tabs->currentWidget());
        if (!codecs)
            continue;
        const int start = codecs->currentIndex();
        for (int index = 0; index < codecs->count(); ++index) {
            if (index == start)
                continue;
            ChooseWithKeys(codecs, codecs->itemText(index));
            Settle();
            QWidget& page = *tabs->widget(tab);
            const std::string state = "tab " + tabs->tabText(tab).toStdString() + ", codec " +
                                      codecs->currentText().toStdString();
            ExpectTabFollowsReadingOrder(page, state);
        }
    }
}

// The dialog opened on another preset first: the start preset's widgets come
// after the first one's went.
TEST_P(DialogTabOrder, EveryPageAfterSwitchingFromAnotherPreset)
{
    const auto dialog = OpenShown();
    auto* presets = Child<QComboBox>(*dialog, "presetBox");
    ASSERT_NE(presets, nullptr);
    const QString current = presets->currentText();
    const QStringList listed = PresetItems(*presets); // the group headings cannot be chosen
    const QString other = listed.at(listed.front() == current ? 1 : 0);
    ChooseWithKeys(presets, other);
    ChooseWithKeys(presets, current);
    Settle();
    ExpectEveryPageInReadingOrder(*dialog, "after switching back from " + other.toStdString());
}

// A keyboard user reaches the tab bar with Tab, right after the preset row,
// and goes from page to page with the arrow keys, each page's controls
// following the bar.
TEST_P(DialogTabOrder, TheArrowKeysOnTheTabBarGoFromPageToPage)
{
    const auto dialog = OpenShown();
    QTabWidget* tabs = Tabs(*dialog);
    ASSERT_NE(tabs, nullptr);
    if (tabs->isHidden() || tabs->count() < 2)
        return;
    ClickTab(tabs, 0);
    const QList<QWidget*> reached = ReadingOrder::TabChain(dialog.get(), Child<QWidget>(*dialog, "presetBox"));
    ASSERT_TRUE(reached.contains(tabs->tabBar())) << ::testing::PrintToString(ReadingOrder::Names(reached));
    tabs->tabBar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(tabs->tabBar(), Qt::Key_Right);
    Settle();
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_TRUE(tabs->tabBar()->hasFocus());
    QTest::keyClick(tabs->tabBar(), Qt::Key_Tab);
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(QApplication::focusWidget()))
        << ReadingOrder::Describe(QApplication::focusWidget()).toStdString();
    QTest::keyClick(tabs->tabBar(), Qt::Key_Left);
    Settle();
    EXPECT_EQ(tabs->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogTabOrder, ::testing::ValuesIn(PresetCases()), PresetCaseName);

// Mirrored in Arabic: each row is read from the right, and Tab goes the same
// way, since the focus chain follows the forms' logical order that the
// mirrored layout lays out from the right.
class DialogTabOrderInArabic : public DialogTabOrder
{
protected:
    ScopedLanguage m_arabic{"ar"};
};

TEST_P(DialogTabOrderInArabic, EveryPageAtFirstShowAndWithTheAdvancedSettingsToggled)
{
    ASSERT_TRUE(m_arabic.Set());
    const auto dialog = OpenShown();
    ASSERT_TRUE(dialog->isRightToLeft());
    ExpectEveryPageInReadingOrder(*dialog, "in Arabic at first show");
    auto* advanced = Child<QAbstractButton>(*dialog, "advancedButton");
    ASSERT_NE(advanced, nullptr);
    if (!advanced->isVisible())
        return;
    QTest::mouseClick(advanced, Qt::LeftButton);
    Settle();
    ExpectEveryPageInReadingOrder(*dialog, "in Arabic after toggling the advanced settings");
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogTabOrderInArabic, ::testing::ValuesIn(PresetCases()), PresetCaseName);

} // namespace
