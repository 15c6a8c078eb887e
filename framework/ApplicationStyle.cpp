/*
 * Makes a fresh style from the name of the application's current one, or Fusion when the factory
 * returns null.
 */
#include "framework/ApplicationStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace Orvex {
namespace Gui {

QStyle* NewApplicationStyle()
{
    if (QStyle* copy = QStyleFactory::create(QApplication::style()->objectName()))
        return copy;
    return QStyleFactory::create(QStringLiteral("Fusion"));
}

} // namespace Gui
} // namespace Orvex
