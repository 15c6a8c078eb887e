#include "WidgetHelpers.h"
#include "WidgetHelpers_p.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QVariant>

namespace Orvex {
namespace GUI {

namespace {

const char* const kFixedProperty = "fixedComboBox";
// Set while a box waits for its list view.
const char* const kPendingProperty = "orvexListViewPending";

// A box builds its whole drop-down (container, view, scrollers, selection model)
// the first time anything asks for its view; most boxes are never opened. The
// list view is therefore installed when the popup is first needed: on the press
// or key that opens it, or from AdvancedComboBox::showPopup. It replaces the
// default view then, as it would have replaced it at once.
class ListViewInstaller : public QObject
{
public:
    using QObject::QObject;

    static ListViewInstaller* Instance()
    {
        // One for all boxes; it goes with the application.
        static QPointer<ListViewInstaller> instance;
        if (!instance)
            instance = new ListViewInstaller(QCoreApplication::instance());
        return instance;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            if (auto* box = qobject_cast<QComboBox*>(watched))
                InstallPendingListView(box);
            break;
        default: break;
        }
        return false;
    }
};

// Whether the box has built its popup already (someone asked for its view).
bool HasPopup(const QComboBox* box)
{
    for (const QObject* child : box->children()) {
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->windowType() == Qt::Popup)
            return true;
    }
    return false;
}

} // namespace

void InstallPendingListView(QComboBox* comboBox)
{
    if (!comboBox || !comboBox->property(kPendingProperty).toBool())
        return;
    comboBox->setProperty(kPendingProperty, QVariant());
    comboBox->removeEventFilter(ListViewInstaller::Instance());
    // A view set by other code since FixComboBox stays, as it would have had
    // FixComboBox replaced the view at once.
    if (HasPopup(comboBox) && qstrcmp(comboBox->view()->metaObject()->className(), "QComboBoxListView") != 0)
        return;
    comboBox->setView(new QListView(comboBox));
}

void RoundWidgetCorners(QWidget* widget)
{
    if (!widget)
        return;
    widget->setAttribute(Qt::WA_StyledBackground, true);
    widget->setProperty("roundedCorners", true);
    // Style sheets match properties when the widget is polished: a widget that
    // is not polished yet picks the mark up at its first polish anyway.
    if (widget->testAttribute(Qt::WA_WState_Polished)) {
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
    }
}

void FixComboBox(QComboBox* comboBox)
{
    if (!comboBox)
        return;
    // Idempotent: a second call must not replace the view again (that would
    // drop the selection model other code may hold).
    if (comboBox->property(kFixedProperty).toBool())
        return;
    comboBox->setProperty(kFixedProperty, true);
    // Waits even when the box has built its drop-down already (a box that
    // adjusts to its contents builds it with its first entry): the list view
    // is a view, a selection model and scroll bars more.
    comboBox->setProperty(kPendingProperty, true);
    comboBox->installEventFilter(ListViewInstaller::Instance());
}

} // namespace GUI
} // namespace Orvex
