#include "framework/NumericLineEdit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace Orvex {
namespace Gui {

NumericLineEdit::NumericLineEdit(QWidget* parent) : QLineEdit(parent)
{
    AlignToStart();
}

// A number reads left to right in every script, so Qt lays the text out left
// to right and, left to itself, puts it on the left also in a mirrored form,
// away from the label above it. It starts on the side its row reads from.
void NumericLineEdit::AlignToStart()
{
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    setAlignment((isRightToLeft() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | vertical);
}

void NumericLineEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        AlignToStart();
}

void NumericLineEdit::focusOutEvent(QFocusEvent* event)
{
    // Reported whether or not the text changed or passes the validator: the
    // owner corrects and stores the value on every end of an edit.
    emit editingFinished();
    QLineEdit::focusOutEvent(event);
}

void NumericLineEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit editingFinished();
        QLineEdit::keyPressEvent(event);
        break;
    case Qt::Key_Comma:
    case Qt::Key_Period:
        // Whole numbers only: decimal and group separators never reach the text.
        event->accept();
        break;
    default:
        QLineEdit::keyPressEvent(event);
        break;
    }
}

} // namespace Gui
} // namespace Orvex
