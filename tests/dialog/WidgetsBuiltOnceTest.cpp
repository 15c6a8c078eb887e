// Each settings widget of a preset is built once per load: refilling a codec
// chooser passes over codecs that are no choice, and building their widgets
// (then replaced by the load) doubled the cost of a preset switch.
#include "DialogTestSupport.h"

#include "SettingsWidget.h"

#include <QChildEvent>
#include <QObject>

#include <algorithm>

using namespace DialogTest;

namespace {

// Records the class of every settings widget placed below the watched widgets.
class PlacedWidgets : public QObject
{
public:
    explicit PlacedWidgets(const QList<QWidget*>& watched)
    {
        for (QWidget* widget : watched)
            widget->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            if (dynamic_cast<Orvex::Gui::ISettingsWidget*>(child))
                placed << QString::fromLatin1(child->metaObject()->className());
        }
        return false;
    }

    QStringList Take()
    {
        QStringList taken = placed;
        taken.sort();
        placed.clear();
        return taken;
    }

    QStringList placed;
};

// The settings widgets the dialog shows now, the codec choosers left out (the
// constructor builds those).
QStringList ShownSettingsWidgets(const QWidget& dialog)
{
    QStringList shown;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (dynamic_cast<Orvex::Gui::ISettingsWidget*>(widget) &&
            widget->objectName() != QLatin1String("CodecSelectionDialog"))
            shown << QString::fromLatin1(widget->metaObject()->className());
    }
    shown.sort();
    return shown;
}

void WalkWithKey(Orvex::Gui::PresetDialog& dialog, PlacedWidgets& placed, Qt::Key key)
{
    auto* presetBox = Child<QComboBox>(dialog, "presetBox");
    presetBox->setFocus();
    for (int step = 1; step < DialogTest::PresetItems(*presetBox).size(); ++step) {
        const int before = presetBox->currentIndex();
        QTest::keyClick(presetBox, key);
        ASSERT_NE(presetBox->currentIndex(), before);
        Settle();
        EXPECT_EQ(placed.Take(), ShownSettingsWidgets(dialog)) << "loading " << presetBox->currentText().toStdString();
    }
}

} // namespace

TEST(WidgetsBuiltOnce, EveryBuiltInPresetLoadedAfterTheOneBeforeAndAfter)
{
    Host host;
    const auto dialog = host.Open(BuiltInPresets(), BuiltInPresets().front());
    dialog->show();
    Settle();
    // Widgets are placed in the tab pages' scrolled contents.
    PlacedWidgets placed({Child<QWidget>(*dialog, "videoPage"), Child<QWidget>(*dialog, "audioPage"), dialog.get()});
    WalkWithKey(*dialog, placed, Qt::Key_Down);
    WalkWithKey(*dialog, placed, Qt::Key_Up);
}

// A codec chosen in the chooser builds the new codec's widget, once.
TEST(WidgetsBuiltOnce, ACodecChosenBuildsItsWidgetOnce)
{
    Host host;
    const auto dialog = host.Open("mp4-h264-1080p");
    dialog->show();
    Settle();
    PlacedWidgets placed({Child<QWidget>(*dialog, "videoPage")});
    QComboBox* codecBox = ShownCodecBox(*Child<QWidget>(*dialog, "videoTab"));
    ASSERT_NE(codecBox, nullptr);
    ChooseWithKeys(codecBox, Text("h265"));
    Settle();
    EXPECT_EQ(placed.Take(), QStringList({"Orvex::Gui::SettingsWidgetVideoCodecX265"}));
}
