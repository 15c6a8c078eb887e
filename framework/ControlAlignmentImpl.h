#pragma once
#include "presetui_export.h"

#include <QPointer>
#include <QWidget>
#include <vector>

/// \brief Lines up the caption column of stacked settings widgets: the dialog asks
/// each widget for GetMaxLabelWidth, then sets the overall maximum on all of them.
class PRESETUI_EXPORT ControlAlignmentImpl
{
public:
    virtual ~ControlAlignmentImpl();

    void AddLabel(QWidget* label);
    /// The widest registered label's current width; 0 without labels.
    int GetMaxLabelWidth() const;
    /// setMinimumWidth(width) on every registered label.
    void SetLabelWidth(int width);

protected:
    std::vector<QPointer<QWidget>> m_labels; // not owned: children of the widget's form
};

// Lets qt_metacast / qobject_cast reach this base of a settings widget by name.
Q_DECLARE_INTERFACE(ControlAlignmentImpl, "ControlAlignmentImpl")
