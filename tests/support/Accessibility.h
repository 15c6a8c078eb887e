#pragma once
// What a screen reader announces for the controls of a shown widget tree, to
// find the controls it would announce without a name.
//
// A control's spoken name is, in the order assistive technology takes it:
//   - its accessibleName;
//   - else the text of a label for it (Qt's Label relation: a sibling QLabel
//     whose buddy it is, or the title of the group box it sits in);
//   - else the Name of its QAccessibleInterface, unless that is only the
//     control's value: on Linux Qt names a combo box after its current item,
//     and a value ("H.264", "128") says nothing of what is chosen.
// A name must hold two letters or digits: "...", "*" or a placeholder "p"
// left on a button name nothing.
//
// Input controls are the shown widgets under root (root included unless it is
// a window) that take focus, enabled or not (a disabled control is still
// announced); the parts inside a combo box or spin box (its line edit) are
// named by their box. A tab bar is named by the titles of its tabs.
//
//   page->show();
//   QApplication::processEvents();
//   EXPECT_TRUE(Accessibility::AllControlsNamed(page));   // one line per unnamed control
#include <gtest/gtest.h>

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace Accessibility {

// The name a screen reader announces for the control; empty when it has none.
QString SpokenName(QWidget* control);

// The input controls under root, as above, in the order of the widget tree.
QList<QWidget*> InputControls(QWidget* root);

// One line per input control without a spoken name, e.g.
//   QComboBox 'codecBox' in Orvex::Gui::CodecSelectionDialog 'CodecSelectionDialog' < QWidget 'audioTab' < ...
//       (reads only its value "AAC")
QStringList UnnamedControls(QWidget* root);

// Success when UnnamedControls finds nothing; otherwise its lines.
::testing::AssertionResult AllControlsNamed(QWidget* root);

// One line per input control whose description (its accessibleDescription,
// else its tool tip) is rich text: a screen reader reads the markup out.
QStringList MarkedUpDescriptions(QWidget* root);

// Success when MarkedUpDescriptions finds nothing; otherwise its lines.
::testing::AssertionResult AllDescriptionsPlain(QWidget* root);

// --- What a screen reader is handed -----------------------------------------
// AT-SPI passes the Name of a control's QAccessibleInterface on as it stands
// and few screen readers follow the Label relation, so the checks below look
// at the interface alone.

// The Name of the control's interface, unless that is only its value (its
// current item, its text); empty when it has none.
QString AccessibleName(QWidget* control);

// The words of the label whose buddy the control is ("&Quality:" gives
// "Quality"); empty without one.
QString LabelWords(QWidget* control);

// One line for each thing a screen reader would announce wrongly under root
// (as shown):
//   - a combo box, edit, spin box, slider, check box or text view whose
//     accessible name is missing, only its value, or not the words of its
//     label;
//   - a slider beside a label that shows its value (the nearest label in its
//     parent that starts with a number and labels nothing) whose accessible
//     value is not that label's text, or whose numeric value is not that
//     number ("28 (Medium)" on the screen, 23 of 0-51 announced);
//   - a picture (a label showing a pixmap) with neither a name nor marked as
//     decoration (an interface that is not showing);
//   - a toggle button (a checkable push or tool button) named only by its
//     text, which for a toggle usually says what a click does and changes
//     with its state;
//   - a multi-line text view without the text role and a text interface;
//   - a control whose description repeats its name.
QStringList ScreenReaderFaults(QWidget* root);

// Success when ScreenReaderFaults finds nothing; otherwise its lines.
::testing::AssertionResult HeardAsShown(QWidget* root);

// "QComboBox 'codecBox' in QFrame 'base' < SettingsWidgetAudioCodec ''": the
// class and object name of the control and of each parent up to its window.
QString Describe(const QWidget* control);

} // namespace Accessibility
