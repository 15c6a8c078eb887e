#include "AdvancedComboBox.h"
#include "RColorPicker.h"
#include "WidgetHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the colour dialog that a click opens: picks the colour, or cancels
// when it is invalid.
void AnswerColorDialog(const QColor& color, bool* seen)
{
    QTimer::singleShot(0, qApp, [color, seen] {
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
    picker.SetColor(Qt::white);
    picker.show();
    QSignalSpy changed(&picker, &Orvex::Gui::RColorPicker::ColorChanged);

    bool seen = false;
    AnswerColorDialog(QColor(10, 120, 200), &seen);
    QTest::mouseClick(&picker, Qt::LeftButton);
    ASSERT_TRUE(seen) << "no colour dialog opened";
    EXPECT_EQ(picker.GetColor(), QColor(10, 120, 200));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).value<QColor>(), QColor(10, 120, 200));

    seen = false;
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
    picker.SetColor(QColor(0, 255, 0));
    EXPECT_EQ(changed.count(), 1);
    const QImage icon = picker.icon().pixmap(QSize(10, 10)).toImage();
    EXPECT_EQ(icon.pixelColor(5, 5), QColor(0, 255, 0));
}

TEST(AdvancedComboBox, PopupIsWideEnoughForTheLongestEntry)
{
    Orvex::Gui::AdvancedComboBox box;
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

TEST(WidgetHelpers, FixComboBoxKeepsItemsSelectionAndIsIdempotent)
{
    QComboBox box;
    box.addItems({"one", "two", "three"});
    box.setCurrentIndex(2);
    QSignalSpy indexChanged(&box, qOverload<int>(&QComboBox::currentIndexChanged));
    Orvex::GUI::FixComboBox(&box);
    QAbstractItemView* view = box.view();
    Orvex::GUI::FixComboBox(&box);
    EXPECT_EQ(box.view(), view);
    EXPECT_EQ(box.count(), 3);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(indexChanged.count(), 0);
    Orvex::GUI::FixComboBox(nullptr);
}

TEST(WidgetHelpers, RoundWidgetCornersMarksTheWidgetForStyleSheets)
{
    QWidget widget;
    Orvex::GUI::RoundWidgetCorners(&widget);
    EXPECT_TRUE(widget.property("roundedCorners").toBool());
    EXPECT_TRUE(widget.testAttribute(Qt::WA_StyledBackground));
    Orvex::GUI::RoundWidgetCorners(nullptr);
}

} // namespace
