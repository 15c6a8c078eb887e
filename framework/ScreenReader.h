#pragma once
// What a screen reader hears of the library's controls where Qt's own
// accessible interfaces say too little or the wrong thing.
#include "presetui_export.h"

#include <QString>

#include <functional>

class QLabel;
class QSlider;
class QTextEdit;
class QWidget;

namespace Orvex {
namespace Gui {

/// \brief Names every control after the label whose buddy it is.
///
/// Qt on Linux announces a combo box by its current item ("1920 x 1080"),
/// leaving its label to a relation that screen readers rarely read; a
/// slider or an edit gets the label's text with its colon. Each buddy under
/// root gets the label's words as its accessible name ("Frame size"), and
/// keeps them through a language change. Labels made later are found the
/// next time root is shown. Call it once a form is set up:
/// \code
/// m_ui->setupUi(this);
/// NameControlsAfterLabels(this);
/// \endcode
PRESETUI_EXPORT void NameControlsAfterLabels(QWidget* root);

/// The words of a label's text as a name: without its mnemonic marker and
/// without a closing colon ("&Quality:" gives "Quality").
PRESETUI_EXPORT QString LabelWords(const QString& labelText);

/// \brief Has the slider announce the value the screen shows for it.
///
/// A slider whose number runs against its position (a quality where the
/// left end is best) shows that number in a label of its own. Its accessible
/// value then is the label's text ("28 (Medium)") and its numeric value the
/// shown number; toShown maps a slider position to that number and
/// toSlider back (a screen reader may set the value).
PRESETUI_EXPORT void AnnounceShownValue(QSlider* slider, QLabel* shownIn, std::function<int(int)> toShown,
                                        std::function<int(int)> toSlider);

/// \brief Leaves a picture that only decorates out of what a screen reader
/// presents (the arrow between two previews).
PRESETUI_EXPORT void MarkDecorative(QWidget* picture);

/// \brief Has a read-only text view announced as text that can be read
/// line by line, not as a label (Qt gives a QTextBrowser a label's role).
PRESETUI_EXPORT void AnnounceAsTextView(QTextEdit* view);

} // namespace Gui
} // namespace Orvex
