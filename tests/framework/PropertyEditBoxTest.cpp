/*
 * Checks both directions of a control wrapped around a QLineEdit: a Property set on the control
 * becomes text, and the text, whether set or typed, is read back as a Property. The parameter
 * table covers how each supported type is formatted and parsed. The fixture tests cover the range,
 * which the control keeps as a validator on the line edit and uses to correct values. A value is
 * set before any typing, because the type of the last value set decides how the text is read back.
 */
#include "FrameworkFixtures.h"
#include "LogCapture.h"

#include "framework/NumericLineEdit.h"
#include "framework/PropertyEditBox.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <ostream>

using namespace FrameworkFixtures;
using Orvex::PropertyTypes;
using Orvex::Core::Property;
using Orvex::Gui::PropertyEditBox;

namespace {

// The expected read-back is separate from the input because the control parses the shown text:
// 3.14159265 is shown as 3.14159, and 3.14159 is what comes back.
struct EditTypeRow {
    const char* name;
    Property value;
    bool withFormatter;
    QString shownText;
    Property readBack;
};

// A failing row reads as its case.
void PrintTo(const EditTypeRow& row, std::ostream* out)
{
    *out << row.name;
}

class PropertyEditBoxTypes : public WidgetTest, public ::testing::WithParamInterface<EditTypeRow>
{
};

TEST_P(PropertyEditBoxTypes, ValueIsShownAndReadBack)
{
    const EditTypeRow& row = GetParam();
    // Locals are destroyed in reverse order, so the control pointer is released while the line
    // edit and formatter handed to it still exist.
    QLineEdit edit;
    UnitsFormatter formatter;
    const auto control = PropertyEditBox::Create(&edit, row.withFormatter ? &formatter : nullptr);

    control->SetValue(row.value);

    EXPECT_EQ(edit.text(), row.shownText);
    const Property back = control->GetValue();
    // Type and value are compared separately, so a failure tells a wrong type from a wrong value.
    EXPECT_EQ(back.Type(), row.readBack.Type()) << Describe(back);
    EXPECT_EQ(back, row.readBack) << Describe(back);
}

// The row names become part of the test names, so they must be unique and alphanumeric. Six
// significant digits turn 12345678 into 1.23457e+07, which reads back as 12345700. The value
// -9000000000 does not fit in 32 bits, so narrowing on either way would show.
INSTANTIATE_TEST_SUITE_P(
    Table, PropertyEditBoxTypes,
    ::testing::Values(
        EditTypeRow{"DoubleShowsAtMostSixSignificantDigits", Property("", 3.14159265), false, "3.14159",
                    Property("", 3.14159)},
        EditTypeRow{"LargeDoubleSwitchesToExponent", Property("", 12345678.0), false, "1.23457e+07",
                    Property("", 1.23457e+07)},
        EditTypeRow{"Int64WithoutFormatterIsDecimal", Property("", int64_t(-9000000000)), false, "-9000000000",
                    Property("", int64_t(-9000000000))},
        EditTypeRow{"Int64WithFormatterUsesItBothWays", Property("", int64_t(42)), true, "42 units",
                    Property("", int64_t(42))},
        EditTypeRow{"StringIsItsUtf8Text", Property("", "Größe"), false, QString::fromUtf8("Größe"),
                    Property("", "Größe")}),
    [](const ::testing::TestParamInfo<EditTypeRow>& info) { return std::string(info.param.name); });

class PropertyEditBoxTest : public WidgetTest
{
protected:
    // Members are initialized in declaration order, so this one must stay above the two that take
    // its address.
    QLineEdit edit;
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> control = PropertyEditBox::Create(&edit);
    // QLineEdit emits textEdited for typing but not for setText, so a signal counted after
    // SetValue alone was raised by the control.
    QSignalSpy edited{&edit, &QLineEdit::textEdited};

    // Integer bounds only; tests with fractional bounds call the two setters directly.
    void SetRange(int64_t bottom, int64_t top)
    {
        control->SetMinimum(bottom);
        control->SetMaximum(top);
    }

    // As a user would: select everything, type, press the key.
    void Type(const QString& text, Qt::Key finish = Qt::Key_Return)
    {
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        // keyClicks with an empty text would press nothing and leave the selection in place, so
        // the text is deleted instead.
        if (text.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(&edit, text);
        // Every typed character has emitted textEdited by now, three times for "750". Clearing
        // leaves only what the finishing key causes.
        edited.clear();
        QTest::keyClick(&edit, finish);
    }
};

// The value 5000 is cut to the top, 1000, within SetValue itself. The handler gets a single signal
// that already carries the corrected text.
TEST_F(PropertyEditBoxTest, Int64AboveTheRangeShowsTheTopAndReportsItOnce)
{
    SetRange(100, 1000);
    control->SetValue(Property("", int64_t(5000)));

    EXPECT_EQ(edit.text(), "1000");
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toString(), "1000");
    EXPECT_EQ(control->GetValue(), Property("", int64_t(1000)));
}

TEST_F(PropertyEditBoxTest, TypedValueOutsideTheRangeIsCorrectedOnReturnEnterAndFocusLoss)
{
    SetRange(100, 1000);
    control->SetValue(Property("", int64_t(500)));
    edit.show();

    Type("5000");
    EXPECT_EQ(edit.text(), "1000");
    ASSERT_EQ(edited.count(), 1) << "the correction reaches the edit handler once";
    EXPECT_EQ(edited.at(0).at(0).toString(), "1000");

    Type("20", Qt::Key_Enter);
    EXPECT_EQ(edit.text(), "100");
    EXPECT_EQ(edited.count(), 1);

    // Type() is not used here because it ends with a key press, so its select, type and clear
    // steps are repeated by hand.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, "3000");
    edited.clear();
    // Sending the event directly avoids depending on the window system to move the focus.
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &focusOut);
    EXPECT_EQ(edit.text(), "1000");
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(PropertyEditBoxTest, TypedValueInsideTheRangeIsLeftAlone)
{
    SetRange(100, 1000);
    control->SetValue(Property("", int64_t(500)));
    edit.show();

    // 750 lies between 100 and 1000, so Return raises no further textEdited. It reads back as
    // Int64 because the value set before was one.
    Type("750");

    EXPECT_EQ(edit.text(), "750");
    EXPECT_EQ(edited.count(), 0);
    EXPECT_EQ(control->GetValue(), Property("", int64_t(750)));
}

TEST_F(PropertyEditBoxTest, TextThatIsNoNumberReadsAsZeroAndIsCorrected)
{
    SetRange(100, 1000);
    control->SetValue(Property("", int64_t(500)));
    edit.show();

    // An empty string makes Type() delete the text. That reads as 0, which is below 100 and is
    // raised to the bottom.
    Type(QString());

    EXPECT_EQ(edit.text(), "100");
    EXPECT_EQ(edited.count(), 1);
}

TEST_F(PropertyEditBoxTest, DoubleIsCorrectedToAFractionalBound)
{
    control->SetMinimum(0.5);
    control->SetMaximum(2.25);
    control->SetValue(Property("", 9.0));
    EXPECT_EQ(edit.text(), "2.25");
    EXPECT_EQ(control->GetValue(), Property("", 2.25));
}

// Of the integers near 99.5, 99 lies outside the range and 100 inside, so the bottom must be
// rounded up; truncating it would give 99.
TEST_F(PropertyEditBoxTest, Int64IsCorrectedToTheNearestIntegerInsideAFractionalBound)
{
    control->SetMinimum(99.5);
    control->SetMaximum(1000.0);
    control->SetValue(Property("", int64_t(10)));
    EXPECT_EQ(edit.text(), "100");
    EXPECT_EQ(edited.count(), 1);
}

// The fixture's control has no formatter, hence a second pair here. The limit 320 is applied to
// the number first, then shown, reported and parsed back through the formatter as "320 units".
TEST_F(PropertyEditBoxTest, Int64WithFormatterIsCorrectedInTheFormattersText)
{
    QLineEdit formatted;
    UnitsFormatter formatter;
    const auto formattedControl = PropertyEditBox::Create(&formatted, &formatter);
    QSignalSpy formattedEdited(&formatted, &QLineEdit::textEdited);
    formattedControl->SetMinimum(int64_t(8));
    formattedControl->SetMaximum(int64_t(320));

    formattedControl->SetValue(Property("", int64_t(1000)));

    EXPECT_EQ(formatted.text(), "320 units");
    ASSERT_EQ(formattedEdited.count(), 1);
    EXPECT_EQ(formattedEdited.at(0).at(0).toString(), "320 units");
    EXPECT_EQ(formattedControl->GetValue(), Property("", int64_t(320)));
}

TEST_F(PropertyEditBoxTest, WithoutARangeNothingIsCorrected)
{
    control->SetValue(Property("", int64_t(-5)));
    EXPECT_EQ(edit.text(), "-5");
    EXPECT_EQ(edited.count(), 0);

    // A validator of another kind is not a range either.
    QIntValidator other(0, 10);
    edit.setValidator(&other);
    control->SetValue(Property("", int64_t(50)));
    EXPECT_EQ(edit.text(), "50");
    EXPECT_EQ(edited.count(), 0);
    // The line edit is a fixture member and outlives this local validator, so it is detached
    // first.
    edit.setValidator(nullptr);
}

// Replacing the top must keep the bottom at 100, and Reset must drop neither bound. The range is
// read from the validator, where the control stores it.
TEST_F(PropertyEditBoxTest, BoundsAreReplacedOneByOneAndSurviveReset)
{
    SetRange(100, 1000);
    control->SetMaximum(int64_t(2000));
    control->Reset();

    const auto* range = qobject_cast<const QDoubleValidator*>(edit.validator());
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->bottom(), 100.0);
    EXPECT_EQ(range->top(), 2000.0);
    EXPECT_EQ(range->notation(), QDoubleValidator::StandardNotation);
}

TEST_F(PropertyEditBoxTest, AStringValueRemovesTheRange)
{
    SetRange(100, 1000);
    control->SetValue(Property("", "not a number"));
    EXPECT_EQ(edit.validator(), nullptr);
    EXPECT_EQ(edit.text(), "not a number");

    // 5000 would have been cut to 1000 under the earlier range.
    control->SetValue(Property("", int64_t(5000)));
    EXPECT_EQ(edit.text(), "5000") << "no range is left to correct against";
}

TEST_F(PropertyEditBoxTest, UnsupportedTypeShowsNothingAndIsLogged)
{
    control->SetValue(Property("", "before"));
    // This read is more than a check: it fills the cache that the last GetValue below falls back
    // on.
    ASSERT_EQ(control->GetValue(), Property("", "before"));
    LogCapture log;

    control->SetValue(Property("", true));
    EXPECT_EQ(edit.text(), "");
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Call with unsupported type.")) << log.Dump();

    // Cleared so that the next match can come only from GetValue, which logs the same message as
    // SetValue.
    log.Clear();
    EXPECT_EQ(control->GetValue(), Property("", "before")) << "the last value read stays cached";
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Call with unsupported type.")) << log.Dump();
}

TEST_F(PropertyEditBoxTest, NumericLineEditCorrectsOnEveryEndOfAnEdit)
{
    Orvex::Gui::NumericLineEdit numeric;
    const auto numericControl = PropertyEditBox::Create(&numeric);
    QSignalSpy numericEdited(&numeric, &QLineEdit::textEdited);
    numericControl->SetMinimum(int64_t(100));
    numericControl->SetMaximum(int64_t(1000));
    numericControl->SetValue(Property("", int64_t(500)));
    numeric.show();

    QTest::keyClick(&numeric, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&numeric, "99,99");
    numericEdited.clear();
    QTest::keyClick(&numeric, Qt::Key_Return);

    EXPECT_EQ(numeric.text(), "1000") << "the comma never reached the text: 9999 is above the top";
    EXPECT_EQ(numericEdited.count(), 1);
}

} // namespace
