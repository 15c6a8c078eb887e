// What a screen reader announces of the preset dialog's main controls: the
// names, roles and values it is handed, and how they follow what the user does.
#include "Accessibility.h"
#include "DialogTestSupport.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

namespace {

using DialogTest::Child;
using DialogTest::Settle;

// A null widget gives a null interface, so a failed lookup ends at the caller's ASSERT_NE. Qt
// keeps the returned interface in its own cache, so callers must not delete it.
QAccessibleInterface* Interface(QWidget* widget)
{
    return widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
}

// Takes the first visible widget of that class and object name and passes over hidden namesakes.
// isVisible() also needs every ancestor to be shown, so the dialog must be on screen before this
// is called; otherwise the result is null.
template <class T>
T* Shown(const QWidget& within, const char* name)
{
    for (T* widget : within.findChildren<T*>(QString::fromLatin1(name))) {
        if (widget->isVisible())
            return widget;
    }
    return nullptr;
}

class ScreenReaderView : public WidgetTest
{
protected:
    // The MP4 preset with the advanced settings and the debug views shown,
    // its video coded by quality (which shows the quality slider).
    std::unique_ptr<Orvex::Gui::PresetDialog> Open()
    {
        // Written before the dialog is opened, so the value is already stored when the dialog is
        // built.
        m_host.settings->WriteBool("showAdvancedSettings", true);
        auto dialog = m_host.Open("mp4-h264-1080p", true);
        dialog->show();
        Settle();
        QComboBox* mode = Shown<QComboBox>(*dialog, "bitrateTypeBox");
        EXPECT_NE(mode, nullptr);
        // ASSERT_NE returns without a value and cannot be used in a function that returns the
        // dialog, so EXPECT_NE records the failure and this check keeps the null box from being
        // used.
        if (mode) {
            DialogTest::ChooseIndexWithKeys(mode, mode->findText(QStringLiteral("Variable bitrate (quality)")));
            Settle();
        }
        return dialog;
    }

    // Outlives the dialogs: each test holds its dialog in a local variable, which is destroyed
    // before the fixture's members.
    DialogTest::Host m_host;
};

// One row of the table below. The pointers refer to string literals, so copies of a row made by
// GoogleTest stay valid.
struct Announced {
    const char* what;
    const char* objectName;
    const char* name;
    QAccessible::Role role;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Announced. Without it a failing row would be printed as raw bytes.
void PrintTo(const Announced& row, std::ostream* out)
{
    *out << row.what;
}

// Adds the parameter in a class of its own, so that ScreenReaderView stays free of it and can
// serve the TEST_F tests.
class AnnouncedControl : public ScreenReaderView, public ::testing::WithParamInterface<Announced>
{
};

TEST_P(AnnouncedControl, HasItsNameAndRole)
{
    const auto dialog = Open();
    // QWidget matches every widget class, so one body serves boxes, slider, pictures and text
    // views alike.
    QWidget* widget = Shown<QWidget>(*dialog, GetParam().objectName);
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(widget->isVisible());
    QAccessibleInterface* iface = Interface(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(GetParam().name));
    EXPECT_EQ(iface->role(), GetParam().role);
    // The opposite of the arrow between the previews, which is on screen and yet reports itself
    // invisible.
    EXPECT_FALSE(iface->state().invisible);
}

// The last argument builds each test's name from the row's description. GoogleTest rejects
// duplicate names within a suite, so the descriptions must stay distinct.
INSTANTIATE_TEST_SUITE_P(
    Mp4, AnnouncedControl,
    ::testing::Values(
        Announced{"preset box by its label, not its preset", "presetBox", "Preset", QAccessible::ComboBox},
        Announced{"frame size box by its label, not its size", "frameSizeBox", "Frame size", QAccessible::ComboBox},
        Announced{"quality slider by its label without the colon", "qualitySlider", "Quality", QAccessible::Slider},
        Announced{"source picture", "image1", "Source picture", QAccessible::Graphic},
        Announced{"result picture", "image2", "Result picture", QAccessible::Graphic},
        Announced{"initial data as text", "initialData", "Initial preset data", QAccessible::EditableText},
        Announced{"current data as text", "json", "Current preset data", QAccessible::EditableText},
        Announced{"advanced toggle by its fixed name", "advancedButton", "Advanced settings",
                  QAccessible::CheckBox},
        Announced{"lock by its tool tip", "keepRatioCheckBox", "Scale proportionally", QAccessible::CheckBox}),
    [](const ::testing::TestParamInfo<Announced>& info) { return TestName(info.param.what); });

TEST_F(ScreenReaderView, TheAdvancedToggleKeepsItsNameAndReportsItsState)
{
    const auto dialog = Open();
    auto* advanced = Child<QAbstractButton>(*dialog, "advancedButton");
    ASSERT_NE(advanced, nullptr);
    ASSERT_TRUE(advanced->isVisible());
    // Open() stored the advanced settings as shown, so the first click hides them and the second
    // brings them back. The loop lists the state expected after each click.
    for (const bool shown : {false, true}) {
        QTest::mouseClick(advanced, Qt::LeftButton);
        Settle();
        QAccessibleInterface* iface = Interface(advanced);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Advanced settings")) << "shown " << shown;
        // The state flags are one-bit integer fields; the cast gives a plain bool to compare and
        // print.
        EXPECT_EQ(bool(iface->state().checked), shown);
        EXPECT_TRUE(iface->state().checkable);
        // The words on the button still say what a click does.
        EXPECT_EQ(advanced->text(), shown ? QStringLiteral("Hide Advanced") : QStringLiteral("Show Advanced"));
    }
}

// The slider's position runs against the announced number: position = 51 - number. The accessible
// value has to convert both ways, when it is read and when it is set.
TEST_F(ScreenReaderView, TheQualitySliderAnnouncesTheNumberOnTheScreen)
{
    const auto dialog = Open();
    auto* slider = Shown<QSlider>(*dialog, "qualitySlider");
    auto* shown = Shown<QLabel>(*dialog, "qualityValueLabel");
    ASSERT_NE(slider, nullptr);
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(slider->isVisible());
    QAccessibleInterface* iface = Interface(slider);
    ASSERT_NE(iface, nullptr);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 51);

    // A key moves the slider one step: the announced number moves with the shown one.
    slider->setFocus();
    const int before = value->currentValue().toInt();
    // The " (" after the number makes the match exact: with 4 announced, a label starting with "40
    // (" would not pass.
    EXPECT_TRUE(shown->text().startsWith(QString::number(before) + QStringLiteral(" ("))) << shown->text().toStdString();
    QTest::keyClick(slider, Qt::Key_Right);
    Settle();
    const int after = value->currentValue().toInt();
    // Only the size of the step is checked. As position and number run in opposite directions, a
    // key that raises one lowers the other.
    EXPECT_EQ(std::abs(after - before), 1);
    // The value's text is the whole label, including the part in brackets, while currentValue()
    // gives the bare number.
    EXPECT_EQ(iface->text(QAccessible::Value), shown->text());
    EXPECT_TRUE(shown->text().startsWith(QString::number(after) + QStringLiteral(" ("))) << shown->text().toStdString();

    // A screen reader sets the value in the numbers it announces.
    value->setCurrentValue(40);
    Settle();
    EXPECT_EQ(value->currentValue().toInt(), 40);
    EXPECT_TRUE(shown->text().startsWith(QStringLiteral("40 ("))) << shown->text().toStdString();
    // The announced 40 puts the slider itself at position 11.
    EXPECT_EQ(slider->value(), 51 - 40);
}

TEST_F(ScreenReaderView, TheArrowBetweenThePreviewsIsLeftOut)
{
    const auto dialog = Open();
    auto* arrow = Child<QLabel>(*dialog, "arrow");
    ASSERT_NE(arrow, nullptr);
    // Shown and holding a picture: without these two checks the invisible state below could come
    // from an arrow that is really hidden or empty.
    ASSERT_TRUE(arrow->isVisible());
    ASSERT_FALSE(arrow->pixmap(Qt::ReturnByValue).isNull());
    QAccessibleInterface* iface = Interface(arrow);
    ASSERT_NE(iface, nullptr);
    EXPECT_TRUE(iface->state().invisible);
    EXPECT_TRUE(iface->text(QAccessible::Name).isEmpty());
}

TEST_F(ScreenReaderView, TheLockIsDescribedBeyondItsName)
{
    const auto dialog = Open();
    QAccessibleInterface* iface = Interface(Child<QWidget>(*dialog, "keepRatioCheckBox"));
    ASSERT_NE(iface, nullptr);
    const QString description = iface->text(QAccessible::Description);
    EXPECT_FALSE(description.isEmpty());
    // Spacing and case are evened out first, so a description that merely repeats the name in
    // another form fails.
    EXPECT_NE(description.simplified().toLower(), iface->text(QAccessible::Name).simplified().toLower());
}

// The box's value and list are still Qt's: the current item, and the list
// its menu opens.
TEST_F(ScreenReaderView, ANamedComboBoxStillOffersItsItemsAndItsMenu)
{
    const auto dialog = Open();
    auto* box = Child<QComboBox>(*dialog, "frameSizeBox");
    ASSERT_NE(box, nullptr);
    QAccessibleInterface* iface = Interface(box);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Value), box->currentText());
    ASSERT_GE(iface->childCount(), 1);
    QAccessibleInterface* list = iface->child(0);
    ASSERT_NE(list, nullptr);
    // The first child stands for the popup's list view, and indexOfChild() must lead back to the
    // same place.
    EXPECT_EQ(list->object(), box->view());
    EXPECT_EQ(iface->indexOfChild(list), 0);
    // Compares whether each is empty, not the two counts.
    EXPECT_EQ(list->childCount() > 0, box->count() > 0);

    box->setFocus();
    const int before = box->currentIndex();
    QTest::keyClick(box, Qt::Key_Down);
    Settle();
    // Needs an item below the current one. If the key changed nothing, the value check after it
    // would only repeat the earlier one.
    ASSERT_NE(box->currentIndex(), before);
    EXPECT_EQ(iface->text(QAccessible::Value), box->currentText());
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Frame size"));

    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    Settle();
    EXPECT_TRUE(box->view()->isVisible());
    // The same action works as a toggle: the first call opened the list, this one closes it.
    actions->doAction(QAccessibleActionInterface::showMenuAction());
    Settle();
    EXPECT_FALSE(box->view()->isVisible());
}

TEST_F(ScreenReaderView, TheDebugViewsReadTheirTextAsText)
{
    const auto dialog = Open();
    auto* view = Child<QWidget>(*dialog, "json");
    QAccessibleInterface* iface = Interface(view);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(iface->state().readOnly);
    EXPECT_TRUE(iface->state().multiLine);
    const QString all = text->text(0, text->characterCount());
    EXPECT_FALSE(all.isEmpty());
    EXPECT_EQ(iface->text(QAccessible::Value), all);
    // Starting at -1 shows that the call really wrote the offsets, since 0 is the expected answer.
    int start = -1;
    int end = -1;
    const QString firstLine = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(start, 0);
    // The line handed out may carry its line break, so both sides are trimmed before they are
    // compared.
    EXPECT_EQ(firstLine.trimmed(), all.section(QLatin1Char('\n'), 0, 0).trimmed());
    // The end offset is exclusive: 0 to 4 selects the first four characters, and the same pair has
    // to be read back.
    text->setSelection(0, 0, 4);
    int from = -1;
    int to = -1;
    text->selection(0, &from, &to);
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(from, 0);
    EXPECT_EQ(to, 4);
}

} // namespace
