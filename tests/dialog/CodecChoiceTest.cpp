// A codec chosen in a stream's chooser leaves the stream's page as the dialog
// shows it when it opens on the preset that OK then returns: the new codec's
// widget with its defaults and the rate control carried over, and the
// stream's rules holding on every control (a list the rules narrow, the
// passes of x264, the sample rates of an audio codec), over every built-in
// preset whose chooser offers more than one codec. A preset switched to in the
// list shows the same pages as the dialog opened on it.
#include "DialogTestSupport.h"

#include "SettingsWidget.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QLineEdit>

#include <map>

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
            lines << QStringLiteral("now: ") + line;
    for (const QString& line : expected)
        if (!got.contains(line))
            lines << QStringLiteral("as loaded: ") + line;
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

TEST(PresetSwitch, ShowsThePagesTheDialogOpenedOnThePresetShows)
{
    Host host;
    // Each built-in preset as the dialog opened on it shows it, by its name in the list.
    std::map<QString, QStringList> opened;
    for (const auto& preset : BuiltInPresets()) {
        const auto dialog = host.Open(BuiltInPresets(), preset);
        dialog->show();
        Settle();
        QStringList pages;
        for (const char* page : {"videoTab", "audioTab"})
            pages << QString::fromLatin1(page) << PageControls(*dialog, page);
        opened[Child<QComboBox>(*dialog, "presetBox")->currentText()] = pages;
    }

    const auto dialog = host.Open(BuiltInPresets(), BuiltInPresets().front());
    dialog->show();
    Settle();
    auto* presetBox = Child<QComboBox>(*dialog, "presetBox");
    presetBox->setFocus();
    int checked = 0;
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        for (int step = 1; step < DialogTest::PresetItems(*presetBox).size(); ++step) {
            QTest::keyClick(presetBox, key);
            Settle();
            const QString name = presetBox->currentText();
            ASSERT_EQ(opened.count(name), 1u) << name.toStdString();
            QStringList pages;
            for (const char* page : {"videoTab", "audioTab"})
                pages << QString::fromLatin1(page) << PageControls(*dialog, page);
            EXPECT_EQ(Difference(pages, opened[name]), QStringList()) << "switched to " << name.toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, 20);
}
