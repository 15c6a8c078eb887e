// The preset dialog's chrome driven by keys, clicks and events: the advanced
// toggle and its stored state, copying the preset name, Return, re-polish on
// show and re-translation.
#include "ActionsTestSupport.h"
#include "WidgetLeakCheck.h"

#include "PresetDialog.h"

#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <initializer_list>

using namespace ActionsTest;
using Orvex::Conf::ConstPresetPtr;
using Orvex::Gui::PresetDialog;

namespace {

// The tests rely on this preset having a video and an audio page and advanced settings, and on the
// MP3 one below having a single tab titled with its codec.
const char* const kMp4 = "mp4-h264-720p";
const char* const kMp3 = "mp3-320";

class DialogChromeTest : public WidgetTest
{
protected:
    // The clipboard belongs to the whole application, so text left by an earlier test could make a
    // copy check pass without any copying.
    void SetUp() override
    {
        ASSERT_TRUE(host.folder.isValid());
        QApplication::clipboard()->clear();
    }
    // The new dialog is built before the assignment destroys the old one. A second Open therefore
    // sees only what the first dialog has already stored, not what it might store on closing.
    void Open(const std::string& startId) { dialog = host.Open(BuiltIn(startId)); }

    QComboBox* PresetBox() const { return Child<QComboBox>(*dialog, "presetBox"); }
    QToolButton* AdvancedButton() const { return Child<QToolButton>(*dialog, "advancedButton"); }
    QStringList TabTitles() const { return DialogTest::TabTitles(*dialog); }
    // The name as the storage localizes it, which is what the list shows and what copying has to
    // yield.
    std::string ListedName(const std::string& id) const { return host.storage->LocalizedName(BuiltIn(id)); }

    // Opens the preset list's context menu as a right click does, presses the
    // keys in the menu, and returns the text of its first action.
    QString UsePresetMenu(std::initializer_list<Qt::Key> keys)
    {
        // Filled by reference from the timer below, so the timer has to fire before this function
        // returns. It stays empty when no menu is open.
        QString offered;
        // Queued before the event is sent, because sendEvent does not come back while the menu
        // runs its own event loop; that loop is what fires the timer.
        QTimer::singleShot(0, dialog.get(), [&offered, keys] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Read before any key is pressed, since a key may close the menu.
            if (!menu->actions().isEmpty())
                offered = menu->actions().front()->text();
            // The last key has to close the menu, or sendEvent below would not return: the callers
            // end with Return or Escape.
            for (const Qt::Key key : keys)
                QTest::keyClick(menu, key);
        });
        const QPoint inside = PresetBox()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, PresetBox()->mapToGlobal(inside));
        QApplication::sendEvent(PresetBox(), &event);
        return offered;
    }

    // Declared before the dialog and so destroyed after it: the dialog goes while the folder,
    // settings and storage are still there.
    HostSession host;
    std::unique_ptr<PresetDialog> dialog;
};

TEST_F(DialogChromeTest, TheAdvancedStateIsStoredAndTheNextDialogStartsWithIt)
{
    Open(kMp4);
    ASSERT_TRUE(AdvancedButton()->isVisible()) << "the MP4 panel declares advanced settings";
    EXPECT_FALSE(AdvancedButton()->isChecked());
    EXPECT_EQ(AdvancedButton()->text(), "Show Advanced");

    QTest::mouseClick(AdvancedButton(), Qt::LeftButton);
    // The fallback is the opposite of the expected value, so true can only come from the store.
    // The check for false further down uses true as its fallback for the same reason.
    EXPECT_TRUE(host.settings->ReadBool(Orvex::Gui::Settings::showAdvancedSettings, false));
    EXPECT_EQ(AdvancedButton()->text(), "Hide Advanced");

    // A second dialog on the same settings store starts shown.
    Open(kMp4);
    EXPECT_TRUE(AdvancedButton()->isChecked());
    EXPECT_EQ(AdvancedButton()->text(), "Hide Advanced");

    QTest::mouseClick(AdvancedButton(), Qt::LeftButton);
    // Switching off has to write false, not remove the entry.
    EXPECT_TRUE(host.settings->Contains(Orvex::Gui::Settings::showAdvancedSettings));
    EXPECT_FALSE(host.settings->ReadBool(Orvex::Gui::Settings::showAdvancedSettings, true));
    EXPECT_EQ(AdvancedButton()->text(), "Show Advanced");
}

struct CopyRow {
    const char* name;
    const char* focus; // object name of the focused child; empty: the dialog itself
    Qt::KeyboardModifiers modifiers;
};

// GoogleTest finds this overload by the argument's type and prints the row's name in messages
// instead of its raw bytes.
void PrintTo(const CopyRow& row, std::ostream* out)
{
    *out << row.name;
}

class DialogChromeCopy : public DialogChromeTest, public ::testing::WithParamInterface<CopyRow>
{
};

TEST_P(DialogChromeCopy, CtrlCCopiesTheListedNameWhereverTheFocusIs)
{
    const CopyRow& row = GetParam();
    Open(kMp4);
    // An empty string stands for the dialog itself, which is not among its own children and so
    // cannot be found through Child.
    if (*row.focus == '\0') {
        dialog->setFocus();
    } else {
        auto* target = Child<QWidget>(*dialog, row.focus);
        ASSERT_NE(target, nullptr);
        target->setFocus();
    }
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    // Makes sure the focus really moved to the widget the row names; otherwise several rows could
    // quietly test the same widget.
    ASSERT_EQ(focused->objectName().toStdString(), *row.focus ? row.focus : "PresetDialog");

    QTest::keyClick(focused, Qt::Key_C, row.modifiers);

    // Names the clipboard mode, as X11 also has a separate mouse selection.
    EXPECT_EQ(QApplication::clipboard()->text(QClipboard::Clipboard).toStdString(), ListedName(kMp4));
    EXPECT_TRUE(dialog->isVisible());
}

// The rows cover a plain Ctrl+C on two children and the variants with Shift or Alt added.
// GoogleTest needs the row names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, DialogChromeCopy,
    ::testing::Values(CopyRow{"preset_list_ctrl_c", "presetBox", Qt::ControlModifier},
                      CopyRow{"preset_list_ctrl_shift_c", "presetBox", Qt::ControlModifier | Qt::ShiftModifier},
                      CopyRow{"advanced_button_ctrl_c", "advancedButton", Qt::ControlModifier},
                      CopyRow{"dialog_ctrl_alt_c", "", Qt::ControlModifier | Qt::AltModifier}),
    [](const ::testing::TestParamInfo<CopyRow>& info) { return std::string(info.param.name); });

TEST_F(DialogChromeTest, ThePresetListHasTheFocusAfterOpeningAndLettersFindAPreset)
{
    Open(kMp4);
    EXPECT_EQ(QApplication::focusWidget(), PresetBox());
    // Letters still find a preset (they filter the opened list): only the copy keys are taken.
    const QString avi = QString::fromStdString(ListedName("avi-mpeg4-mp3"));
    QTest::keyClicks(PresetBox(), avi.left(3));
    // The Return below has to go to the opened list, where it picks the entry; the test stops here
    // if the letters did not open it.
    ASSERT_TRUE(PresetBox()->view()->isVisible());
    QTest::keyClick(PresetBox()->view(), Qt::Key_Return);
    // Compares only the typed letters, since more than one preset may start with them.
    EXPECT_TRUE(PresetBox()->currentText().startsWith(avi.left(3))) << PresetBox()->currentText().toStdString();
}

TEST_F(DialogChromeTest, TheListsContextMenuCopiesThePresetName)
{
    Open(kMp3);
    // Down highlights the first entry and Return triggers it.
    const QString offered = UsePresetMenu({Qt::Key_Down, Qt::Key_Return});

    EXPECT_EQ(offered, "Copy preset name");
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), ListedName(kMp3));
}

TEST_F(DialogChromeTest, ReturnOrEnterRightAfterOpeningAcceptsTheListedPreset)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key);
        Open(kMp4);
        // Return has to accept an untouched preset although the OK button is disabled, so it
        // cannot work by pressing that button.
        ASSERT_FALSE(DialogButton(*dialog, QDialogButtonBox::Ok)->isEnabled());
        // The Enter key of the number pad arrives with the keypad modifier, so the test sends it
        // that way.
        QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        // Compares pointers: an unchanged preset comes back as the catalog's own object, not as an
        // equal copy.
        EXPECT_EQ(dialog->GetConvertationPreset(), BuiltIn(kMp4));
    }
    EXPECT_TRUE(host.StoredFiles().isEmpty());
}

TEST_F(DialogChromeTest, ShowingAgainAppliesStyleRulesOfChangedDynamicProperties)
{
    Open(kMp4);
    auto* saveAs = Child<QToolButton>(*dialog, "saveAsButton");
    // Set before the property, because setting a style sheet polishes the widgets at once and
    // would otherwise apply the rule without any showing again.
    dialog->setStyleSheet(QStringLiteral("QToolButton[styleHint=\"marked\"] { color: rgb(255, 0, 0); }"));
    saveAs->setProperty("styleHint", "marked"); // no re-polish of its own
    // Qt does not re-evaluate a property selector when the property changes, so the colour must
    // still be the old one here. This makes the check after hide and show meaningful.
    ASSERT_NE(saveAs->palette().color(QPalette::ButtonText), QColor(255, 0, 0));

    dialog->hide();
    dialog->show();
    EXPECT_EQ(saveAs->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
}

TEST_F(DialogChromeTest, ALanguageChangeRetitlesTheTabsAndTheAdvancedButtonSaysWhatItDoes)
{
    Open(kMp3);
    ASSERT_EQ(TabTitles().size(), 1);
    const QString codecTitle = TabTitles().front();
    ASSERT_NE(codecTitle, "Audio") << "an MP3 preset titles its one tab with the codec";
    {
        // Active only inside this block; when it ends, the dialog has to return to the plain texts
        // without being reopened.
        MarkingTranslator translator({"PresetDialog"});
        EXPECT_EQ(TabTitles(), QStringList{codecTitle}) << "the one codec's name stays, its chooser being hidden";
        EXPECT_EQ(Child<QToolButton>(*dialog, "saveAsButton")->text(), "<Save as>");
        EXPECT_EQ(Child<QLabel>(*dialog, "presetLabel")->text(), "<Preset:>");

        // The video page was not in the tab widget: it comes with the new text.
        PresetBox()->setCurrentIndex(PresetBox()->findText(QString::fromStdString(ListedName(kMp4))));
        // The video page was outside the tab widget when the language changed, and still has to
        // appear with a marked title.
        EXPECT_EQ(TabTitles(), (QStringList{"<Video>", "<Audio>"}));

        QTest::mouseClick(AdvancedButton(), Qt::LeftButton);
        EXPECT_EQ(AdvancedButton()->text(), "<Hide Advanced>");
    }
    EXPECT_EQ(TabTitles(), (QStringList{"Video", "Audio"}));
    EXPECT_TRUE(AdvancedButton()->isChecked());
    // The button was clicked while the translator was active; after the language changes back it
    // must still offer to hide.
    EXPECT_EQ(AdvancedButton()->text(), "Hide Advanced") << "the text follows the state, not the form";

    PresetBox()->setCurrentIndex(PresetBox()->findText(QString::fromStdString(ListedName(kMp3))));
    EXPECT_EQ(TabTitles(), QStringList{codecTitle}) << "the next load titles the tab with the codec again";
}


// Texts the dialog sets in code are looked up in the form's context,
// "PresetDialog", never in the class's own "Orvex::Gui::PresetDialog": a
// translation file holds them beside the form's texts.
struct ContextRow {
    const char* name;
    const char* context; // the only context the translator answers
    bool translated;     // whether the dialog's texts come from it
};

void PrintTo(const ContextRow& row, std::ostream* out)
{
    *out << row.name;
}

class DialogChromeContext : public DialogChromeTest, public ::testing::WithParamInterface<ContextRow>
{
protected:
    // For example, "Hide Advanced" becomes "<Hide Advanced>" in the row whose context the dialog
    // uses and stays as it is in the other.
    QString Expected(const QString& text) const { return GetParam().translated ? "<" + text + ">" : text; }
};

TEST_P(DialogChromeContext, TitleAdvancedButtonAndMenuComeFromTheFormsContext)
{
    // Installed before the dialog opens, so texts set during construction, such as the window
    // title, pass through it too.
    MarkingTranslator translator({GetParam().context});
    Open(kMp4);
    // The pattern is marked first and filled afterwards, as the dialog translates it before
    // inserting the format: the title reads "<MP4 Settings>".
    EXPECT_EQ(dialog->windowTitle(), Expected("%1 Settings").arg("MP4"));

    ASSERT_TRUE(AdvancedButton()->isVisible());
    // The settings store is new, so the first click shows the advanced settings and the second
    // hides them; both button texts are seen.
    QTest::mouseClick(AdvancedButton(), Qt::LeftButton);
    EXPECT_EQ(AdvancedButton()->text(), Expected("Hide Advanced"));
    QTest::mouseClick(AdvancedButton(), Qt::LeftButton);
    EXPECT_EQ(AdvancedButton()->text(), Expected("Show Advanced"));

    EXPECT_EQ(UsePresetMenu({Qt::Key_Escape}), Expected("Copy preset name"));
}

// The second row is the counter-check: a text looked up under the class's full name would come
// back marked and fail there.
INSTANTIATE_TEST_SUITE_P(Rows, DialogChromeContext,
                         ::testing::Values(ContextRow{"form_context", "PresetDialog", true},
                                           ContextRow{"class_context", "Orvex::Gui::PresetDialog", false}),
                         [](const ::testing::TestParamInfo<ContextRow>& info) { return std::string(info.param.name); });

} // namespace
