// The preset dialog on the desktop screens it must fit (DesktopScreens.h):
// with the advanced settings shown it opens at its final size, inside the
// screen, with OK, Cancel and the advanced toggle in view; walking the whole
// list (one tab kept) and switching tabs never shrinks it, never takes it past
// the screen and never hides those buttons; a tab page that does not fit
// scrolls, and nothing else does; every text is whole, every control named,
// and Tab follows the reading order through the scrolled page.
//
// A screen's scale is the application's from its start, so each screen is a
// child process of this test program, started with the scale factor that
// gives the offscreen screen that desktop's height (DialogOnOneScreen below).
#include "Accessibility.h"
#include "DesktopScreens.h"
#include "DialogTestSupport.h"
#include "ReadingOrder.h"
#include "TestName.h"
#include "TextFit.h"
#include "Translation.h"
#include "WidgetLeakCheck.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QGuiApplication>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace DialogTest;
using Orvex::Conf::ConstPresetPtr;

namespace {

constexpr const char* kScreenVariable = "PRESETUI_DESKTOP_SCREEN";
// The usual desktop UI font size; the font matrix covers the others.
constexpr int kPointSize = 10;

// --- In the child: one screen -----------------------------------------------

// "QToolButton 'advancedButton' 31,544 240x24": for failure messages.
std::string Where(const QWidget* widget)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    std::ostringstream out;
    out << widget->metaObject()->className() << " '" << widget->objectName().toStdString() << "' at " << at.x()
        << "," << at.y() << " " << widget->width() << "x" << widget->height();
    return out.str();
}

class DialogOnOneScreen : public WidgetTest, public ::testing::WithParamInterface<std::string>
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty(kScreenVariable))
            GTEST_SKIP() << "runs in a child process that ScreenFit.* starts with a screen's scale";
        const DesktopScreens::Screen* screen = DesktopScreens::Find(qEnvironmentVariable(kScreenVariable));
        ASSERT_NE(screen, nullptr) << qPrintable(qEnvironmentVariable(kScreenVariable));
        const QSize logical = QGuiApplication::primaryScreen()->geometry().size();
        ASSERT_EQ(logical.height(), DesktopScreens::LogicalSize(*screen).height()) << "the scale factor missed";
        ASSERT_LE(logical.width(), DesktopScreens::LogicalSize(*screen).width());
        if (GetParam() != "en") {
            ASSERT_TRUE(Orvex::Gui::SetLanguage(QLocale(QString::fromStdString(GetParam()))));
        }
        QFont font = m_appFont;
        font.setPointSize(kPointSize);
        QApplication::setFont(font);
    }

    ~DialogOnOneScreen() override
    {
        QApplication::setFont(m_appFont);
        Orvex::Gui::SetLanguage(QLocale(QLocale::English));
    }

    // The desktop's screen: as tall as the stand-in, and as wide as the
    // desktop's (the stand-in is narrower, and the dialog may pass its edge).
    static QRect Room()
    {
        const DesktopScreens::Screen* screen = DesktopScreens::Find(qEnvironmentVariable(kScreenVariable));
        QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        room.setWidth(DesktopScreens::LogicalSize(*screen).width());
        return room;
    }

    // A fractional scale factor takes a size to device pixels and back: one
    // pixel either way is that rounding, not a resize.
    static bool Near(const QRect& a, const QRect& b)
    {
        return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
               std::abs(a.width() - b.width()) <= 1 && std::abs(a.height() - b.height()) <= 1;
    }

    // What must be whole and in view in every state.
    static void ExpectControlsInView(const QWidget& dialog, const std::string& state)
    {
        EXPECT_TRUE(Room().adjusted(-1, -1, 1, 1).contains(dialog.frameGeometry()))
            << state << ": the dialog " << dialog.width() << "x" << dialog.height() << " at " << dialog.x() << ","
            << dialog.y() << " leaves the screen";
        std::vector<const QWidget*> controls = {OkButton(dialog),
                                                Child<QDialogButtonBox>(dialog, "buttonBox")
                                                    ->button(QDialogButtonBox::Cancel),
                                                Child<QWidget>(dialog, "saveAsButton"),
                                                Child<QWidget>(dialog, "presetBox")};
        if (auto* advanced = Child<QWidget>(dialog, "advancedButton"); advanced->isVisible())
            controls.push_back(advanced);
        for (const QWidget* control : controls) {
            ASSERT_NE(control, nullptr) << state;
            EXPECT_TRUE(control->isVisible()) << state << ": " << Where(control) << " is hidden";
            EXPECT_EQ(control->visibleRegion(), QRegion(control->rect()))
                << state << ": " << Where(control) << " is cut off by the window";
        }
        // The tab pages scroll when they must, and nothing else does.
        for (const QAbstractScrollArea* area : dialog.findChildren<QAbstractScrollArea*>()) {
            if (!area->isVisible() || area->window() != &dialog)
                continue;
            const QString name = area->objectName();
            const bool page = name == QLatin1String("videoScrollArea") || name == QLatin1String("audioScrollArea");
            EXPECT_TRUE(page) << state << ": " << Where(area) << " scrolls in the dialog";
            if (!page)
                continue;
            const QWidget* content = static_cast<const QScrollArea*>(area)->widget();
            const bool needed = content->minimumSizeHint().height() > area->viewport()->height();
            EXPECT_EQ(area->verticalScrollBar()->isVisible(), needed)
                << state << ": " << Where(area) << " shows " << area->viewport()->height() << " px of a page of "
                << content->minimumSizeHint().height() << " px";
            EXPECT_GE(content->width(), content->minimumSizeHint().width()) << state << ": the page is squeezed";
        }
        EXPECT_TRUE(TextFit::AllTextsFit(&dialog)) << state;
        EXPECT_TRUE(Accessibility::AllControlsNamed(const_cast<QWidget*>(&dialog))) << state;
    }

    // Tab through the whole dialog, its scrolled page included.
    static void ExpectReadingOrder(QWidget& dialog, const std::string& state)
    {
        QApplication::setActiveWindow(&dialog);
        const QList<QWidget*> expected = ReadingOrder::Sorted(&dialog, ReadingOrder::TabControls(&dialog));
        ASSERT_FALSE(expected.isEmpty()) << state;
        const QList<QWidget*> visited = ReadingOrder::TabChain(&dialog, expected.front());
        EXPECT_EQ(ReadingOrder::Names(visited), ReadingOrder::Names(expected)) << state;
    }

    static void ExpectNotSmaller(const QSize& now, const QSize& before, const std::string& state)
    {
        EXPECT_GE(now.width(), before.width() - 1) << state << ": the dialog became narrower";
        EXPECT_GE(now.height(), before.height() - 1) << state << ": the dialog became lower";
    }

    static void Report(const std::string& what, const QSize& size)
    {
        std::printf("[ figure   ] %s on %s in %s: %dx%d\n", what.c_str(), qPrintable(qEnvironmentVariable(kScreenVariable)),
                    GetParam().c_str(), size.width(), size.height());
    }

    Host host;

private:
    const QFont m_appFont = QApplication::font();
};

TEST_P(DialogOnOneScreen, OpensAtItsFinalSizeInsideTheScreen)
{
    for (const ConstPresetPtr& preset : BuiltInPresets()) {
        const std::string id = preset->GetId();
        host.settings->WriteBool("showAdvancedSettings", true);
        const auto dialog = host.Open(BuiltInPresets(), preset);
        dialog->show();
        const QRect shown = dialog->geometry();
        Settle();
        EXPECT_TRUE(Near(dialog->geometry(), shown))
            << id << ": the dialog moved or grew after it was shown, from " << shown.width() << "x" << shown.height()
            << " at " << shown.x() << "," << shown.y() << " to " << dialog->width() << "x" << dialog->height()
            << " at " << dialog->x() << "," << dialog->y();
        ExpectControlsInView(*dialog, id + " at first show");
        ExpectReadingOrder(*dialog, id + " at first show");
        Report("opened on " + id, dialog->size());
    }
}

// One tab kept while the list is walked with the arrow keys, down and back
// up, every tab visited on the way: the size only grows, OK and Cancel stay.
TEST_P(DialogOnOneScreen, KeepsItsSizeWhileTheListIsWalked)
{
    host.settings->WriteBool("showAdvancedSettings", true);
    const auto dialog = host.Open(BuiltInPresets(), BuiltInPresets().front());
    dialog->show();
    Settle();
    QApplication::setActiveWindow(dialog.get());
    auto* presets = Child<QComboBox>(*dialog, "presetBox");
    auto* advanced = Child<QWidget>(*dialog, "advancedButton");
    QTabWidget* tabs = Tabs(*dialog);
    ASSERT_TRUE(presets && advanced && tabs);
    for (const int keptTab : {0, 1}) {
        QSize before = dialog->size();
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
            for (int step = 1; step < presets->count(); ++step) {
                presets->setFocus();
                QTest::keyClick(presets, key);
                Settle();
                const std::string state = presets->currentText().toStdString() + ", tab " +
                                          std::to_string(tabs->currentIndex()) + " kept";
                ExpectNotSmaller(dialog->size(), before, state);
                ExpectControlsInView(*dialog, state);
                before = dialog->size();
                if (tabs->isHidden())
                    continue;
                const bool advancedShown = advanced->isVisible();
                for (int i = 0; i < tabs->count(); ++i) {
                    ClickTab(tabs, (tabs->currentIndex() + 1) % tabs->count());
                    EXPECT_TRUE(Near(QRect(QPoint(), dialog->size()), QRect(QPoint(), before)))
                        << state << ": switching tabs resized the dialog";
                    EXPECT_EQ(advanced->isVisible(), advancedShown)
                        << state << ": the advanced toggle came or went with the tab";
                }
                if (tabs->count() > keptTab && tabs->currentIndex() != keptTab)
                    ClickTab(tabs, keptTab);
            }
        }
        Report("largest while walking the list", dialog->size());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogOnOneScreen, ::testing::Values("en", "de"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// --- In this process: one child per screen ----------------------------------

class ScreenFit : public ::testing::TestWithParam<DesktopScreens::Screen>
{
};

[[maybe_unused]] void PrintTo(const DesktopScreens::Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

TEST_P(ScreenFit, TheDialogFitsTheScreen)
{
    if (!qEnvironmentVariableIsEmpty(kScreenVariable))
        GTEST_SKIP() << "already on one screen";
    const DesktopScreens::Screen& screen = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(DesktopScreens::OffscreenScaleFactor(screen)));
    environment.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
    environment.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
    environment.insert(QString::fromLatin1(kScreenVariable), QString::fromLatin1(screen.name));
    // The offscreen platform keeps its screen objects to the end (the
    // sanitizer run uses the minimal platform for that reason): the child's
    // leak report would be the platform's.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    if (!sanitizer.isEmpty())
        environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer + QStringLiteral(":detect_leaks=0"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Languages/DialogOnOneScreen.*")});
    ASSERT_TRUE(child.waitForStarted()) << child.errorString().toStdString();
    ASSERT_TRUE(child.waitForFinished(100000)) << "the child on " << screen.name << " did not finish";
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 4 tests"))) << output.toStdString();
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("[ figure")))
            std::printf("%s\n", qPrintable(line));
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopScreens, ScreenFit, ::testing::ValuesIn(DesktopScreens::kScreens),
                         [](const ::testing::TestParamInfo<DesktopScreens::Screen>& info) {
                             return TestName(info.param.name);
                         });

} // namespace
