#pragma once
// Small helpers of the filter widget tests: list constraints, a recording
// sink, and a user's way of choosing a combo box entry.
#include "Property.h"
#include "SettingsWidget.h"
#include "conf/Constraints.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace FilterTests {

using Orvex::Core::Property;

inline Property Text(const std::string& text)
{
    return Property(std::string(), text);
}

inline Property Integer(int64_t value)
{
    return Property(std::string(), value);
}

inline Property Rate(int64_t numerator, int64_t denominator)
{
    return Property(std::string(), Property::RatioValue(numerator, denominator));
}

inline Property Size(int64_t width, int64_t height, const std::string& widthKey, const std::string& heightKey)
{
    Property size;
    size.SetChild(widthKey, width);
    size.SetChild(heightKey, height);
    return size;
}

inline Orvex::Conf::ConstraintPtr List(std::vector<std::pair<std::string, Property>> entries)
{
    return Orvex::Conf::ValueListConstraint::Create(std::move(entries));
}

class RecordingSink : public Orvex::Gui::ISettingsWidgetNotificationSink
{
public:
    void OnSettingChanged(const std::string& fullPath) override { paths.push_back(fullPath); }
    int Count(const std::string& fullPath) const
    {
        return static_cast<int>(std::count(paths.begin(), paths.end(), fullPath));
    }
    std::vector<std::string> paths;
};

inline QStringList Texts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Opens the popup and clicks the entry, as a person would; the box's window
// must be shown. Fails the test when there is no such entry.
//
// The click goes to the middle of the part of the entry that the popup
// shows, once the popup has settled. A popup can be narrower than its
// entries (a small screen holds it in, a wider font widens the texts), and
// the middle of the whole entry then lies beside the list: the press selects
// nothing and the release chooses the entry that was current. An open popup
// may also lay itself out again (its own font, scroll bars that appear).
inline void Choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << "no entry '" << text.toStdString() << "' in " << box->objectName().toStdString() << ": "
                        << Texts(box).join(", ").toStdString();
    box->showPopup();
    QAbstractItemView* view = box->view();
    ASSERT_TRUE(view->isVisible());
    const QModelIndex item = view->model()->index(index, box->modelColumn(), view->rootIndex());
    QRect shown;
    for (int round = 0; round < 5 && shown.isEmpty(); ++round) {
        QApplication::processEvents();
        view->scrollTo(item);
        shown = view->visualRect(item).intersected(view->viewport()->rect());
        if (view->indexAt(shown.center()) != item)
            shown = QRect();
    }
    ASSERT_FALSE(shown.isEmpty()) << "entry '" << text.toStdString() << "' is not to be seen in the open popup of "
                                  << box->objectName().toStdString();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center());
    ASSERT_EQ(box->currentIndex(), index) << "clicking '" << text.toStdString() << "' did not select it";
}

// Replaces the text of a line edit by typing over it, one key event per
// character (the first replaces the selected old text).
inline void TypeInto(QWidget* edit, const QString& text)
{
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

} // namespace FilterTests
