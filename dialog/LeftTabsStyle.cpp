#include "dialog/LeftTabsStyle_p.h"

#include "framework/ApplicationStyle.h"

#include <QProxyStyle>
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
    auto* style = new LeftTabsStyle(NewApplicationStyle());
    style->setParent(tabs); // a widget does not own the style it is given
    tabs->setStyle(style);
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
