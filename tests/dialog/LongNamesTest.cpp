// Names of any length and content in the preset list and the window title: the
// dialog keeps its width, long names are elided in the middle with the whole
// name in a plain tool tip, the popup stays on the screen, and the title shows
// what the preset's word says.
#include "ActionsTestSupport.h"
#include "WidgetLeakCheck.h"

#include "PresetDialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QHelpEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace ActionsTest;
using Orvex::Conf::ConstPresetPtr;

namespace {

const char* const kBase = "mp4-h264-720p";

// A user preset of the built-in one's settings, under the name and word given.
ConstPresetPtr Named(const std::string& id, const std::string& name, const std::string& shortName)
{
    return Orvex::Conf::Preset::Create(BuiltIn(kBase)->GetPresetData(), id, name, shortName,
                                       std::list<std::string>{Orvex::Conf::IPreset::KEY_USER_PRESET});
}

// What a tool tip shows, as a person reads it.
QString Shown(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText().remove(QChar::LineSeparator).remove(u'\n');
}

class LongNamesTest : public WidgetTest
{
protected:
    void Open(const std::vector<ConstPresetPtr>& extra, ConstPresetPtr start)
    {
        std::vector<ConstPresetPtr> presets = host.Presets();
        presets.insert(presets.end(), extra.begin(), extra.end());
        dialog = HostSession::Show(std::make_unique<Orvex::Gui::PresetDialog>(host.settings, host.storage, presets,
                                                                              std::move(start), false));
        DialogTest::Settle();
    }
    QComboBox* PresetBox() const { return Child<QComboBox>(*dialog, "presetBox"); }

    // The tool tip a person gets resting the mouse on the point of the widget.
    static QString ToolTipAt(QWidget* widget, const QPoint& point)
    {
        // The last tip goes first (a shown one after a short delay).
        QToolTip::hideText();
        for (int wait = 0; wait < 200 && !QToolTip::text().isEmpty(); ++wait)
            QTest::qWait(10);
        QHelpEvent help(QEvent::ToolTip, point, widget->mapToGlobal(point));
        QApplication::sendEvent(widget, &help);
        // The text, also where the platform does not show the tip (minimal).
        return QToolTip::text();
    }

    HostSession host;
    std::unique_ptr<Orvex::Gui::PresetDialog> dialog;
};

TEST_F(LongNamesTest, TheWindowTitleShowsThePresetsWordAsItStands)
{
    struct Row {
        const char* name;
        std::string word;
        QString title;
    };
    const QString ellipsis(QChar(0x2026));
    const Row rows[] = {
        {"markup and the modified mark", "<b>mp4</b>[*]", QStringLiteral("<B>MP4</B>[*] Settings")},
        {"two marks", "a[*][*]b", QStringLiteral("A[*][*]B Settings")},
        {"a long word is elided in the middle", std::string(30, 'a') + std::string(30, 'z'),
         QString(20, 'A') + ellipsis + QString(19, 'Z') + QStringLiteral(" Settings")},
    };
    for (const Row& row : rows) {
        const ConstPresetPtr preset = Named("word", "Word", row.word);
        Open({preset}, preset);
        // The title as the window system gets it (placeholder processed).
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dialog.get());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->text(QAccessible::Name), row.title) << row.name;
        dialog.reset();
    }
}

// Past a few dozen characters the dialog no longer grows with a name: one of
// a hundred, of a thousand and of a hundred thousand characters give it one
// width, within the screen.
TEST_F(LongNamesTest, ALongNameKeepsTheDialogsWidthAndShowsWholeInAPlainToolTip)
{
    // Markup that must not be taken as such, made long.
    const std::string start = "<img src=\"file:///etc/hostname\"> start ";
    const std::string end = " end <b>x</b>";
    Open({}, BuiltIn(kBase));
    const int shortWidth = dialog->width();
    dialog.reset();
    std::vector<int> widths;
    for (const size_t length : {100u, 1000u}) {
        const std::string name = start + std::string(length, 'w') + end;
        Open({Named("long", name, "mp4")}, Named("long", name, "mp4"));
        widths.push_back(dialog->width());
        dialog.reset();
    }
    const std::string longName = start + std::string(100000, 'w') + end;
    Open({Named("long", longName, "mp4")}, Named("long", longName, "mp4"));
    QComboBox* box = PresetBox();
    ASSERT_EQ(box->currentText().toStdString(), longName);
    EXPECT_EQ(dialog->width(), widths[0]) << "a name of 100 000 characters widens the dialog";
    EXPECT_EQ(widths[1], widths[0]) << "a name of 1000 characters widens the dialog";
    EXPECT_LE(dialog->width(), std::max(shortWidth, dialog->screen()->availableGeometry().width()))
        << "wider than the screen and than with a short name";
    EXPECT_LE(box->geometry().right(), dialog->width());

    const QString tip = ToolTipAt(box, box->rect().center());
    ASSERT_FALSE(tip.isEmpty()) << "an elided name has its tool tip";
    const QString shown = Shown(tip);
    EXPECT_TRUE(shown.startsWith(QString::fromStdString(start))) << shown.left(80).toStdString();
    EXPECT_TRUE(shown.endsWith(QString::fromStdString(end))) << shown.right(80).toStdString();

    // A name that fits needs no tool tip of its own: the box's says what the preset makes.
    box->setFocus();
    DialogTest::ChooseIndexWithKeys(box, 1); // the first built-in preset, below its heading
    EXPECT_EQ(ToolTipAt(box, box->rect().center()), box->toolTip());
    EXPECT_FALSE(box->toolTip().contains(box->currentText()));
    QToolTip::hideText();
}

TEST_F(LongNamesTest, ThePopupStaysOnTheScreenAndElidesItsEntries)
{
    const std::string longName = "start " + std::string(20000, 'w') + " end";
    Open({Named("long", longName, "mp4")}, BuiltIn(kBase));
    QComboBox* box = PresetBox();
    QTest::mouseClick(box, Qt::LeftButton);
    DialogTest::Settle();
    QAbstractItemView* view = box->view();
    QWidget* popup = view->window();
    ASSERT_TRUE(popup->isVisible()) << "the click opened no popup";
    const QRect screen = box->screen()->availableGeometry();
    // Its width and left edge; the window system may still shift it by its frame.
    EXPECT_LE(popup->width(), screen.width());
    EXPECT_GE(popup->x(), screen.left());
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible()) << "entries are elided, not scrolled";

    const QModelIndex last = view->model()->index(box->count() - 1, box->modelColumn());
    view->scrollTo(last);
    const QRect entry = view->visualRect(last);
    const QString tip = ToolTipAt(view->viewport(), entry.center());
    EXPECT_TRUE(Shown(tip).startsWith("start ww")) << "the entry's name in its tool tip: " << tip.left(80).toStdString();
    EXPECT_TRUE(Shown(tip).endsWith("ww end")) << tip.right(80).toStdString();
    QToolTip::hideText();
    box->hidePopup();
}

} // namespace
