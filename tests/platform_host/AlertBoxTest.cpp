/*
 * Exercises the alert helper in two modes. While a ScopedAnswer is alive, Exec returns its canned
 * button and records the arguments, so those tests need no event loop. With none alive, Exec runs
 * a real modal QMessageBox; the tests queue a zero-delay timer beforehand, whose callback copies
 * what the box shows into locals and clicks a button so that Exec can return. The last test covers
 * restyling a widget through a dynamic property.
 */
#include "AlertBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <ostream>

using Orvex::Util::AlertBox;

namespace {

TEST(AlertBox, TheTestHookAnswersAndRecordsWithoutShowingABox)
{
    QWidget parent;
    // The canned No differs from the default button Yes passed below, so a result of No has to
    // come from the hook and not from a fallback to the default.
    AlertBox::ScopedAnswer answer(QMessageBox::No);
    const auto pressed = AlertBox::Exec(AlertBox::LevelQuestion, "Title", "Rewrite this preset?",
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, &parent,
                                        Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_EQ(pressed, QMessageBox::No);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_EQ(answer.Requests().size(), 1u);
    const AlertBox::Request& request = answer.Requests()[0];
    EXPECT_EQ(request.level, 2);
    EXPECT_EQ(request.title, "Title");
    EXPECT_EQ(request.text, "Rewrite this preset?");
    EXPECT_EQ(request.buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(request.defaultButton, QMessageBox::Yes);
    EXPECT_EQ(request.parent, &parent);
    EXPECT_EQ(request.flags, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    answer.SetAnswer(QMessageBox::Ok);
    EXPECT_EQ(AlertBox::Exec(0, QString(), "second"), QMessageBox::Ok);
    EXPECT_EQ(answer.Requests().size(), 2u);
}

TEST(AlertBox, ScopedAnswersNestAndRestoreTheOuterOne)
{
    AlertBox::ScopedAnswer outer(QMessageBox::Yes);
    {
        // The innermost answer wins and also takes the record: outer ends up with a single request
        // because the call in this block went to inner alone.
        AlertBox::ScopedAnswer inner(QMessageBox::No);
        EXPECT_EQ(AlertBox::Exec(0, QString(), "inner"), QMessageBox::No);
        EXPECT_EQ(inner.Requests().size(), 1u);
    }
    EXPECT_EQ(AlertBox::Exec(0, QString(), "outer"), QMessageBox::Yes);
    ASSERT_EQ(outer.Requests().size(), 1u);
    EXPECT_EQ(outer.Requests()[0].text, "outer");
}

// One row per dialog: the arguments for Exec, the button the timer clicks, and the icon expected
// for the level (0 warning, 1 information, 2 question).
struct RealBoxCase
{
    const char* name;
    int level;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton click;
    QMessageBox::Icon icon;
};

// A failing row reads as its case.
void PrintTo(const RealBoxCase& row, std::ostream* out)
{
    *out << row.name;
}

class RealAlertBox : public ::testing::TestWithParam<RealBoxCase>
{
};

TEST_P(RealAlertBox, ShowsTheTextAndButtonsAndReturnsTheClickedOne)
{
    const RealBoxCase& c = GetParam();
    QString shownText;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QList<QAbstractButton*> shownButtons;
    QAbstractButton* shownDefault = nullptr;
    QAbstractButton* expectedDefault = nullptr;
    // Answer the modal box from inside its own event loop, as a user would.
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shownText = box->text();
        shownIcon = box->icon();
        shownButtons = box->buttons();
        shownDefault = box->defaultButton();
        // Stays null for a row without a default button, which turns off the comparison at the end
        // of the test.
        expectedDefault = c.defaultButton == QMessageBox::NoButton ? nullptr : box->button(c.defaultButton);
        box->button(c.click)->click();
    });
    // Blocks in the box's event loop, where the timer fires. The callback writes to locals by
    // reference, which works because they outlive this call.
    const auto pressed = AlertBox::Exec(c.level, QString(), "Invalid preset settings: x", c.buttons, c.defaultButton,
                                        nullptr, Qt::Dialog);
    EXPECT_EQ(pressed, c.click);
    EXPECT_EQ(shownText, "Invalid preset settings: x");
    EXPECT_EQ(shownIcon, c.icon);
    // Each standard button is one bit, so Yes | No expects two buttons. NoButton has no bits, yet
    // one button must still be there: the Ok that its row clicks.
    EXPECT_EQ(shownButtons.size(), c.buttons == QMessageBox::NoButton ? 1 : int(qPopulationCount(uint(c.buttons))));
    if (expectedDefault) {
        EXPECT_EQ(shownDefault, expectedDefault);
    }
}

// Alerts quote preset names and file names, which may hold anything.
TEST(AlertBox, TextWithMarkupIsShownAsItIsNotRendered)
{
    const QString text = "The preset '<img src=\"x.png\"><b>bold</b>' could not be saved.";
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    QTimer::singleShot(0, qApp, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        // Looks up the label by the object name Qt gives it, because the label's text format
        // decides whether markup is rendered. If the label is not found, shownFormat stays
        // AutoText and the last check fails.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shownText = label->text();
            shownFormat = label->textFormat();
        }
        box->button(QMessageBox::Ok)->click();
    });
    AlertBox::Exec(AlertBox::LevelWarning, QString(), text, QMessageBox::Ok, QMessageBox::Ok, nullptr, Qt::Dialog);
    EXPECT_EQ(shownText, text);
    EXPECT_EQ(shownFormat, Qt::PlainText);
}

INSTANTIATE_TEST_SUITE_P(
    AlertBox, RealAlertBox,
    ::testing::Values(
        RealBoxCase{"NoButtonsMeansOk", 0, QMessageBox::NoButton, QMessageBox::NoButton, QMessageBox::Ok,
                    QMessageBox::Warning},
        RealBoxCase{"QuestionAnsweredNo", 2, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No,
                    QMessageBox::Question},
        RealBoxCase{"InformationOk", 1, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Information}),
    [](const ::testing::TestParamInfo<RealBoxCase>& info) { return std::string(info.param.name); });

TEST(ApplyWidgetStyle, SetsTheHintAndAppliesMatchingStyleSheetRulesAtOnce)
{
    QWidget window;
    window.setStyleSheet("QPushButton[styleHint=\"activeButton\"] { color: rgb(255, 0, 0); }");
    auto* button = new QPushButton("OK", &window);
    window.show();
    // Taken after show(), when the style sheet has been applied. Qt does not re-evaluate property
    // selectors when a property changes, so the colour can only follow if ApplyWidgetStyle
    // refreshes the style itself.
    const QColor before = button->palette().color(QPalette::ButtonText);
    ASSERT_NE(before, QColor(255, 0, 0));

    Orvex::Util::ApplyWidgetStyle(button, "activeButton", "styleHint");
    EXPECT_EQ(button->property("styleHint").toString(), "activeButton");
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), QColor(255, 0, 0));

    Orvex::Util::ApplyWidgetStyle(button, "rejectButton", "styleHint");
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), before);
    Orvex::Util::ApplyWidgetStyle(nullptr, "activeButton", "styleHint"); // tolerated
}

} // namespace
