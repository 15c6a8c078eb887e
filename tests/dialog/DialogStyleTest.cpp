// The dialog's look without style sheets: no widget of it is drawn through
// Qt's style-sheet style (it made every placed widget cost a style proxy and a
// polish), the tab bar stays at the left whatever the application's style,
// and the dialog's width does not depend on the page shown during a load.
#include "DialogTestSupport.h"

#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>

using namespace DialogTest;

namespace {

QStringList WidgetsUnderStyleSheets(const QWidget& dialog)
{
    QStringList found;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->style()->inherits("QStyleSheetStyle"))
            found << QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
    }
    return found;
}

// An application style as macOS's: tab bars centred.
class CentredTabsStyle : public QProxyStyle
{
public:
    CentredTabsStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_TabBar_Alignment)
            return Qt::AlignHCenter;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TEST(DialogStyle, NoWidgetOfAnyBuiltInPresetIsDrawnThroughAStyleSheet)
{
    Host host;
    const auto dialog = host.Open(BuiltInPresets(), BuiltInPresets().front());
    dialog->show();
    Settle();
    auto* presetBox = Child<QComboBox>(*dialog, "presetBox");
    for (int row = 0; row < presetBox->count(); ++row) {
        if (!IsChoosable(*presetBox, row))
            continue; // a group heading
        ChooseIndexWithKeys(presetBox, row);
        Settle();
        EXPECT_EQ(WidgetsUnderStyleSheets(*dialog), QStringList()) << presetBox->currentText().toStdString();
    }
}

TEST(DialogStyle, TabBarStaysAtTheLeftUnderAStyleThatCentresIt)
{
    // QApplication owns its style; the test's own is replaced by a new Fusion after.
    QApplication::setStyle(new CentredTabsStyle);
    {
        Host host;
        const auto dialog = host.Open("mp4-h264-1080p");
        dialog->show();
        Settle();
        QTabWidget* tabs = Tabs(*dialog);
        EXPECT_EQ(tabs->tabBar()->geometry().left(), 0) << "tab widget " << tabs->width() << " px wide";

        // The style's own alignment, seen on a plain tab widget beside it.
        QTabWidget plain;
        plain.addTab(new QWidget, QStringLiteral("Video"));
        plain.resize(tabs->size());
        plain.show();
        Settle();
        EXPECT_GT(plain.tabBar()->geometry().left(), 0);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

// A host that opens the dialog on its audio page (the loads of the
// constructor happen while nothing is shown) must get the dialog sized for
// the video page too: a page that is not shown kept its layout's size from
// before the loads, and the dialog widened only when the user went to the
// video page.
TEST(DialogStyle, WidthDoesNotDependOnThePageShownFirst)
{
    Host host;
    const auto dialog = host.Open("mkv-h264-aac");
    QTabWidget* tabs = Tabs(*dialog);
    tabs->setCurrentWidget(Child<QWidget>(*dialog, "audioTab"));
    dialog->show();
    Settle();
    const int widthOnAudio = dialog->width();
    ClickTab(tabs, tabs->indexOf(Child<QWidget>(*dialog, "videoTab")));
    EXPECT_EQ(dialog->width(), widthOnAudio);
}
