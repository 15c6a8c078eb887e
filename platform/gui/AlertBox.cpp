#include "AlertBox.h"

#include <QStyle>
#include <QVariant>

namespace Orvex {
namespace Util {

namespace {

AlertBox::Hook& CurrentHook()
{
    static AlertBox::Hook hook;
    return hook;
}

QMessageBox::Icon IconForLevel(int level)
{
    switch (level) {
    case AlertBox::LevelWarning:
        return QMessageBox::Warning;
    case AlertBox::LevelInformation:
        return QMessageBox::Information;
    case AlertBox::LevelQuestion:
        return QMessageBox::Question;
    case AlertBox::LevelCritical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QMessageBox::StandardButton AlertBox::Exec(int level, const QString& title, const QString& text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton, QWidget* parent,
                                           Qt::WindowFlags flags)
{
    if (const Hook& hook = CurrentHook()) {
        Request request;
        request.level = level;
        request.title = title;
        request.text = text;
        request.buttons = buttons;
        request.defaultButton = defaultButton;
        request.parent = parent;
        request.flags = flags;
        return hook(request);
    }

    if (buttons == QMessageBox::NoButton)
        buttons = QMessageBox::Ok;
    QMessageBox box(IconForLevel(level), title, text, buttons, parent, flags);
    // Alerts quote names from preset files and from the user: "<img src=...>"
    // in one is text to show, never markup to render.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

AlertBox::Hook AlertBox::SetTestHook(Hook hook)
{
    Hook previous = std::move(CurrentHook());
    CurrentHook() = std::move(hook);
    return previous;
}

AlertBox::ScopedAnswer::ScopedAnswer(QMessageBox::StandardButton answer) : m_answer(answer)
{
    // The hook captures this, so the object must outlive its installation. Nested instances must
    // end in reverse order, because each destructor reinstates the hook it displaced.
    m_previous = SetTestHook([this](const Request& request) {
        m_requests.push_back(request);
        return m_answer;
    });
}

AlertBox::ScopedAnswer::~ScopedAnswer()
{
    SetTestHook(std::move(m_previous));
}

void ApplyWidgetStyle(QWidget* widget, const char* style, const char* propertyName)
{
    if (!widget || !propertyName)
        return;
    // A null style is stored as an empty string, so the property stays set.
    widget->setProperty(propertyName, QVariant(QString::fromUtf8(style ? style : "")));
    // Style sheets evaluate property selectors at polish time only.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace Util
} // namespace Orvex
