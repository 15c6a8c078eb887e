#pragma once
// The preset dialog on the built-in catalog, with a preset storage in a
// temporary folder and settings in memory, and what a person sees of it.
#include "Localization.h"
#include "PresetDialog.h"
#include "PresetStorage.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include <ostream>

// Readable failure messages for texts and lists of texts.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace DialogTest {

inline const std::vector<Orvex::Conf::ConstPresetPtr>& BuiltInPresets()
{
    return Orvex::Platform::ActiveCatalog()->Presets();
}

inline Orvex::Conf::ConstPresetPtr BuiltIn(const std::string& id)
{
    for (const auto& preset : BuiltInPresets())
        if (preset->GetId() == id)
            return preset;
    return nullptr;
}

// The class names of the widgets a layout holds, in order.
inline QStringList WidgetClasses(const QWidget& dialog, const char* layoutName)
{
    QStringList classes;
    const auto* layout = dialog.findChild<QLayout*>(QString::fromLatin1(layoutName));
    if (!layout)
        return {QStringLiteral("<no layout>")};
    for (int i = 0; i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            classes << QString::fromLatin1(widget->metaObject()->className());
    }
    return classes;
}

inline QStringList TabTitles(const QWidget& dialog)
{
    QStringList titles;
    const auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("mediaDataWidget"));
    if (!tabs || tabs->isHidden())
        return titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// A few rounds of the event loop: a layout request handled in one round posts
// the next (a shown codec widget, a resized combo box).
inline void Settle()
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

inline QTabWidget* Tabs(const QWidget& dialog)
{
    return dialog.findChild<QTabWidget*>(QStringLiteral("mediaDataWidget"));
}

// Goes to a tab page as a person does, by clicking its title.
inline void ClickTab(QTabWidget* tabs, int index)
{
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    Settle();
    ASSERT_EQ(tabs->currentIndex(), index);
}

// The codec chooser's box inside within (a tab page or the dialog), while it is shown.
inline QComboBox* ShownCodecBox(const QWidget& within)
{
    for (QComboBox* box : within.findChildren<QComboBox*>(QStringLiteral("codecBox"))) {
        if (box->isVisible())
            return box;
    }
    return nullptr;
}

template <class T>
T* Child(const QWidget& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

inline QPushButton* OkButton(const QWidget& dialog)
{
    return Child<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok);
}

// The texts a combo box offers, in order.
inline QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

// Whether a row of a list can be chosen (a preset, not a group heading).
inline bool IsChoosable(const QComboBox& box, int row)
{
    return box.model()->index(row, box.modelColumn()).flags() & Qt::ItemIsEnabled;
}

// The presets a preset list offers, in order, without its group headings.
inline QStringList PresetItems(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i) {
        if (IsChoosable(box, i))
            items << box.itemText(i);
    }
    return items;
}

// A catalog text as the dialog shows it (domain "core").
inline QString Text(const std::string& key)
{
    return QString::fromStdString(Orvex::Core::GetLocalizationManagerForDomain("core").Translate(key));
}

// Moves a combo box to the entry at index using the arrow keys, as a person
// would. An entry the keys pass over (a heading) fails instead of looping.
inline void ChooseIndexWithKeys(QComboBox* box, int index)
{
    box->setFocus();
    // A rule may set a choice back once; more presses than entries go nowhere.
    for (int presses = 0; presses <= 2 * box->count() && box->currentIndex() != index; ++presses)
        QTest::keyClick(box, box->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(box->currentIndex(), index) << "the arrow keys cannot reach " << box->itemText(index).toStdString();
}

// Moves a combo box to the entry with the text using the arrow keys.
inline void ChooseWithKeys(QComboBox* box, const QString& text)
{
    const int target = box->findText(text);
    ASSERT_GE(target, 0) << text.toStdString() << " is not offered; offered: " << Items(*box).join(", ").toStdString();
    ChooseIndexWithKeys(box, target);
    ASSERT_EQ(box->currentText(), text);
}

// The combo box named name inside the widgets of a layout.
inline QComboBox* BoxIn(const QWidget& dialog, const char* layoutName, const char* name)
{
    const auto* layout = Child<QLayout>(dialog, layoutName);
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QWidget* widget = layout->itemAt(i)->widget())
            if (auto* box = widget->findChild<QComboBox*>(QString::fromLatin1(name)))
                return box;
    }
    ADD_FAILURE() << "no combo box " << name << " in " << layoutName;
    return nullptr;
}

// Storage and settings of one test, in a temporary folder and in memory.
struct Host
{
    QTemporaryDir folder;
    Orvex::App::SettingsManagerPtr settings = Orvex::Platform::CreateMemorySettingsManager();
    boost::intrusive_ptr<Orvex::ClientAPI::PresetStorage> storage =
        Orvex::ClientAPI::PresetStorage::Create(folder.path().toStdString() + "/presets");

    std::unique_ptr<Orvex::Gui::PresetDialog> Open(const std::vector<Orvex::Conf::ConstPresetPtr>& presets,
                                                   Orvex::Conf::ConstPresetPtr start, bool debug = false)
    {
        return std::make_unique<Orvex::Gui::PresetDialog>(settings, storage, presets, std::move(start), debug);
    }
    std::unique_ptr<Orvex::Gui::PresetDialog> Open(const std::string& builtInId, bool debug = false)
    {
        return Open(BuiltInPresets(), BuiltIn(builtInId), debug);
    }
};

} // namespace DialogTest
