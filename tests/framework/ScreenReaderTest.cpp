// What a screen reader is handed for a small form, before and after the
// library's accessibility helpers: the check of the test support finds each
// fault it looks for, and each helper mends its own.
#include "Accessibility.h"
#include "MarkingTranslator.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"
#include "framework/ScreenReader.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using Orvex::Gui::AnnounceAsTextView;
using Orvex::Gui::AnnounceShownValue;
using Orvex::Gui::MarkDecorative;
using Orvex::Gui::NameControlsAfterLabels;

// An event handled in one round can post further ones (showing a widget leads to polish, layout
// and paint work), so the queue is drained several times before a test reads what the form
// announces.
void Settle()
{
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
}

// The form must already have a layout, since the pointer is used unchecked. Returning the widget
// with its own type lets a caller create, add and set up a control in one expression, such as
// setAccessibleName on the result.
template <class T>
T* Add(QWidget* form, T* widget)
{
    form->layout()->addWidget(widget);
    return widget;
}

// The label goes in before the box and so is item 0 of a fresh form's layout; the test of nested
// forms fetches it back by that index. Its text carries both a mnemonic marker and a closing
// colon, which the name "Frame size" must lose.
QComboBox* LabelledBox(QWidget* form)
{
    auto* label = Add(form, new QLabel(QStringLiteral("Frame &size:"), form));
    auto* box = Add(form, new QComboBox(form));
    box->addItem(QStringLiteral("1920 x 1080"));
    label->setBuddy(box);
    return box;
}

// A quality slider whose label counts down as the slider moves right.
QSlider* CountingDownSlider(QWidget* form, bool announced)
{
    auto* slider = Add(form, new QSlider(Qt::Horizontal, form));
    slider->setRange(0, 51);
    slider->setValue(23);
    auto* shown = Add(form, new QLabel(QStringLiteral("28 (Medium)"), form));
    // The name is given in both variants, so that the value is the one thing that differs between
    // them.
    slider->setAccessibleName(QStringLiteral("Quality"));
    if (announced) {
        // Subtracting from the top of the range is its own inverse: 51 - 23 gives the 28 the label
        // shows, and 51 - 28 gives 23 back. The same function can therefore be passed for both
        // conversions. Changing the range, the value or the label's text means changing the others
        // with it.
        const auto flip = [](int value) { return 51 - value; };
        AnnounceShownValue(slider, shown, flip, flip);
    }
    return slider;
}

QLabel* Picture(QWidget* form)
{
    // A new pixmap's pixels are undefined until it is filled.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::darkGray);
    auto* picture = Add(form, new QLabel(form));
    picture->setPixmap(pixmap);
    return picture;
}

// The form handed to build has a layout but is not shown yet. heardAsShown is the expected
// verdict: true where the list of faults must be empty, false where at least one must be found.
struct FormCase {
    const char* what;
    std::function<void(QWidget* form)> build; // puts one or two controls into the form
    bool heardAsShown;
};

// gtest finds this overload through the namespace of the type and prints the row's words in its
// messages, instead of the raw bytes of the struct.
void PrintTo(const FormCase& row, std::ostream* out)
{
    *out << row.what;
}

// Many rows come in pairs, one at fault and one mended by a helper or a property. A check that
// reported nothing would fail the first of a pair, one that always complained the second, so a new
// fault is best added as both.
std::vector<FormCase> FormCases()
{
    return {
        {"combo box with only a buddy label reads its item", [](QWidget* form) { LabelledBox(form); }, false},
        {"combo box named after its label",
         [](QWidget* form) {
             LabelledBox(form);
             NameControlsAfterLabels(form);
         },
         true},
        {"slider named by a buddy label keeps the colon",
         [](QWidget* form) {
             auto* label = Add(form, new QLabel(QStringLiteral("Strength:"), form));
             label->setBuddy(Add(form, new QSlider(Qt::Horizontal, form)));
         },
         false},
        {"slider named after its label",
         [](QWidget* form) {
             auto* label = Add(form, new QLabel(QStringLiteral("Strength:"), form));
             label->setBuddy(Add(form, new QSlider(Qt::Horizontal, form)));
             NameControlsAfterLabels(form);
         },
         true},
        {"slider beside a label showing another number", [](QWidget* form) { CountingDownSlider(form, false); },
         false},
        {"slider announcing the number its label shows", [](QWidget* form) { CountingDownSlider(form, true); },
         true},
        {"slider beside a label showing its own value",
         [](QWidget* form) {
             auto* slider = Add(form, new QSlider(Qt::Horizontal, form));
             slider->setAccessibleName(QStringLiteral("Transparency"));
             slider->setRange(0, 100);
             slider->setValue(40);
             // The label shows 40 and the slider's value is 40, so the two agree without
             // AnnounceShownValue.
             Add(form, new QLabel(QStringLiteral("40"), form));
         },
         true},
        {"picture without a name", [](QWidget* form) { Picture(form); }, false},
        {"picture with a name",
         [](QWidget* form) { Picture(form)->setAccessibleName(QStringLiteral("Source picture")); }, true},
        {"decorative picture", [](QWidget* form) { MarkDecorative(Picture(form)); }, true},
        {"text browser has a label's role",
         [](QWidget* form) {
             // The name is set here so that only the role is left to be at fault.
             Add(form, new QTextBrowser(form))->setAccessibleName(QStringLiteral("Current data"));
         },
         false},
        {"text browser announced as text",
         [](QWidget* form) {
             auto* view = Add(form, new QTextBrowser(form));
             view->setAccessibleName(QStringLiteral("Current data"));
             AnnounceAsTextView(view);
         },
         true},
        {"plain text edit is text",
         [](QWidget* form) {
             Add(form, new QPlainTextEdit(form))->setAccessibleName(QStringLiteral("Caption text"));
         },
         true},
        {"description repeating the name",
         [](QWidget* form) {
             auto* check = Add(form, new QCheckBox(form));
             check->setAccessibleName(QStringLiteral("Scale proportionally"));
             // Qt offers the tool tip as the accessible description when none is set, so the name
             // would be read twice.
             check->setToolTip(QStringLiteral("Scale proportionally"));
         },
         false},
        {"description adding to the name",
         [](QWidget* form) {
             auto* check = Add(form, new QCheckBox(form));
             check->setAccessibleName(QStringLiteral("Scale proportionally"));
             check->setToolTip(QStringLiteral("Scale proportionally"));
             // An explicit description takes precedence over the tool tip, which may then go on
             // repeating the name.
             check->setAccessibleDescription(QStringLiteral("Width and height change together"));
         },
         true},
        {"toggle named by its text",
         [](QWidget* form) {
             auto* toggle = Add(form, new QToolButton(form));
             toggle->setCheckable(true);
             toggle->setText(QStringLiteral("Show Advanced"));
         },
         false},
        {"toggle with a name of its own",
         [](QWidget* form) {
             auto* toggle = Add(form, new QToolButton(form));
             toggle->setCheckable(true);
             toggle->setText(QStringLiteral("Show Advanced"));
             // An accessible name replaces the button's text in what is announced; the text on the
             // button stays as it is.
             toggle->setAccessibleName(QStringLiteral("Advanced settings"));
         },
         true},
        {"line edit named after its label",
         [](QWidget* form) {
             auto* label = Add(form, new QLabel(QStringLiteral("&Width:"), form));
             label->setBuddy(Add(form, new QLineEdit(QStringLiteral("1920"), form)));
             NameControlsAfterLabels(form);
         },
         true},
    };
}

// The parameter comes in through WithParamInterface because WidgetTest already is a gtest fixture;
// TestWithParam would add a second ::testing::Test base.
class ScreenReaderFaultCheck : public WidgetTest, public ::testing::WithParamInterface<FormCase>
{
};

TEST_P(ScreenReaderFaultCheck, FindsWhatIsAnnouncedWrongly)
{
    QWidget form;
    // The expected end of each fault message below quotes this object name.
    form.setObjectName(QStringLiteral("form"));
    // The layout has to exist before build runs, as Add puts every control into it.
    new QVBoxLayout(&form);
    GetParam().build(&form);
    form.show();
    Settle();
    const QStringList faults = Accessibility::ScreenReaderFaults(&form);
    // The comparison works both ways: an unexpected fault fails a row that should be heard as
    // shown, and an empty list fails a row that should not. The joined faults are printed with the
    // failure.
    EXPECT_EQ(faults.isEmpty(), GetParam().heardAsShown) << faults.join(QLatin1Char('\n')).toStdString();
    for (const QString& fault : faults)
        EXPECT_TRUE(fault.contains(QStringLiteral(" in QWidget 'form'"))) << fault.toStdString();
}

// gtest takes only letters, digits and underscores in a test name, so the row's sentence goes
// through TestName. The resulting names must differ within the suite, or gtest refuses to register
// them.
INSTANTIATE_TEST_SUITE_P(Forms, ScreenReaderFaultCheck, ::testing::ValuesIn(FormCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return TestName(info.param.what); });

struct WordsCase {
    const char* what;
    const char* label;
    const char* words;
};

void PrintTo(const WordsCase& row, std::ostream* out)
{
    *out << row.what;
}

// Only strings are converted here and no widget is made, so the plain gtest base is enough.
class LabelWordsOf : public ::testing::TestWithParam<WordsCase>
{
};

TEST_P(LabelWordsOf, ReadsAsAName)
{
    EXPECT_EQ(Orvex::Gui::LabelWords(QString::fromUtf8(GetParam().label)).toStdString(), GetParam().words);
}

// Only a colon at the end is dropped: "Quality:" becomes "Quality", while "Ratio 16:9" keeps its
// own. In Qt's mnemonic syntax a doubled ampersand stands for a literal one, so "Audio && video"
// becomes "Audio & video". Where a marker or colon leaves a space at the end, the space goes too.
INSTANTIATE_TEST_SUITE_P(
    Labels, LabelWordsOf,
    ::testing::Values(WordsCase{"plain words stay", "Frame size", "Frame size"},
                      WordsCase{"closing colon goes", "Quality:", "Quality"},
                      WordsCase{"colon after a space goes", "Preset :", "Preset"},
                      WordsCase{"mnemonic marker goes", "&Codec", "Codec"},
                      WordsCase{"doubled ampersand is one", "Audio && video", "Audio & video"},
                      WordsCase{"colon inside stays", "Ratio 16:9", "Ratio 16:9"},
                      WordsCase{"rich text reads as its words", "<b>Bitrate</b> (kbps):", "Bitrate (kbps)"},
                      WordsCase{"trailing ampersand goes", "Bass &", "Bass"}),
    [](const ::testing::TestParamInfo<WordsCase>& info) { return TestName(info.param.what); });

class NamesFromLabels : public WidgetTest
{
};

// The name follows the label's text when the form re-translates it, and a
// label made after the call (a generated row) is found when the form is shown.
TEST_F(NamesFromLabels, FollowALanguageChangeAndLaterLabels)
{
    // A class local to a function cannot have Q_OBJECT, as moc does not support it, so the
    // translation context "Form" is spelled out in Retranslate.
    class Form : public QWidget
    {
    public:
        Form()
        {
            new QVBoxLayout(this);
            m_label = Add(this, new QLabel(this));
            m_box = Add(this, new QComboBox(this));
            m_box->addItem(QStringLiteral("44.1 kHz"));
            m_label->setBuddy(m_box);
            // The label gets its text, and before that its buddy, ahead of the naming call, so the
            // call finds both in place.
            Retranslate();
            NameControlsAfterLabels(this);
        }
        QComboBox* Box() const { return m_box; }

    protected:
        void changeEvent(QEvent* event) override
        {
            QWidget::changeEvent(event);
            // Qt sends LanguageChange when a translator is installed or removed. A text set from
            // code does not change by itself and has to be set again here.
            if (event->type() == QEvent::LanguageChange)
                Retranslate();
        }

    private:
        void Retranslate() { m_label->setText(QCoreApplication::translate("Form", "Sample rate:")); }
        QLabel* m_label;
        QComboBox* m_box;
    };

    Form form;
    // A plain literal that Retranslate does not touch, so this label keeps its text under the
    // marking translator.
    auto* later = Add(&form, new QLabel(QStringLiteral("Channels"), &form));
    auto* channels = Add(&form, new QComboBox(&form));
    channels->addItem(QStringLiteral("Stereo"));
    later->setBuddy(channels);
    form.show();
    Settle();
    EXPECT_EQ(Accessibility::AccessibleName(form.Box()), QStringLiteral("Sample rate"));
    EXPECT_EQ(Accessibility::AccessibleName(channels), QStringLiteral("Channels"));
    {
        // The translator is in force only inside this block. The marked text ends in ">" and not
        // in the colon, so the colon stays in the expected name.
        const MarkingTranslator marker;
        EXPECT_EQ(Accessibility::AccessibleName(form.Box()), QStringLiteral("<Sample rate:>"));
    }
    // With the translator gone the label is translated once more, and the name must follow back as
    // well.
    EXPECT_EQ(Accessibility::AccessibleName(form.Box()), QStringLiteral("Sample rate"));
    EXPECT_TRUE(Accessibility::HeardAsShown(&form));
}

TEST_F(NamesFromLabels, KeepANameGivenOtherwise)
{
    QWidget form;
    new QVBoxLayout(&form);
    auto* box = LabelledBox(&form);
    // Set before the naming call; the buddy label would otherwise give "Frame size".
    box->setAccessibleName(QStringLiteral("Output frame size"));
    NameControlsAfterLabels(&form);
    form.show();
    Settle();
    EXPECT_EQ(Accessibility::AccessibleName(box), QStringLiteral("Output frame size"));
}


// Forms nested in a named form (settings widgets in the dialog, a rate block
// in a codec's widget) name their own labels: a text the code changed before
// the window is shown is read on the shown page, and on a page shown later
// as that page is shown.
TEST_F(NamesFromLabels, OfNestedFormsFollowTheirTextsAsTheFormsAreShown)
{
    QWidget window;
    new QVBoxLayout(&window);
    auto* outer = LabelledBox(&window);
    auto* tabs = Add(&window, new QTabWidget(&window));
    QComboBox* boxes[2] = {};
    QLabel* labels[2] = {};
    for (int page = 0; page < 2; ++page) {
        // Created without a parent and named while still on its own; addTab then hands it to the
        // tab widget, which deletes it with the window.
        auto* form = new QWidget;
        new QVBoxLayout(form);
        boxes[page] = LabelledBox(form);
        labels[page] = qobject_cast<QLabel*>(form->layout()->itemAt(0)->widget());
        NameControlsAfterLabels(form);
        tabs->addTab(form, QStringLiteral("Page %1").arg(page + 1));
    }
    // The outer call comes last, when the window already contains both pages, so it must leave
    // their boxes to the pages' own naming.
    NameControlsAfterLabels(&window);
    ASSERT_TRUE(labels[0] && labels[1]);
    // Both texts change after every naming call, so a name fixed at the time of the call would
    // still read "Frame size" and fail below.
    labels[0]->setText(QStringLiteral("Output &size:"));
    labels[1]->setText(QStringLiteral("Picture &size:"));
    window.show();
    Settle();
    EXPECT_EQ(Accessibility::AccessibleName(outer), QStringLiteral("Frame size"));
    EXPECT_EQ(Accessibility::AccessibleName(boxes[0]), QStringLiteral("Output size"));
    // The click needs the tab bar laid out, hence after the window is shown and settled. It
    // switches pages as a user would, which shows the second form for the first time.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(1).center());
    Settle();
    // If the click missed the tab, the second page was never shown and the name check after it
    // would prove nothing.
    ASSERT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(Accessibility::AccessibleName(boxes[1]), QStringLiteral("Picture size"));
}

} // namespace
