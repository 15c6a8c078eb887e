// An edit repaints what it changed: a step of the quality slider repaints the
// slider and its value label (with the widgets behind them), not the codec
// chooser, the other controls or the tab bar.
#include "DialogTestSupport.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabBar>
#include <QThread>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

using namespace DialogTest;

namespace {

class PaintLog : public QObject
{
public:
    PaintLog() { QApplication::instance()->installEventFilter(this); }
    ~PaintLog() override { QApplication::instance()->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted.insert(static_cast<QWidget*>(watched));
        return false;
    }

    std::set<QWidget*> painted;
};

// Whether a short timer of root or of an object in it is still to run (a
// combo box's deferred resize, a queued re-measure): what it does is not the
// next step's doing. Long ones (a text cursor's blink) repeat for ever.
bool ShortTimerPending(QObject* root)
{
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    std::vector<QObject*> objects{root};
    for (QObject* object : root->findChildren<QObject*>())
        objects.push_back(object);
    for (QObject* object : objects) {
        for (const QAbstractEventDispatcher::TimerInfo& timer : dispatcher->registeredTimers(object)) {
            if (timer.interval <= 100)
                return true;
        }
    }
    return false;
}

// Lets the dialog come to rest: rounds of events until one paints nothing and
// no short timer is left, so that what a slow build still had queued (a
// layout, a deferred repaint, a timer not yet due) is not counted against the
// step measured next.
void SettleUntilNothingPaints(QObject* root)
{
    for (int round = 0; round < 100; ++round) {
        PaintLog log;
        Settle();
        const bool waiting = ShortTimerPending(root);
        if (log.painted.empty() && !waiting)
            return;
        if (waiting)
            QThread::msleep(5);
    }
    ADD_FAILURE() << "the dialog kept repainting with nothing changed";
}

QString NameOf(const QWidget* widget)
{
    return QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') + widget->objectName();
}

bool IsOrHolds(const QWidget* widget, const QWidget* inner)
{
    for (const QWidget* up = inner; up; up = up->parentWidget())
        if (up == widget)
            return true;
    return false;
}

} // namespace

// The line that says what the preset makes follows the quality too.
TEST(EditRepaint, ASliderStepRepaintsTheSliderItsValueAndTheSummaryOnly)
{
    Host host;
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    auto* page = Child<QWidget>(*dialog, "videoTab");
    auto* slider = page->findChild<QSlider*>(QStringLiteral("qualitySlider"));
    auto* value = page->findChild<QLabel*>(QStringLiteral("qualityValueLabel"));
    auto* summary = Child<QLabel>(*dialog, "presetSummaryLabel");
    ASSERT_TRUE(slider && slider->isVisible() && value && summary);
    slider->setFocus();
    // The first edit enables OK, which is a change to see.
    QTest::keyClick(slider, Qt::Key_Right);
    Settle();
    ASSERT_TRUE(OkButton(*dialog)->isEnabled());

    // No step may repaint the codec chooser or the tab bar (a layout request
    // reaching the tab widget repainted every control of the tab). Under load
    // a step now and then also repaints a neighbouring row (a separate,
    // timing-dependent re-layout), so of up to eight steps two must repaint
    // nothing but the slider, its value and the summary.
    auto* codecBox = page->findChild<QWidget*>(QStringLiteral("codecBox"));
    ASSERT_TRUE(codecBox && codecBox->isVisible());
    QWidget* chooser = codecBox->parentWidget();
    int clean = 0;
    QStringList lastOthers;
    for (int step = 0; step < 8 && clean < 2; ++step) {
        SettleUntilNothingPaints(dialog.get());
        const QString before = value->text();
        PaintLog log;
        QTest::keyClick(slider, step % 2 ? Qt::Key_Right : Qt::Key_Left);
        Settle();
        ASSERT_NE(value->text(), before);
        EXPECT_TRUE(log.painted.count(slider) && log.painted.count(value));
        QStringList others;
        for (QWidget* widget : log.painted) {
            EXPECT_FALSE(IsOrHolds(chooser, widget)) << "the codec chooser was repainted: " << NameOf(widget).toStdString();
            EXPECT_EQ(qobject_cast<QTabBar*>(widget), nullptr) << "the tab bar was repainted";
            if (!IsOrHolds(widget, slider) && !IsOrHolds(widget, value) && widget != summary)
                others << NameOf(widget);
        }
        others.sort();
        if (others.isEmpty())
            ++clean;
        else
            lastOthers = others;
    }
    EXPECT_EQ(clean, 2) << "also repainted: " << lastOthers.join(QStringLiteral(", ")).toStdString();
}

// What an action repaints of the buttons outside the pages: those whose place,
// state and text it left as they were must not be repainted (turning the
// window's updates off and on around a load repainted every widget of the
// window). The video page, which the action loads anew, must be.
void ExpectKeptButtonsUnpainted(QWidget& dialog, const std::function<void()>& action)
{
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button)) &&
            !IsOrHolds(Child<QWidget>(dialog, "mediaDataWidget"), button))
            buttons.push_back(button);
    }
    struct Look
    {
        QRect place;
        bool enabled;
        QString text;
    };
    const auto lookOf = [&](QAbstractButton* button) {
        return Look{QRect(button->mapTo(&dialog, QPoint()), button->size()), button->isEnabled(), button->text()};
    };
    std::vector<Look> before;
    for (QAbstractButton* button : buttons)
        before.push_back(lookOf(button));

    SettleUntilNothingPaints(&dialog);
    PaintLog log;
    action();
    Settle();

    auto* page = Child<QWidget>(dialog, "videoTab");
    EXPECT_TRUE(std::any_of(log.painted.begin(), log.painted.end(),
                            [&](QWidget* widget) { return IsOrHolds(page, widget) && widget != page; }))
        << "the loaded page was not repainted";
    int kept = 0;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Look after = lookOf(buttons[i]);
        if (after.place != before[i].place || after.enabled != before[i].enabled || after.text != before[i].text)
            continue;
        ++kept;
        EXPECT_EQ(log.painted.count(buttons[i]), 0u)
            << "repainted unchanged: " << buttons[i]->objectName().toStdString() << " "
            << buttons[i]->text().toStdString();
    }
    EXPECT_GE(kept, 3) << "the action changed nearly every button; nothing was checked";
}

TEST(EditRepaint, APresetSwitchLeavesTheButtonsItDidNotChangeUnpainted)
{
    Host host;
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    auto* presetBox = Child<QComboBox>(*dialog, "presetBox");
    int target = -1;
    for (int row = 0; row < presetBox->count(); ++row) {
        if (presetBox->itemText(row).contains(QStringLiteral("720p")))
            target = row;
    }
    ASSERT_GE(target, 0);
    ExpectKeptButtonsUnpainted(*dialog, [&] { ChooseIndexWithKeys(presetBox, target); });
}

// An undo and a redo load the state as a preset is loaded.
TEST(EditRepaint, AnUndoAndARedoLeaveTheButtonsTheyDidNotChangeUnpainted)
{
    Host host;
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    auto* slider = Child<QWidget>(*dialog, "videoTab")->findChild<QSlider*>(QStringLiteral("qualitySlider"));
    ASSERT_TRUE(slider && slider->isVisible());
    const int loaded = slider->value();
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Right);
    Settle();
    // The pages are built anew by each step: the slider is looked up again.
    const auto value = [&] {
        return Child<QWidget>(*dialog, "videoTab")->findChild<QSlider*>(QStringLiteral("qualitySlider"))->value();
    };
    ASSERT_NE(value(), loaded);
    const int edited = value();
    const auto press = [&](Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : dialog.get(), Qt::Key_Z, modifiers);
    };
    ExpectKeptButtonsUnpainted(*dialog, [&] { press(Qt::ControlModifier); });
    EXPECT_EQ(value(), loaded);
    ExpectKeptButtonsUnpainted(*dialog, [&] { press(Qt::ControlModifier | Qt::ShiftModifier); });
    EXPECT_EQ(value(), edited);
}

// The gate holds back only requests that change nothing: a control that grows
// still grows the dialog.
TEST(EditRepaint, APageThatGrowsStillGrowsTheDialog)
{
    // At a desktop's 9 pt the dialog leaves room to grow on the test screen.
    const QFont original = QApplication::font();
    QFont small = original;
    small.setPointSize(9);
    QApplication::setFont(small);
    const std::shared_ptr<void> restore(nullptr, [&](void*) { QApplication::setFont(original); });
    Host host;
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    auto* value = Child<QWidget>(*dialog, "videoTab")->findChild<QLabel*>(QStringLiteral("qualityValueLabel"));
    ASSERT_NE(value, nullptr);
    const int width = dialog->width();
    value->setMinimumWidth(width + 100);
    // The request climbs one layout a round, from the frame up to the dialog.
    for (int round = 0; round < 10; ++round)
        Settle();
    // As far as the screen lets it: past that the page scrolls.
    const int frame = dialog->frameGeometry().width() - dialog->width();
    const int room = dialog->screen()->availableGeometry().width() - frame;
    if (room <= width)
        GTEST_SKIP() << "the screen (" << room << " px) leaves the dialog (" << width << " px) no room to grow";
    EXPECT_GE(dialog->width(), std::min(width + 100, room));
}
