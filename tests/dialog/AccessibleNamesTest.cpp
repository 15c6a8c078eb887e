// Every control of the preset dialog is announced with a name by a screen
// reader: every tab of every built-in preset with the advanced settings shown,
// each codec the chooser offers, the debug panel and the name dialog. The
// check itself is shown to catch what it looks for on a small form.
#include "Accessibility.h"
#include "DialogTestSupport.h"
#include "MarkingTranslator.h"
#include "ScopedLanguage.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"
#include "dialog/PresetNameDialog.h"

#include "Preset.h"
#include "SettingsWidget.h"
#include "WidgetGenerator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using DialogTest::BuiltInPresets;
using DialogTest::ClickTab;
using DialogTest::Settle;
using DialogTest::ShownCodecBox;
using DialogTest::Tabs;

// --- The check finds what it looks for ------------------------------------

struct FormCase {
    const char* what;
    std::function<void(QWidget* form)> build; // puts one control into the form
    // True means the check must report nothing, so it also holds for forms without an announced
    // control, such as the hidden line edit and the plain label.
    bool named;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FormCase;
// otherwise a failing row is not printed by its text.
void PrintTo(const FormCase& row, std::ostream* out)
{
    *out << row.what;
}

// Hands the widget back with its own type, so a row can build and configure it in one expression.
// The form must already have a layout, because it is dereferenced unchecked.
template <class T>
T* Add(QWidget* form, T* widget)
{
    form->layout()->addWidget(widget);
    return widget;
}

// The one item gives the box a value to read out. The row without a buddy needs it to show that a
// value does not count as a name.
QComboBox* CodecBox(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItem(QStringLiteral("AAC"));
    return box;
}

// The rows hold functions instead of widgets: gtest evaluates this table while it registers the
// tests, and each control is only made when the test body calls build.
std::vector<FormCase> FormCases()
{
    // Both label rows build the same label and box and differ in setBuddy alone, so a different
    // result can only come from the buddy link. The flag is captured by value because the inner
    // function outlives this call.
    const auto labelled = [](bool buddy) {
        return [buddy](QWidget* form) {
            auto* label = Add(form, new QLabel(QStringLiteral("&Codec"), form));
            auto* box = Add(form, CodecBox(form));
            if (buddy)
                label->setBuddy(box);
        };
    };
    // Only the pointer is captured, so pass string literals, which live as long as the program.
    const auto button = [](const char* text) {
        return [text](QWidget* form) { Add(form, new QPushButton(QString::fromLatin1(text), form)); };
    };
    return {
        {"combo box with a buddy label", labelled(true), true},
        {"combo box beside a label that is not its buddy reads only its value", labelled(false), false},
        {"combo box with an accessible name",
         [](QWidget* form) { Add(form, CodecBox(form))->setAccessibleName(QStringLiteral("Codec")); }, true},
        {"combo box in a titled group box",
         [](QWidget* form) {
             // The group needs a layout of its own before the second Add, which places the box
             // through group->layout(). The box itself has no label; its only possible name is the
             // group's title.
             auto* group = Add(form, new QGroupBox(QStringLiteral("Codec"), form));
             new QVBoxLayout(group);
             Add(group, CodecBox(group));
         },
         true},
        {"spin box without a label reads only its value",
         [](QWidget* form) { Add(form, new QSpinBox(form))->setValue(5); }, false},
        {"button with a text", button("&Save"), true},
        {"disabled line edit without a label",
         [](QWidget* form) { Add(form, new QLineEdit(QStringLiteral("Holiday"), form))->setEnabled(false); }, false},
        {"icon-only tool button",
         [](QWidget* form) {
             Add(form, new QToolButton(form))->setIcon(form->style()->standardIcon(QStyle::SP_MessageBoxInformation));
         },
         false},
        {"tab bar with titled tabs",
         [](QWidget* form) {
             auto* bar = Add(form, new QTabBar(form));
             bar->addTab(QStringLiteral("Video"));
             bar->addTab(QStringLiteral("Audio"));
         },
         true},
        {"tab showing only an icon",
         [](QWidget* form) {
             // One titled tab beside the icon-only one: the bar has to be reported although part
             // of it has text, and with a single line, since the test expects exactly one entry.
             auto* bar = Add(form, new QTabBar(form));
             bar->addTab(QStringLiteral("Video"));
             bar->addTab(form->style()->standardIcon(QStyle::SP_MediaVolume), QString());
         },
         false},
        {"button showing only dots", button("..."), false},
        {"button showing one letter", button("p"), false},
        {"hidden control is not announced", [](QWidget* form) { Add(form, new QLineEdit(form))->hide(); }, true},
        {"label without focus is no control", [](QWidget* form) { Add(form, new QLabel(QStringLiteral("42"), form)); },
         true},
    };
}

class UnnamedControlCheck : public WidgetTest, public ::testing::WithParamInterface<FormCase>
{
};

TEST_P(UnnamedControlCheck, FindsEveryControlWithoutAName)
{
    QWidget form;
    // The report is expected to contain this object name as the control's place, so the text
    // checked below must change with it.
    form.setObjectName(QStringLiteral("form"));
    // Has to come before build, since Add puts each control into this layout.
    new QVBoxLayout(&form);
    GetParam().build(&form);
    // Shown after build, so the controls appear with the form. The row that calls hide() on its
    // line edit keeps it hidden, because Qt does not show an explicitly hidden child with its
    // parent.
    form.show();
    Settle();
    const QStringList unnamed = Accessibility::UnnamedControls(&form);
    // Compares in both directions: a row with named set fails on any report, the others fail when
    // there is none. The joined report is printed as the reason.
    EXPECT_EQ(unnamed.isEmpty(), GetParam().named) << unnamed.join(QLatin1Char('\n')).toStdString();
    if (!unnamed.isEmpty()) {
        // One line, naming the control's place.
        EXPECT_EQ(unnamed.size(), 1);
        EXPECT_TRUE(unnamed.front().contains(QStringLiteral(" in QWidget 'form'"))) << unnamed.front().toStdString();
    }
}

// The test name is made from the row's text, and gtest refuses duplicate names within a suite, so
// no two rows may share a text.
INSTANTIATE_TEST_SUITE_P(Forms, UnnamedControlCheck, ::testing::ValuesIn(FormCases()),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return TestName(info.param.what); });

// --- The generated widget ----------------------------------------------------

// A caption is its control's buddy; a catalog text with '&' is still read and
// shown as written, not taken for a mnemonic marker.
class GeneratedWidgetNames : public WidgetTest
{
};

TEST_F(GeneratedWidgetNames, EveryControlIsNamedAfterItsCaption)
{
    using Orvex::Core::Property;
    using Orvex::Gui::ISettingsWidget;
    // Makes one row of the description; the name serves both as the property's name and as its
    // parameter id.
    const auto parameter = [](const std::string& name, const std::string& control, const std::string& caption) {
        Property row(name);
        row.SetChild(ISettingsWidget::KEY_PARAMETER_ID, name);
        row.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, control);
        row.SetChild(ISettingsWidget::KEY_LABEL_LID, caption);
        return row;
    };
    Property description("description");
    description.SetChild("sync", parameter("sync", ISettingsWidget::CONTROL_TYPE_CHECKBOX, "Audio & video in step"));
    Property strength = parameter("strength", ISettingsWidget::CONTROL_TYPE_SLIDER, "Strength");
    strength.SetChild(ISettingsWidget::CONTROL_SLIDER_LABEL_RIGHT, true);
    description.SetChild("strength", strength);

    const Orvex::Gui::SettingsWidgetPtr generated = Orvex::Gui::WidgetGenerator::Create(description, "core");
    // The pointer is used right below, so a failed creation has to end the test here.
    ASSERT_NE(generated, nullptr);
    auto* widget = static_cast<QWidget*>(generated->GetWidgetPtr());
    widget->show();
    Settle();
    EXPECT_TRUE(Accessibility::AllControlsNamed(widget));
    // Looking up by type alone is enough, as the description holds one check box and one slider. A
    // second control of either kind would need a look-up by name.
    auto* check = widget->findChild<QCheckBox*>();
    auto* slider = widget->findChild<QSlider*>();
    ASSERT_NE(check, nullptr);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(Accessibility::SpokenName(check), QStringLiteral("Audio & video in step"));
    // Unlike a check box, a slider has no text of its own, so this name has to reach it from the
    // caption beside it.
    EXPECT_EQ(Accessibility::SpokenName(slider), QStringLiteral("Strength"));
    widget->hide();
}

// --- The preset dialog -------------------------------------------------------

class DialogAccessibleNames : public WidgetTest, public ::testing::WithParamInterface<size_t>
{
protected:
    // Writes the setting before the dialog is created, so the dialog can start with the advanced
    // settings on. The caller owns the dialog; kept as a local in the test body, it is destroyed
    // before the fixture's m_host.
    std::unique_ptr<Orvex::Gui::PresetDialog> Open(const Orvex::Conf::ConstPresetPtr& start, bool debug = false)
    {
        m_host.settings->WriteBool("showAdvancedSettings", true);
        auto dialog = m_host.Open(BuiltInPresets(), start, debug);
        dialog->show();
        Settle();
        return dialog;
    }

    // Every tab as the user opens it; on each, every codec of its chooser.
    static void ExpectEveryTabNamed(QWidget& dialog, const std::string& when)
    {
        // Checks the state the dialog opens in, before any click changes it. For a preset whose
        // tabs are hidden these three checks are the whole test.
        EXPECT_TRUE(Accessibility::AllControlsNamed(&dialog)) << when << ", as shown";
        EXPECT_TRUE(Accessibility::AllDescriptionsPlain(&dialog)) << when << ", as shown";
        EXPECT_TRUE(Accessibility::HeardAsShown(&dialog)) << when << ", as shown";
        QTabWidget* tabs = Tabs(dialog);
        // In a helper this leaves only the helper; the calling test carries on after it.
        ASSERT_NE(tabs, nullptr);
        if (tabs->isHidden())
            return; // a DVD preset shows its format panel only
        for (int tab = 0; tab < tabs->count(); ++tab) {
            ClickTab(tabs, tab);
            const std::string where = when + ", tab " + tabs->tabText(tab).toStdString();
            // A tab without a codec chooser gives null here and is checked once, as it stands.
            QComboBox* codecs = ShownCodecBox(*tabs->widget(tab));
            if (!codecs) {
                EXPECT_TRUE(Accessibility::AllControlsNamed(&dialog)) << where;
                EXPECT_TRUE(Accessibility::AllDescriptionsPlain(&dialog)) << where;
                EXPECT_TRUE(Accessibility::HeardAsShown(&dialog)) << where;
                continue;
            }
            codecs->setFocus();
            // Goes up to the first codec the keyboard can reach. A combo box skips disabled
            // entries, so that need not be index 0: with entry 0 disabled, Up at index 1 changes
            // nothing, and the comparison with before ends the loop instead of letting it spin
            // forever.
            while (codecs->currentIndex() > 0) {
                const int before = codecs->currentIndex();
                QTest::keyClick(codecs, Qt::Key_Up);
                Settle();
                if (codecs->currentIndex() == before)
                    break;
            }
            // Checks first and moves afterwards, so a box with a single codec is still checked
            // once. With four enabled codecs it checks 0, 1, 2 and 3; the next Down leaves the
            // index at 3 and ends the walk. The same box pointer is used throughout, so the box
            // must survive a change of codec.
            for (;;) {
                EXPECT_TRUE(Accessibility::AllControlsNamed(&dialog))
                    << where << ", codec " << codecs->currentText().toStdString();
                // A rich-text tool tip is the description a screen reader
                // falls back on, and it reads the markup out.
                EXPECT_TRUE(Accessibility::AllDescriptionsPlain(&dialog))
                    << where << ", codec " << codecs->currentText().toStdString();
                EXPECT_TRUE(Accessibility::HeardAsShown(&dialog))
                    << where << ", codec " << codecs->currentText().toStdString();
                const int before = codecs->currentIndex();
                QTest::keyClick(codecs, Qt::Key_Down);
                Settle();
                if (codecs->currentIndex() == before)
                    break;
            }
        }
    }

    DialogTest::Host m_host;
};

// The parameter is an index into BuiltInPresets(), which is called anew each time, so the list
// must keep its order between calls.
TEST_P(DialogAccessibleNames, EveryControlOfEveryTabHasAName)
{
    const auto dialog = Open(BuiltInPresets()[GetParam()]);
    ExpectEveryTabNamed(*dialog, BuiltInPresets()[GetParam()]->GetId());
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogAccessibleNames,
                         ::testing::Range(size_t(0), BuiltInPresets().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return TestName(BuiltInPresets()[info.param]->GetId());
                         });

// Mirrored, with Arabic texts and digits: every control still has its name.
class DialogAccessibleNamesInArabic : public DialogAccessibleNames
{
protected:
    // A fixture member, so it exists before the test body opens the dialog and lasts until after
    // the dialog is gone.
    ScopedLanguage m_arabic{"ar"};
};

// gtest does not pass a base fixture's tests on to a derived one, so the walk is started again
// here.
TEST_P(DialogAccessibleNamesInArabic, EveryControlOfEveryTabHasAName)
{
    // Without this and the direction check below, a language that failed to load would let the
    // test pass on the untranslated dialog.
    ASSERT_TRUE(m_arabic.Set());
    const auto dialog = Open(BuiltInPresets()[GetParam()]);
    ASSERT_TRUE(dialog->isRightToLeft());
    ExpectEveryTabNamed(*dialog, BuiltInPresets()[GetParam()]->GetId() + " in Arabic");
}

INSTANTIATE_TEST_SUITE_P(BuiltInPresets, DialogAccessibleNamesInArabic,
                         ::testing::Range(size_t(0), BuiltInPresets().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return TestName(BuiltInPresets()[info.param]->GetId());
                         });

// A TEST_F on this fixture runs once and has no parameter, so GetParam() must not be called in it.
TEST_F(DialogAccessibleNames, TheDebugPanelAndTheAdvancedButtonHaveNames)
{
    const auto dialog = Open(BuiltInPresets().front(), true);
    auto* advanced = DialogTest::Child<QAbstractButton>(*dialog, "advancedButton");
    ASSERT_NE(advanced, nullptr);
    EXPECT_TRUE(Accessibility::AllControlsNamed(dialog.get()));
    EXPECT_TRUE(Accessibility::HeardAsShown(dialog.get()));
    if (advanced->isVisible()) {
        // Open switched the advanced settings on, so this click turns them off and the checks are
        // repeated on the reduced dialog.
        QTest::mouseClick(advanced, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(Accessibility::AllControlsNamed(dialog.get())) << "advanced settings hidden";
        EXPECT_TRUE(Accessibility::HeardAsShown(dialog.get())) << "advanced settings hidden";
    }
}

// The names no label gives (the lock and information buttons) are texts of
// their own, which a screen-reader user hears in the language of the rest;
// a name taken from a label follows that label.
TEST_F(DialogAccessibleNames, GivenNamesFollowALanguageChange)
{
    int checked = 0;
    for (const auto& preset : BuiltInPresets()) {
        const auto dialog = Open(preset);
        QTabWidget* tabs = Tabs(*dialog);
        ASSERT_NE(tabs, nullptr);
        // With hidden tabs the body still runs once, without a click, so the panel shown in their
        // place is covered too.
        const int pages = tabs->isHidden() ? 1 : tabs->count();
        for (int tab = 0; tab < pages; ++tab) {
            if (!tabs->isHidden())
                ClickTab(tabs, tab);
            SCOPED_TRACE(preset->GetId() + ", tab " + std::to_string(tab));
            // A language change could destroy a control. QPointer then turns null, and the
            // assertions below report it instead of reading a dead widget. The old name is kept to
            // identify it.
            std::vector<std::pair<QPointer<QWidget>, QString>> given;
            for (QWidget* control : Accessibility::InputControls(dialog.get())) {
                if (!control->accessibleName().isEmpty())
                    given.emplace_back(control, control->accessibleName());
            }
            {
                // Lives for this block only: inside it translated texts come back marked, and
                // after it the names must be the English ones again.
                const MarkingTranslator marker;
                for (const auto& [control, english] : given) {
                    ASSERT_FALSE(control.isNull()) << english.toStdString();
                    // A name taken from a label follows the label's new text.
                    const QString label = Accessibility::LabelWords(control);
                    // A name without a label is expected in marks, so "Lock" must become "<Lock>".
                    // With a label, the label's words are read while the marker is active, so they
                    // are already the new text and are compared as they are.
                    const QString marked = label.isEmpty() ? QLatin1Char('<') + english + QLatin1Char('>') : label;
                    EXPECT_EQ(control->accessibleName(), marked)
                        << Accessibility::Describe(control).toStdString();
                }
            }
            // The second half of the round trip: a name that changed once but did not follow the
            // change back fails here.
            for (const auto& [control, english] : given) {
                ASSERT_FALSE(control.isNull()) << english.toStdString();
                EXPECT_EQ(control->accessibleName(), english) << Accessibility::Describe(control).toStdString();
            }
            checked += int(given.size());
        }
    }
    // Without a given name in the dialog the loop above would check nothing.
    EXPECT_GT(checked, 0);
}

TEST_F(DialogAccessibleNames, TheNameDialogHasNames)
{
    std::vector<Orvex::Conf::ConstPresetPtr> presets = BuiltInPresets();
    // The name is changed on a copy made from the preset's data, so the built-in preset in the
    // list keeps its own.
    Orvex::Conf::PresetPtr copy = Orvex::Conf::Preset::Create(presets.front()->CopyPresetData());
    copy->SetName("Holiday");
    PresetNameDialog names(presets, copy);
    names.show();
    Settle();
    EXPECT_TRUE(Accessibility::AllControlsNamed(&names));
}

} // namespace
