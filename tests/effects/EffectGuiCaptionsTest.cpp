/*
 * Drives the captions effect widget through its interface, its named child widgets and simulated
 * key and mouse input. Data enters with SetData, appears in the text box, slider and read-out, and
 * must come back equal from GetData, also after user edits and clamping. The shared fixture builds
 * a new widget under a Qt host for each test and releases it before the host goes. The factory
 * tests do without that fixture, because they count references and watch which object outlives
 * which.
 */
#include "EffectGuiCaptions.h"

#include "RColorPicker.h"
#include "WidgetLeakCheck.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using Orvex::Core::Property;
using Orvex::Gui::EffectGuiCaptions;
using Orvex::Gui::EffectGuiPtr;
using Orvex::Gui::SettingsWidgetPtr;

namespace {

// Sends separate key clicks, so the slider moves one step per press: 37 times Right from 0 ends at
// 37 with a single step of 1.
void Press(QSlider* slider, Qt::Key key, int times = 1)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(slider, key);
}

// The captions data tree as the host stores it.
Property Captions(const std::string& caption, int64_t transparency)
{
    Property data("");
    // Both tags are set, so comparing this tree with GetData covers the whole content and not one
    // value at a time.
    data.SetChild(EffectGuiCaptions::TAG_TEXT, caption);
    data.SetChild(EffectGuiCaptions::TAG_TRANSPARENCY, transparency);
    return data;
}

// The captions widget always has a Qt parent (its factories refuse none).
class CaptionsTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        gui = EffectGuiCaptions::CreateSettingsWidget(&host);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers without checking them again.
        ASSERT_TRUE(gui);
        widget = static_cast<QWidget*>(gui->GetWidgetPtr());
        slider = widget->findChild<QSlider*>("transparencySlider");
        readOut = widget->findChild<QLabel*>("label_2");
        text = widget->findChild<QPlainTextEdit*>("plainTextEdit");
        ASSERT_TRUE(slider && readOut && text);
    }
    // Dropping the reference deletes the widget while its parent is still alive. The raw pointers
    // to the widget and its children are invalid from here on.
    void TearDown() override { gui.reset(); }

    // Declared before gui, so it is destroyed after it; the Qt parent must not delete a widget
    // that gui still references.
    QWidget host;
    EffectGuiPtr gui;
    // This pointer and the three below are borrowed: gui keeps the widget alive, and the widget
    // owns its children.
    QWidget* widget = nullptr;
    QSlider* slider = nullptr;
    QLabel* readOut = nullptr;
    QPlainTextEdit* text = nullptr;
};

// --- identity and meta-object ------------------------------------------------

TEST_F(CaptionsTest, IdentityIsFixed)
{
    EXPECT_EQ(gui->ClassID(), "");
    EXPECT_EQ(gui->GetEffectName(), "Captions");
    EXPECT_EQ(gui->GetEffectCategory(), "Undefined");
    EXPECT_TRUE(gui->GetEffectIcon().isNull());
}

TEST_F(CaptionsTest, MetaObjectNamesTheInterfaceAndBases)
{
    const QMetaObject* meta = widget->metaObject();
    EXPECT_STREQ(meta->className(), "Orvex::Gui::EffectGuiCaptions");
    EXPECT_EQ(meta->superClass(), &QWidget::staticMetaObject);
    // methodOffset is the index of the first method the class itself adds, so the difference
    // leaves out everything inherited from QWidget.
    EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 2);
    EXPECT_EQ(meta->method(meta->methodOffset()).methodSignature(), "OnShowFontDialog()");
    EXPECT_EQ(meta->method(meta->methodOffset() + 1).methodSignature(), "OnFontChanged(QFont)");
    EXPECT_EQ(meta->method(meta->methodOffset()).access(), QMetaMethod::Private);

    // With several base classes, each base can sit at a different address inside the object. The
    // casts from the concrete type give the adjusted addresses that qt_metacast has to return for
    // each name.
    auto* captions = static_cast<EffectGuiCaptions*>(widget);
    EXPECT_EQ(widget->qt_metacast("IEffectGui"), static_cast<Orvex::Gui::IEffectGui*>(captions));
    EXPECT_EQ(widget->qt_metacast("SettingsWidgetImpl"), static_cast<Orvex::Gui::SettingsWidgetImpl*>(captions));
    EXPECT_EQ(widget->qt_metacast("ControlAlignmentImpl"), static_cast<ControlAlignmentImpl*>(captions));
    // Finding the interface from a plain QWidget must lead to the same pointer the factory handed
    // out.
    EXPECT_EQ(qobject_cast<Orvex::Gui::IEffectGui*>(widget), gui.get());
}

// One expected child of the form: its object name, exact class and grid cell.
struct FormRow {
    const char* objectName;
    const char* className;
    int row;
    int column;
    const char* text; // button or label text; null for none
};

TEST_F(CaptionsTest, FormHasTheFixedObjectsInTheirPlaces)
{
    const FormRow rows[] = {
        {"plainTextEdit", "QPlainTextEdit", 0, 0, nullptr},
        {"fontButton", "QPushButton", 0, 1, "Font"},
        {"label", "QLabel", 0, 3, "Transparency"},
        {"transparencySlider", "QSlider", 0, 4, nullptr},
        {"label_2", "QLabel", 0, 5, "0"},
        {"label_3", "QLabel", 0, 6, "%"},
        {"btnColor", "Orvex::Gui::RColorPicker", 1, 1, "p"},
    };
    EXPECT_EQ(widget->objectName(), "EffectGuiCaptions");
    EXPECT_EQ(widget->size(), QSize(668, 126));
    auto* grid = widget->findChild<QGridLayout*>("gridLayout");
    ASSERT_TRUE(grid);
    EXPECT_EQ(widget->layout(), grid);
    for (const FormRow& expected : rows) {
        SCOPED_TRACE(expected.objectName);
        auto* child = widget->findChild<QWidget*>(expected.objectName);
        ASSERT_TRUE(child);
        EXPECT_STREQ(child->metaObject()->className(), expected.className);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        // For a child that is not in this grid indexOf gives -1, and getItemPosition then leaves
        // row and column at -1, which matches no table row.
        grid->getItemPosition(grid->indexOf(child), &row, &column, &rowSpan, &columnSpan);
        EXPECT_EQ(row, expected.row);
        EXPECT_EQ(column, expected.column);
        if (!expected.text)
            continue;
        // Labels and buttons share no base class with a text() method, so each is tried in turn. A
        // table row that expects text on another kind of widget is reported as a failure.
        if (auto* label = qobject_cast<QLabel*>(child))
            EXPECT_EQ(label->text(), expected.text);
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            EXPECT_EQ(button->text(), expected.text);
        else
            ADD_FAILURE() << "no text on " << expected.objectName;
    }
    // The spacers: 40 x 20 beside the text and after the read-out, 20 x 40 below the colour.
    for (const auto& spacer : {std::make_pair(0, 2), std::make_pair(0, 7), std::make_pair(2, 1)}) {
        // An empty cell gives a null item and a cell with a widget gives a null spacerItem, so
        // both are checked.
        QLayoutItem* item = grid->itemAtPosition(spacer.first, spacer.second);
        ASSERT_TRUE(item && item->spacerItem()) << spacer.first << "," << spacer.second;
    }

    EXPECT_EQ(widget->findChild<QLabel*>("label")->buddy(), slider);
    EXPECT_EQ(slider->orientation(), Qt::Horizontal);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 100);
    EXPECT_EQ(slider->singleStep(), 1);
    // At least the form's 15 px, and never too narrow for the widest value.
    EXPECT_GE(readOut->minimumWidth(), 15);
    // The text is set directly and the slider stays at 0, as only the width needed for three
    // digits matters here.
    readOut->setText("100");
    EXPECT_GE(readOut->minimumWidth(), readOut->sizeHint().width());

    auto* color = widget->findChild<QPushButton*>("btnColor");
    EXPECT_EQ(color->maximumSize(), QSize(50, 40));
    EXPECT_EQ(color->focusPolicy(), Qt::WheelFocus);
    EXPECT_EQ(color->iconSize(), QSize(10, 10));
    EXPECT_EQ(color->styleSheet(), "text-align: left;\npadding-left:10;\npadding-top:4;\npadding-bottom:4;");
}

// --- factories ---------------------------------------------------------------

class CaptionsFactory : public WidgetTest
{
};

TEST_F(CaptionsFactory, NullParentCreatesNothing)
{
    // Counting all widgets of the application also catches one that was created without a parent
    // and then left behind, which the null result alone would not show.
    const int widgetsBefore = QApplication::allWidgets().size();
    // The cast selects the QWidget overload; the next line passes an empty smart pointer to reach
    // the other one.
    EXPECT_FALSE(EffectGuiCaptions::CreateSettingsWidget(static_cast<QWidget*>(nullptr)));
    EXPECT_FALSE(EffectGuiCaptions::CreateSettingsWidget(SettingsWidgetPtr()));
    EXPECT_EQ(QApplication::allWidgets().size(), widgetsBefore);
}

TEST_F(CaptionsFactory, ParentBecomesTheQtParentAndTheCallerHoldsTheOnlyReference)
{
    QWidget host;
    EffectGuiPtr gui = EffectGuiCaptions::CreateSettingsWidget(&host);
    ASSERT_TRUE(gui);
    // A QPointer turns null when its object is deleted, so it can still be asked after the last
    // reference is gone.
    QPointer<QWidget> widget = static_cast<QWidget*>(gui->GetWidgetPtr());
    EXPECT_EQ(widget->parentWidget(), &host);
    EXPECT_EQ(gui->GetRefCount(), 1u);

    gui.reset();
    EXPECT_TRUE(widget.isNull()) << "the last release deletes the widget";
    EXPECT_TRUE(host.findChildren<EffectGuiCaptions*>().isEmpty());
}

TEST_F(CaptionsFactory, FromSettingsWidgetParentsToItsWidgetAndReleasesTheArgument)
{
    QWidget host;
    EffectGuiPtr outer = EffectGuiCaptions::CreateSettingsWidget(&host);
    ASSERT_TRUE(outer);

    // The temporary pointer adds a second reference to outer for the length of the call, so a
    // count of 1 afterwards shows that nothing kept it. At the end inner is released first, before
    // the widget that is its Qt parent.
    EffectGuiPtr inner = EffectGuiCaptions::CreateSettingsWidget(SettingsWidgetPtr(outer));
    ASSERT_TRUE(inner);
    EXPECT_EQ(static_cast<QWidget*>(inner->GetWidgetPtr())->parentWidget(), outer->GetWidgetPtr());
    EXPECT_EQ(outer->GetRefCount(), 1u) << "the factory keeps no reference to its argument";
    EXPECT_EQ(inner->GetRefCount(), 1u);
}

// An argument holding the last reference dies in the factory; the new widget,
// already referenced, must survive it rather than go down as its Qt child.
TEST_F(CaptionsFactory, FromTheLastReferenceOfASettingsWidgetOutlivesIt)
{
    QWidget host;
    // QPointer holds no reference, so the temporary passed to the factory below is the only
    // counted owner of this widget.
    QPointer<EffectGuiCaptions> outer = new EffectGuiCaptions(&host);

    EffectGuiPtr inner = EffectGuiCaptions::CreateSettingsWidget(SettingsWidgetPtr(outer.data()));
    EXPECT_TRUE(outer.isNull()) << "the argument is released";
    ASSERT_TRUE(inner);
    auto* widget = static_cast<QWidget*>(inner->GetWidgetPtr());
    // Having no parent shows that the new widget was detached from the dying one; as its child it
    // would have been deleted with it.
    EXPECT_EQ(widget->parentWidget(), nullptr);
    // A round trip through the data shows that the widget still works after its first parent has
    // gone.
    inner->SetData(Captions("still here", 5));
    EXPECT_EQ(inner->GetData(), Captions("still here", 5));
}

// --- the transparency slider -------------------------------------------------

TEST_F(CaptionsTest, MovingTheSliderTo37ShowsTheNumberBeforeThePercentSign)
{
    Press(slider, Qt::Key_Right, 37);

    EXPECT_EQ(slider->value(), 37);
    EXPECT_EQ(readOut->text(), "37");
    EXPECT_EQ(widget->findChild<QLabel*>("label_3")->text(), "%");
    EXPECT_EQ(gui->GetData()[EffectGuiCaptions::TAG_TRANSPARENCY].GetInt64(), 37);
}

// A row acts either on the slider or on the interface, and expected is the value that slider,
// read-out and data must then agree on.
struct BoundRow {
    const char* name;
    std::function<void(QSlider*, Orvex::Gui::IEffectGui&)> act;
    int expected;
};
// GoogleTest finds this function by its name and prints the row's name with it instead of the raw
// bytes of the struct.
void PrintTo(const BoundRow& row, std::ostream* out)
{
    *out << row.name;
}


// Inherits the captions fixture, so each row starts from a new widget with the slider at 0.
class CaptionsBounds : public CaptionsTest, public ::testing::WithParamInterface<BoundRow>
{
};

TEST_P(CaptionsBounds, TransparencyStaysWithin0And100)
{
    GetParam().act(slider, *gui);
    EXPECT_EQ(slider->value(), GetParam().expected);
    EXPECT_EQ(readOut->text(), QString::number(GetParam().expected));
    EXPECT_EQ(gui->GetData()[EffectGuiCaptions::TAG_TRANSPARENCY].GetInt64(), GetParam().expected);
}

// The last argument builds the test names from the row names, which therefore must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, CaptionsBounds,
    ::testing::Values(
        BoundRow{"EndThenRightStopsAt100",
                 [](QSlider* s, Orvex::Gui::IEffectGui&) {
                     // End already reaches 100, so the three presses of Right have no room left.
                     Press(s, Qt::Key_End);
                     Press(s, Qt::Key_Right, 3);
                 },
                 100},
        BoundRow{"PageUpPastTheTopStopsAt100", [](QSlider* s, Orvex::Gui::IEffectGui&) { Press(s, Qt::Key_PageUp, 12); },
                 100},
        BoundRow{"LeftFromZeroStaysAt0",
                 [](QSlider* s, Orvex::Gui::IEffectGui&) {
                     // Moving to 5 first makes Home do real work; the two presses of Left then
                     // push against the lower end.
                     Press(s, Qt::Key_Right, 5);
                     Press(s, Qt::Key_Home);
                     Press(s, Qt::Key_Left, 2);
                 },
                 0},
        BoundRow{"DataAbove100IsClampedTo100",
                 [](QSlider*, Orvex::Gui::IEffectGui& g) { g.SetData(Captions("x", 150)); }, 100},
        BoundRow{"NegativeDataIsClampedTo0",
                 [](QSlider*, Orvex::Gui::IEffectGui& g) { g.SetData(Captions("x", -20)); }, 0}),
    [](const ::testing::TestParamInfo<BoundRow>& info) { return std::string(info.param.name); });

// --- data binding --------------------------------------------------------------

TEST_F(CaptionsTest, TextAndTransparencyAreBoundUnderTheirOwnTags)
{
    ASSERT_TRUE(gui->GetControl(EffectGuiCaptions::TAG_TEXT));
    ASSERT_TRUE(gui->GetControl(EffectGuiCaptions::TAG_TRANSPARENCY));
    // Two tags sharing one control would overwrite each other's value.
    EXPECT_NE(gui->GetControl(EffectGuiCaptions::TAG_TEXT), gui->GetControl(EffectGuiCaptions::TAG_TRANSPARENCY));
    EXPECT_FALSE(gui->GetControl(""));

    // Untouched: the tree holds exactly the two bound values.
    EXPECT_EQ(gui->GetData(), Captions("", 0));

    const Property given = Captions("Line one\nLine two", 63);
    gui->SetData(given);
    EXPECT_EQ(text->toPlainText(), "Line one\nLine two");
    EXPECT_EQ(slider->value(), 63);
    EXPECT_EQ(readOut->text(), "63");
    EXPECT_EQ(gui->GetData(), given);

    // What the user changes comes back.
    text->moveCursor(QTextCursor::End);
    // Typing goes in at the text cursor, so it was moved to the end first for the mark to follow
    // "two".
    QTest::keyClicks(text, "!");
    // Three steps down from 63 give the 60 expected below.
    Press(slider, Qt::Key_Left, 3);
    EXPECT_EQ(gui->GetData(), Captions("Line one\nLine two!", 60));
}

// A range constraint that only lowers the maximum.
class MaximumConstraint : public Orvex::Conf::IPropertyConstraint
{
    // Supplies the reference counting that the intrusive pointers to this class rely on, so
    // instances are created with new and delete themselves with the last release.
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    explicit MaximumConstraint(int64_t maximum) : m_maximum(maximum) {}
    // Leaves the consumer's minimum alone, so a slider from 0 to 100 becomes one from 0 to the new
    // maximum.
    void Apply(const boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer>& consumer) const override
    {
        consumer->SetMaximum(m_maximum);
    }
    bool IsAllowed(const Property& value) const override { return value.GetInt64() <= m_maximum; }
    // The copy is a separate object with its own reference count and the same limit.
    boost::intrusive_ptr<IPropertyConstraint> Clone() const override { return new MaximumConstraint(m_maximum); }
    std::string Describe(const std::string&) const override { return {}; }

private:
    const int64_t m_maximum;
};

TEST_F(CaptionsTest, TransparencyTakesItsRangeFromConstraints)
{
    gui->SetConstraints({{EffectGuiCaptions::TAG_TRANSPARENCY, new MaximumConstraint(50)}});
    EXPECT_EQ(slider->maximum(), 50);

    // 80 would fit the form's own range of 0 to 100, so a result of 50 can only come from the
    // constraint.
    gui->SetData(Captions("x", 80));
    EXPECT_EQ(gui->GetData()[EffectGuiCaptions::TAG_TRANSPARENCY].GetInt64(), 50);
}

// --- font dialog and colour: shown, but bound to nothing ------------------------

TEST_F(CaptionsTest, FontButtonShowsOneModelessDialogAgainAndAgain)
{
    host.show();
    auto* fontButton = widget->findChild<QPushButton*>("fontButton");
    ASSERT_TRUE(fontButton);

    QTest::mouseClick(fontButton, Qt::LeftButton);
    const QList<QFontDialog*> dialogs = widget->findChildren<QFontDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    QFontDialog* dialog = dialogs.front();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_EQ(dialog->windowModality(), Qt::NonModal);

    // A hidden dialog is still a child of the widget, so a second one made by the next click would
    // show up as a longer list.
    dialog->hide();
    QTest::mouseClick(fontButton, Qt::LeftButton);
    EXPECT_EQ(widget->findChildren<QFontDialog*>(), dialogs) << "the same dialog is reused";
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(CaptionsTest, ChoosingAFontOrAColourChangesNothing)
{
    host.show();
    gui->SetData(Captions("Hello", 20));
    // Taken after SetData, so the comparison at the end is against "Hello" and 20, not against an
    // untouched widget.
    const Property before = gui->GetData();
    const QFont widgetFont = widget->font();
    const QFont textFont = text->font();

    QTest::mouseClick(widget->findChild<QPushButton*>("fontButton"), Qt::LeftButton);
    auto* dialog = widget->findChild<QFontDialog*>();
    ASSERT_TRUE(dialog);
    // The spy must be connected before the font is set, or it would miss the signal.
    QSignalSpy chosen(dialog, &QFontDialog::currentFontChanged);
    QFont other = textFont;
    // A larger size and the opposite slant make the font differ from the current one, since an
    // unchanged font would give no signal.
    other.setPointSize(textFont.pointSize() + 17);
    other.setItalic(!textFont.italic());
    dialog->setCurrentFont(other);
    // At least one, as the dialog may report a change more than once. Without a report, the checks
    // for no effect would pass although nothing had been chosen.
    ASSERT_GE(chosen.count(), 1) << "the dialog reported no choice";
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Ok));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());

    auto* color = widget->findChild<Orvex::Gui::RColorPicker*>("btnColor");
    ASSERT_TRUE(color);
    // Sets the colour on the picker itself, without going through a colour dialog.
    color->SetColor(QColor(200, 10, 10));

    // The chosen font must reach neither the widget nor its text box, and neither choice may alter
    // the data tree.
    EXPECT_EQ(widget->font(), widgetFont);
    EXPECT_EQ(text->font(), textFont);
    EXPECT_EQ(gui->GetData(), before);
}

} // namespace
