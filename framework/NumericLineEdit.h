#pragma once
#include "presetui_export.h"

#include <QLineEdit>

namespace Orvex {
namespace Gui {

/// \brief A line edit for whole numbers that reports the end of an edit eagerly:
/// editingFinished() on every focus loss and on Return or Enter, changed or not.
/// Comma and full stop never reach the text. The number starts on the side
/// its form reads from: the right in a mirrored (right-to-left) form.
class PRESETUI_EXPORT NumericLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit NumericLineEdit(QWidget* parent = nullptr);

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void AlignToStart();
};

} // namespace Gui
} // namespace Orvex
