#pragma once
// Every settings widget kind a host drives (each widget the factories hand out
// that has an input of its own, the codec chooser and a generated widget),
// loaded as the preset dialog loads it: the catalog's constraints, then its
// defaults (a format widget: a built-in preset of its container).
#include "SettingsWidget.h"

#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace LoadedWidgets {

struct Kind {
    const char* name;
    std::function<Orvex::Gui::SettingsWidgetPtr()> create; // created and loaded
    const char* input; // object name of an input a user changes; "" for the first combo box
};

inline void PrintTo(const Kind& kind, std::ostream* out)
{
    *out << kind.name;
}

std::vector<Kind> AllKinds();

// The named input of the widget (a test failure when there is none).
QWidget* Input(QWidget* widget, const char* name);

// One change as a user makes it: the next entry of a combo box (by key), a
// click on a check box, a step of a slider.
void ChangeAsAUser(QWidget* input);

} // namespace LoadedWidgets
