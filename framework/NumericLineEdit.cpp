#include "framework/NumericLineEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace Orvex {
namespace Gui {

NumericLineEdit::NumericLineEdit(QWidget* parent) : QLineEdit(parent) {}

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
