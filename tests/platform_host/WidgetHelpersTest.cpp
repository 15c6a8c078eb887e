/*
 * Drives the colour picker, the advanced combo box and the FixComboBox and RoundWidgetCorners
 * helpers with shown widgets, clicks and key presses, and checks the resulting state, pixels and
 * signals. Fixed combo boxes are compared with a reference box that got its QListView at once, to
 * show that exchanging the view at the first opening changes nothing else. A colour dialog is
 * answered from a timer that has to be queued before the click that opens it.
 */
#include "AdvancedComboBox.h"
#include "RColorPicker.h"
#include "WidgetHelpers.h"
#include "WidgetLeakCheck.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QFrame>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QListView>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Answers the colour dialog that a click opens: picks the colour, or cancels
// when it is invalid.
void AnswerColorDialog(const QColor& color, bool* seen)
{
    // The zero timer fires once an event loop runs, which is the dialog's own loop after the
    // click. The bool behind seen must outlive that moment.
    QTimer::singleShot(0, qApp, [color, seen] {
        // Without an active colour dialog the callback leaves *seen untouched, and the caller's
        // assertion on it then fails.
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        *seen = true;
        if (color.isValid()) {
            dialog->setCurrentColor(color);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

TEST(RColorPicker, ClickingPicksAColourAndCancellingKeepsIt)
{
    Orvex::Gui::RColorPicker picker;
    // Set before the spy exists, so this change is not among the counted signals.
    picker.SetColor(Qt::white);
    picker.show();
    QSignalSpy changed(&picker, &Orvex::Gui::RColorPicker::ColorChanged);

    bool seen = false;
    AnswerColorDialog(QColor(10, 120, 200), &seen);
    // The checks that follow rely on the dialog having been opened, answered and closed by the
    // time mouseClick returns.
    QTest::mouseClick(&picker, Qt::LeftButton);
    ASSERT_TRUE(seen) << "no colour dialog opened";
    EXPECT_EQ(picker.GetColor(), QColor(10, 120, 200));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(10, 120, 200));

    seen = false;
    // An invalid colour asks for a cancel. The signal count staying at 1 shows that cancelling
    // emits nothing.
    AnswerColorDialog(QColor(), &seen);
    QTest::mouseClick(&picker, Qt::LeftButton);
    ASSERT_TRUE(seen);
    EXPECT_EQ(picker.GetColor(), QColor(10, 120, 200));
    EXPECT_EQ(changed.count(), 1);
}

TEST(RColorPicker, ShowsItsColourAsIconAndSignalsOnlyRealChanges)
{
    Orvex::Gui::RColorPicker picker;
    picker.setIconSize(QSize(10, 10));
    QSignalSpy changed(&picker, &Orvex::Gui::RColorPicker::ColorChanged);
    picker.SetColor(QColor(0, 255, 0));
    // The same colour again must be silent: two calls, one signal.
    picker.SetColor(QColor(0, 255, 0));
    EXPECT_EQ(changed.count(), 1);
    const QImage icon = picker.icon().pixmap(QSize(10, 10)).toImage();
    // Sampled at the centre of the 10 by 10 icon, where a border drawn around the colour would not
    // matter.
    EXPECT_EQ(icon.pixelColor(5, 5), QColor(0, 255, 0));
}

TEST(AdvancedComboBox, PopupIsWideEnoughForTheLongestEntry)
{
    Orvex::Gui::AdvancedComboBox box;
    // The box is held at 173 pixels and cannot grow to fit its entries, so the popup has to widen
    // by itself. The last check shows that opening it left the box alone.
    box.setFixedWidth(173);
    box.addItem("AAC");
    const QString longest = "Windows Media Audio 2, a very long codec description";
    box.addItem(longest);
    box.show();
    box.showPopup();
    const int needed = box.view()->fontMetrics().horizontalAdvance(longest);
    EXPECT_GE(box.view()->width(), needed);
    box.hidePopup();
    EXPECT_EQ(box.width(), 173);
}

// Whether the box has built its drop-down (a popup window among its children).
bool HasPopup(const QComboBox& box)
{
    // Searches the children instead of calling view(), because view() would itself build the
    // drop-down and make the answer true.
    for (const QObject* child : box.children()) {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->windowType() == Qt::Popup)
            return true;
    }
    return false;
}

// Selects row 1 instead of the default row 0, so a selection lost during the view exchange would
// show, and one Down key leads to row 2.
void Fill(QComboBox& box)
{
    box.addItems({"one", "two", "three"});
    box.setCurrentIndex(1);
}

// Item rules that only the list view's delegate honours. Like any style change
// it makes a box build its drop-down with the default view.
void Style(QComboBox& box)
{
    box.setStyleSheet("QComboBox QAbstractItemView::item { min-height: 30px; padding-left: 12px; }");
}

// The opening gestures a box meets, each on a plain and an advanced box.
struct Opening {
    const char* name;
    bool advanced;
    std::function<void(QComboBox&)> open;
};

// Adds nothing to WidgetTest; it gives the helper tests their suite name.
class WidgetHelpers : public WidgetTest
{
};

TEST_F(WidgetHelpers, FixComboBoxGivesTheListViewWhenThePopupFirstOpens)
{
    const Opening openings[] = {
        {"mouse press on a plain box", false, [](QComboBox& box) { QTest::mouseClick(&box, Qt::LeftButton); }},
        {"mouse press on an advanced box", true, [](QComboBox& box) { QTest::mouseClick(&box, Qt::LeftButton); }},
        {"F4 on a plain box", false, [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_F4); }},
        {"Alt+Down on an advanced box", true, [](QComboBox& box) { QTest::keyClick(&box, Qt::Key_Down, Qt::AltModifier); }},
        {"showPopup of an advanced box", true, [](QComboBox& box) { box.showPopup(); }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        // The reference: the list view put in at once, as the helper once did.
        QComboBox reference;
        Fill(reference);
        reference.setView(new QListView(&reference));
        Style(reference);
        reference.show();
        reference.showPopup();

        // A fresh box for each gesture, since only the first opening of a box exercises the
        // exchange of its view.
        std::unique_ptr<QComboBox> box(opening.advanced ? new Orvex::Gui::AdvancedComboBox : new QComboBox);
        Fill(*box);
        // Attached after Fill, so the move to row 1 is not counted and the later count of 0 covers
        // only the helper and the opening.
        QSignalSpy indexChanged(box.get(), qOverload<int>(&QComboBox::currentIndexChanged));
        Orvex::GUI::FixComboBox(box.get());
        EXPECT_TRUE(box->property("fixedComboBox").toBool());
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        EXPECT_FALSE(HasPopup(*box)) << "the drop-down is built before anyone opens it";
        // Has to follow the HasPopup check, because the style change builds the drop-down with the
        // default view. The opening then has to replace that view.
        Style(*box);

        opening.open(*box);
        // Fetched after the opening: the exchange replaces the view, so a pointer taken earlier
        // would refer to the old one.
        QAbstractItemView* view = box->view();
        ASSERT_TRUE(view->isVisible()) << "the popup did not open";
        // Compares the exact class name because Qt's default combo box view derives from
        // QListView, so a cast would accept it as well.
        EXPECT_STREQ(view->metaObject()->className(), "QListView");
        EXPECT_STREQ(view->itemDelegate()->metaObject()->className(),
                     reference.view()->itemDelegate()->metaObject()->className());
        EXPECT_EQ(view->model(), box->model());
        EXPECT_EQ(view->currentIndex().row(), 1);
        EXPECT_EQ(box->currentIndex(), 1);
        EXPECT_EQ(indexChanged.count(), 0);
        // The style sheet's item rules reach the rows, as with the reference.
        EXPECT_EQ(view->visualRect(box->model()->index(0, 0)).height(),
                  reference.view()->visualRect(reference.model()->index(0, 0)).height());
        // Checked apart from the reference, since two boxes that both ignored the style sheet
        // would still have equal heights.
        EXPECT_GE(view->visualRect(box->model()->index(0, 0)).height(), 30);

        // Behaviour as before: the keys move through the rows and choose one,
        // with the signals the reference gives.
        QSignalSpy activated(box.get(), qOverload<int>(&QComboBox::activated));
        QSignalSpy highlighted(box.get(), qOverload<int>(&QComboBox::highlighted));
        QSignalSpy referenceHighlighted(&reference, qOverload<int>(&QComboBox::highlighted));
        // Both popups are open at row 1 and get the same keys: Down moves to row 2, Return chooses
        // it and closes the popup.
        for (QAbstractItemView* v : {view, reference.view()}) {
            QTest::keyClick(v, Qt::Key_Down);
            QTest::keyClick(v, Qt::Key_Return);
        }
        EXPECT_EQ(highlighted.count(), referenceHighlighted.count());
        EXPECT_EQ(reference.currentIndex(), 2);
        EXPECT_EQ(box->currentIndex(), 2);
        EXPECT_EQ(activated.count(), 1);
        EXPECT_FALSE(view->isVisible());

        // Later openings keep that view.
        opening.open(*box);
        EXPECT_EQ(box->view(), view);
        box->hidePopup();
    }
}

TEST_F(WidgetHelpers, FixComboBoxIsIdempotentAndKeepsAViewSetByOthers)
{
    // A box that adjusts to its contents builds its drop-down with its first
    // entry; the list view still waits for the popup, then replaces the default.
    Orvex::Gui::AdvancedComboBox built;
    built.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Fill(built);
    ASSERT_TRUE(HasPopup(built));
    Orvex::GUI::FixComboBox(&built);
    // The helper alone must not touch the view; the class is still Qt's default until the popup
    // opens.
    EXPECT_STREQ(built.view()->metaObject()->className(), "QComboBoxListView");
    built.show();
    built.showPopup();
    QAbstractItemView* view = built.view();
    EXPECT_STREQ(view->metaObject()->className(), "QListView");
    EXPECT_TRUE(view->isVisible());
    built.hidePopup();
    // Called again after the exchange, to show that the next opening does not start a second one.
    Orvex::GUI::FixComboBox(&built);
    built.showPopup();
    EXPECT_EQ(built.view(), view) << "a second call replaced the view";
    EXPECT_EQ(built.currentIndex(), 1);
    built.hidePopup();

    QComboBox chosen;
    Fill(chosen);
    Orvex::GUI::FixComboBox(&chosen);
    auto* own = new QListView(&chosen);
    own->setObjectName("own");
    // Set between the helper call and the first opening, which is when the helper would put in its
    // own view.
    chosen.setView(own);
    chosen.show();
    QTest::mouseClick(&chosen, Qt::LeftButton);
    EXPECT_EQ(chosen.view(), own) << "the helper replaced a view set after it";
    chosen.hidePopup();

    // Null must be accepted; getting past this call is the whole check.
    Orvex::GUI::FixComboBox(nullptr);
}

// The mark reaches the style sheet whether the widget was polished before
// (it is polished again) or is polished later, when first shown.
TEST_F(WidgetHelpers, RoundWidgetCornersMarkReachesTheStyleSheet)
{
    for (const bool shownBefore : {true, false}) {
        SCOPED_TRACE(shownBefore ? "polished before" : "polished later");
        QWidget window;
        // The centre pixel tells which rule applies: red without the property, blue with it.
        window.setStyleSheet("QFrame { background: rgb(200, 0, 0); }"
                             "QFrame[roundedCorners=\"true\"] { background: rgb(0, 0, 200); }");
        window.resize(40, 40);
        auto* frame = new QFrame(&window);
        frame->setGeometry(0, 0, 40, 40);
        if (shownBefore) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            // Red here proves that the frame was already styled without the mark, so blue later
            // can only come from polishing it again.
            EXPECT_EQ(frame->grab().toImage().pixelColor(20, 20), QColor(200, 0, 0));
        }
        Orvex::GUI::RoundWidgetCorners(frame);
        // In the "polished later" round this is the first show; in the other round the window is
        // already visible.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_EQ(frame->grab().toImage().pixelColor(20, 20), QColor(0, 0, 200));
    }
}

TEST_F(WidgetHelpers, RoundWidgetCornersMarksTheWidgetForStyleSheets)
{
    QWidget widget;
    Orvex::GUI::RoundWidgetCorners(&widget);
    EXPECT_TRUE(widget.property("roundedCorners").toBool());
    // This attribute makes Qt draw the widget's background from the style sheet.
    EXPECT_TRUE(widget.testAttribute(Qt::WA_StyledBackground));
    Orvex::GUI::RoundWidgetCorners(nullptr);
}

} // namespace
