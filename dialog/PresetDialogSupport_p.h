#pragma once
// Small helpers shared by the preset dialog and its streams.
#include "FormatConstants.h"
#include "Property.h"
#include "PropertySerializer.h"
#include "SettingsWidget.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLayout>
#include <QMetaObject>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

// The dialog's localization domain: codec names, value labels, rule descriptions.
inline const char* const DOMAIN = "core";

// A stream's codec choice: codec key, separator, codec id tag.
inline std::string CodecChoicePath(const std::string& codecKey)
{
    return codecKey + Core::Property::SEPARATOR + Conf::IFormatCodec::TAG_CODEC_ID;
}

// Runs an action when the watched object receives an event of one type. A
// filter sees the event before the object does: the action must not rely on
// the object's own handling of it.
class EventHook : public QObject
{
public:
    EventHook(QObject* watched, QEvent::Type type, std::function<void()> action)
        : QObject(watched), m_type(type), m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == m_type)
            m_action();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_action;
};

// The serializer writes UTF-8: shown as such, non-ASCII names stay readable.
inline QString SerializedText(const Core::Property& tree)
{
    std::string text;
    Core::PropertySerializer::Serialize(tree, Core::DataOutputString::Create(&text), true);
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// A placed widget with an advanced section shows it as the button says and follows the button.
inline void ConnectAdvancedHook(QWidget* widget, QAbstractButton* button)
{
    if (!widget || !button)
        return;
    const QVariant declared = widget->property(ISettingsWidget::HAS_ADVANCED_SETTINGS.c_str());
    if (!declared.isValid() || !declared.toBool())
        return;
    QMetaObject::invokeMethod(widget, "showAdvancedSettings", Q_ARG(bool, button->isChecked()));
    QObject::connect(button, SIGNAL(clicked(bool)), widget, SLOT(showAdvancedSettings(bool)), Qt::UniqueConnection);
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
