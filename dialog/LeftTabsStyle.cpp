#include "dialog/LeftTabsStyle_p.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTabWidget>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

namespace {

class LeftTabsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_TabBar_Alignment)
            return Qt::AlignLeft;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

void AlignTabBarLeft(QTabWidget* tabs)
{
    // A proxy owns its base, so it draws through a new instance of the
    // application's style, not the application's own; a style the factory
    // cannot make (a host's own class) gives way to Fusion, the dialog's.
    QStyle* base = QStyleFactory::create(QApplication::style()->objectName());
    if (!base)
        base = QStyleFactory::create(QStringLiteral("Fusion"));
    auto* style = new LeftTabsStyle(base);
    style->setParent(tabs); // a widget does not own the style it is given
    tabs->setStyle(style);
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
