#pragma once
#include "presetui_export.h"

#include <QObject>
#include <QString>
#include <string>

namespace Orvex {
namespace Gui {
class SettingsWidgetImpl;

/// \brief Turns the change signal of one generated input into a setting-change
/// notification of its widget under the input's tag.
///
/// Every slot ignores its argument: the tag alone says what changed.
class PRESETUI_EXPORT ControlEventSink : public QObject
{
    Q_OBJECT
public:
    ControlEventSink(SettingsWidgetImpl* widget, std::string tag);

    const std::string& Tag() const { return m_tag; }

public slots:
    void onComboCurrentIndexChanged(int);
    void onEditTextChanged(const QString&);
    void onSliderValueChanged(int);
    void onSpinValueChanged(int);
    void onCheckBoxValueChanged(int);

private:
    void Notify();

    SettingsWidgetImpl* m_widget; // not owned: the widget owns this sink
    std::string m_tag;
};

} // namespace Gui
} // namespace Orvex
