#pragma once
// Finds texts that a user would not see whole in a shown widget tree.
//
// Walks every visible widget under root (root included) and measures, with the
// widget's own font and its style's geometry, each text it draws against the
// room the style gives that text:
//   - QLabel: plain text with the label's margin, indent, mnemonic and word-wrap
//     rules (a wrapped label fits when its lines fit its height), rich text by
//     the label's own size for its width;
//   - QPushButton, QToolButton, QCheckBox, QRadioButton: the style's contents
//     rectangle, less icon, indicator and menu arrow;
//   - QComboBox: the current text and every item against the edit field;
//   - QTabBar: every tab's text against the style's text rectangle of its tab.
// A text that fits its own room but is cut off by an ancestor (a fixed-size
// window, a squeezed frame) is reported too. Hidden widgets (a tab page that is
// not current, a frame a mode hides) are skipped: show each state to check it.
//
//   page->show();
//   QApplication::processEvents();           // layouts settle on show
//   EXPECT_TRUE(TextFit::AllTextsFit(page));  // one line per clipped text
#include <gtest/gtest.h>

#include <string>
#include <vector>

class QWidget;

namespace TextFit {

// One readable line per text that does not fit, e.g.
//   QComboBox 'codecBox' item 2 "Windows Media Audio 2": needs 150 px, has 141 px
std::vector<std::string> FindClippedTexts(const QWidget* root);

// Success when FindClippedTexts finds nothing; otherwise its lines.
::testing::AssertionResult AllTextsFit(const QWidget* root);

} // namespace TextFit
