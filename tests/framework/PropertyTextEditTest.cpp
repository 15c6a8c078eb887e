/*
 * Sends text through a control into a QPlainTextEdit and back, including a line break and
 * non-ASCII letters. Only strings are shown here; a value of another type leaves the text alone
 * but still affects the next read.
 */
#include "FrameworkFixtures.h"
#include "LogCapture.h"

#include "framework/PropertyTextEdit.h"

#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

using Orvex::Core::Property;

namespace {

class PropertyTextEditTest : public WidgetTest
{
protected:
    QPlainTextEdit edit;
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> control = Orvex::Gui::PropertyTextEdit::Create(&edit);
};

TEST_F(PropertyTextEditTest, ShowsTextAndReadsBackWhatWasTyped)
{
    control->SetValue(Property("", "Zeile 1\nÜberschrift"));
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8("Zeile 1\nÜberschrift"));

    // Typing inserts at the cursor, so it has to be moved behind the existing text first.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edit, "!");
    EXPECT_EQ(control->GetValue(), Property("", "Zeile 1\nÜberschrift!"));
}

// After Reset the control still reads back a string, just an empty one.
TEST_F(PropertyTextEditTest, ResetClearsTheText)
{
    control->SetValue(Property("", "text"));
    control->Reset();
    EXPECT_TRUE(edit.toPlainText().isEmpty());
    EXPECT_EQ(control->GetValue(), Property("", ""));
}

TEST_F(PropertyTextEditTest, OtherTypesAreLoggedAndReadBackAsNothing)
{
    control->SetValue(Property("", "kept"));
    LogCapture log;

    control->SetValue(Property("", int64_t(3)));

    EXPECT_EQ(edit.toPlainText(), "kept");
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "PropertyTextEdit: Call with unsupported type.")) << log.Dump();
    log.Clear();
    // Although "kept" is still on display, the refused integer makes the read return an empty
    // Property instead of that text.
    EXPECT_TRUE(control->GetValue().IsEmpty());
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "PropertyTextEdit: Call with unsupported type.")) << log.Dump();
}

} // namespace
