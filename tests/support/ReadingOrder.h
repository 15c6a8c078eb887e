#pragma once
// The order in which a person reads the controls of a form, and the order in
// which the Tab key really visits them, to compare the two.
//
// Reading order: top to bottom, then left to right, or right to left where
// the root's layout is mirrored (Qt::RightToLeft, as in Arabic). Two controls are on the
// same row when their vertical extents overlap by more than half of the
// smaller height (a slider beside a taller combo box is on its row; a label
// row and the field row under it are not). A group box is read whole where it
// stands: its controls come one after another, ordered among themselves by the
// same rule, and the box takes its place among its neighbours by its own
// top corner on the side reading starts from (a form of two group boxes side
// by side is read box by box, not row by row across both). A scroll area is
// read the same way, its controls where they stand in its page, however far
// it is scrolled.
//
//   page->show();
//   QApplication::setActiveWindow(page->window());
//   const QList<QWidget*> expected = ReadingOrder::Sorted(page, ReadingOrder::TabControls(page));
//   const QList<QWidget*> visited = ReadingOrder::TabChain(page, expected.front());
//   EXPECT_EQ(ReadingOrder::Names(visited), ReadingOrder::Names(expected));
#include <QList>
#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace ReadingOrder {

// The controls under root (root excluded) that Tab can reach now: shown,
// enabled, accepting Qt::TabFocus and taking focus themselves (a spin box's
// inner line edit, whose focus goes to its spin box, is not one of them).
QList<QWidget*> TabControls(const QWidget* root);

// The controls in reading order, positions taken relative to root; the
// direction is root's layout direction.
QList<QWidget*> Sorted(const QWidget* root, QList<QWidget*> controls);

// Puts the focus on start and presses Tab (QTest key events to the focused
// widget) until the focus leaves root or comes back to a control already
// visited; returns the focused controls inside root in the order they were
// reached, start first. The window of root must be the active window.
QList<QWidget*> TabChain(const QWidget* root, QWidget* start);

// "QComboBox 'codecBox' in 'CodecSelectionDialog' at 33,156"-like names, for
// failure messages that say which control is out of place.
QString Describe(const QWidget* control);
std::vector<std::string> Names(const QList<QWidget*>& controls);

} // namespace ReadingOrder
