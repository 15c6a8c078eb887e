// A codec chosen in a stream's chooser leaves the stream's page as the dialog
// shows it when it opens on the preset that OK then returns: the new codec's
// widget with its defaults and the rate control carried over, and the
// stream's rules holding on every control (a list the rules narrow, the
// passes of x264, the sample rates of an audio codec), over every built-in
// preset whose chooser offers more than one codec.
#include "DialogTestSupport.h"

#include "SettingsWidget.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLineEdit>

using namespace DialogTest;

namespace {

// What a person finds in the settings widgets of a page: each control's
// state, list and choice.
QStringList PageControls(QWidget& dialog, const char* page)
{
    QStringList found;
    auto* tab = Child<QWidget>(dialog, page);
    for (QWidget* widget : tab->findChildren<QWidget*>()) {
        bool inSettings = false;
        for (QWidget* up = widget->parentWidget(); up && up != tab && !inSettings; up = up->parentWidget())
            inSettings = dynamic_cast<Orvex::Gui::ISettingsWidget*>(up) &&
                         up->objectName() != QLatin1String("CodecSelectionDialog");
        if (!inSettings || widget->objectName().isEmpty())
            continue;
        QString line = widget->objectName() + (widget->isVisibleTo(tab) ? QStringLiteral(" shown") : QStringLiteral(" hidden")) +
                       (widget->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled"));
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            line += QStringLiteral(" [%1] chosen %2").arg(items.join(QStringLiteral("|"))).arg(box->currentText());
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            line += QStringLiteral(" text ") + edit->text();
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            line += QStringLiteral(" %1..%2 at %3").arg(slider->minimum()).arg(slider->maximum()).arg(slider->value());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            line += button->isChecked() ? QStringLiteral(" checked") : QStringLiteral(" unchecked");
        }
        found << line;
    }
    found.sort();
    return found;
}

QStringList Difference(const QStringList& got, const QStringList& expected)
{
    QStringList lines;
    for (const QString& line : got)
        if (!expected.contains(line))
            lines << QStringLiteral("after the choice: ") + line;
    for (const QString& line : expected)
        if (!got.contains(line))
            lines << QStringLiteral("when loaded: ") + line;
    return lines;
}

} // namespace

TEST(CodecChoice, LeavesThePageAsTheDialogLoadsItsResult)
{
    int checked = 0;
    for (const auto& preset : BuiltInPresets()) {
        for (const char* page : {"videoTab", "audioTab"}) {
            Host host;
            const auto dialog = host.Open(preset->GetId());
            dialog->show();
            Settle();
            auto* tabs = Tabs(*dialog);
            auto* tab = Child<QWidget>(*dialog, page);
            auto* chooser = tab->findChild<QComboBox*>(QStringLiteral("codecBox"));
            if (tabs->indexOf(tab) < 0 || !chooser || chooser->count() < 2)
                continue;
            ClickTab(tabs, tabs->indexOf(tab));
            ASSERT_TRUE(chooser->isVisible()) << preset->GetId() << " " << page;
            const int next = (chooser->currentIndex() + 1) % chooser->count();
            const std::string chosen = chooser->itemText(next).toStdString();
            ChooseIndexWithKeys(chooser, next);
            Settle();
            ASSERT_EQ(chooser->currentIndex(), next);
            const QStringList afterChoice = PageControls(*dialog, page);

            QTest::mouseClick(OkButton(*dialog), Qt::LeftButton);
            const Orvex::Conf::ConstPresetPtr accepted = dialog->GetConvertationPreset();
            ASSERT_TRUE(accepted);
            const auto loaded = host.Open({accepted}, accepted);
            loaded->show();
            Settle();
            ClickTab(Tabs(*loaded), Tabs(*loaded)->indexOf(Child<QWidget>(*loaded, page)));
            EXPECT_EQ(Difference(afterChoice, PageControls(*loaded, page)), QStringList())
                << preset->GetId() << ", " << page << ": " << chosen << " chosen";
            ++checked;
        }
    }
    EXPECT_GE(checked, 10);
}
