/*
 * Number line edits are put through the keys and focus events a user would cause, and the tests
 * look at which characters reach the text, on which side the digits are painted and when
 * editingFinished is emitted. Painting is judged from the pixels of a grabbed image, because
 * text() says nothing about alignment. The tests for the end of an edit run once per row of a
 * table of actions, each applied directly to the widget.
 */
#include "WidgetLeakCheck.h"

#include "framework/NumericLineEdit.h"

#include <QApplication>
#include <QImage>
#include <QIntValidator>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include <ostream>

using Orvex::Gui::NumericLineEdit;

namespace {

class NumericLineEditTest : public WidgetTest
{
};

TEST_F(NumericLineEditTest, CommaAndFullStopNeverReachTheText)
{
    NumericLineEdit edit;
    QTest::keyClicks(&edit, "1,5");
    EXPECT_EQ(edit.text(), "15");
    QTest::keyClicks(&edit, ".0");
    EXPECT_EQ(edit.text(), "150");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "15") << "other keys still reach the line edit";
}

// Where the drawn digits are: the leftmost and rightmost columns with ink.
std::pair<int, int> InkColumns(QWidget& widget)
{
    // Three columns at either side and the top and bottom quarters are left out, so that the frame
    // does not count as ink. An image of 200 by 30 is scanned over x 3 to 196 and y 7 to 21.
    const QImage image = widget.grab().toImage();
    const QRgb background = image.pixel(image.width() / 2, 2);
    int left = image.width();
    int right = -1;
    for (int x = 3; x < image.width() - 3; ++x) {
        for (int y = image.height() / 4; y < 3 * image.height() / 4; ++y) {
            // Ink is darker than the background by more than 80 grey levels: on white (255) a
            // pixel counts below 175, so faint smoothed edges do not. This relies on dark text
            // over a light field.
            if (qGray(image.pixel(x, y)) < qGray(background) - 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // Without ink this is {width, -1}, so left > right tells the caller that nothing was drawn.
    return {left, right};
}

// In a mirrored form the number starts at the right, as the label above it
// does; it follows when the form's direction changes while it is shown.
TEST_F(NumericLineEditTest, TheNumberStartsOnTheSideItsFormReadsFrom)
{
    QWidget form;
    form.setLayoutDirection(Qt::RightToLeft);
    auto* edit = new NumericLineEdit(&form);
    edit->setGeometry(0, 0, 200, 30);
    edit->setText(QLocale(QStringLiteral("ar_EG")).toString(1920));
    form.resize(200, 30);
    form.show();
    QApplication::processEvents();
    const auto [left, right] = InkColumns(*edit);
    ASSERT_LE(left, right) << "no digits drawn";
    EXPECT_GT(left, edit->width() / 2) << "the number is drawn at " << left << ".." << right;

    // The edit has no direction of its own, so it inherits the form's, and this change reaches it
    // while it is visible.
    form.setLayoutDirection(Qt::LeftToRight);
    QApplication::processEvents();
    const auto [leftAfter, rightAfter] = InkColumns(*edit);
    EXPECT_LT(rightAfter, edit->width() / 2) << "the number is drawn at " << leftAfter << ".." << rightAfter;
}

struct FinishRow {
    const char* name;
    std::function<void(QLineEdit*)> finish;
};

// A failing row reads as its case.
void PrintTo(const FinishRow& row, std::ostream* out)
{
    *out << row.name;
}

class NumericLineEditFinishes : public WidgetTest, public ::testing::WithParamInterface<FinishRow>
{
};

TEST_P(NumericLineEditFinishes, ReportsTheEndOfAnEditWhereAPlainLineEditStaysSilent)
{
    // Text the validator does not accept: QLineEdit itself reports nothing.
    QIntValidator range(100, 1000);
    NumericLineEdit numeric;
    QLineEdit plain;
    for (QLineEdit* edit : {static_cast<QLineEdit*>(&numeric), &plain}) {
        edit->setValidator(&range);
        // For 100 to 1000 a "5" is only the start of a valid number: the validator lets the key
        // in, yet the input is not acceptable.
        QTest::keyClicks(edit, "5");
        ASSERT_FALSE(edit->hasAcceptableInput());
    }
    // The spies start after the typing, so they count only what the finishing action emits.
    QSignalSpy numericFinished(&numeric, &QLineEdit::editingFinished);
    QSignalSpy plainFinished(&plain, &QLineEdit::editingFinished);

    GetParam().finish(&numeric);
    GetParam().finish(&plain);

    EXPECT_EQ(numericFinished.count(), 1);
    EXPECT_EQ(plainFinished.count(), 0);
}

TEST_P(NumericLineEditFinishes, ReportsTheEndOfAnUnchangedEdit)
{
    NumericLineEdit numeric;
    numeric.setText("42");
    QSignalSpy finished(&numeric, &QLineEdit::editingFinished);

    GetParam().finish(&numeric);

    EXPECT_GE(finished.count(), 1);
    EXPECT_EQ(numeric.text(), "42");
}

INSTANTIATE_TEST_SUITE_P(
    Keys, NumericLineEditFinishes,
    ::testing::Values(FinishRow{"Return", [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Return); }},
                      FinishRow{"Enter", [](QLineEdit* edit) { QTest::keyClick(edit, Qt::Key_Enter); }},
                      FinishRow{"FocusLoss",
                                [](QLineEdit* edit) {
                                    // The event is sent by hand, so no window has to be shown or
                                    // focused. The reason matters: QLineEdit does not end an edit
                                    // when focus goes to a popup or another window.
                                    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
                                    QApplication::sendEvent(edit, &focusOut);
                                }}),
    [](const ::testing::TestParamInfo<FinishRow>& info) { return std::string(info.param.name); });

} // namespace
