/*
 * Measures a group of caption labels and gives them a common minimum width; a label deleted in the
 * meantime reads as null through its QPointer and is skipped.
 */
#include "framework/ControlAlignmentImpl.h"

#include <algorithm>

ControlAlignmentImpl::~ControlAlignmentImpl() = default;

void ControlAlignmentImpl::AddLabel(QWidget* label)
{
    m_labels.emplace_back(label);
}

int ControlAlignmentImpl::GetMaxLabelWidth() const
{
    int width = 0;
    for (const QPointer<QWidget>& label : m_labels)
        if (label)
            width = std::max(width, label->width());
    return width;
}

void ControlAlignmentImpl::SetLabelWidth(int width)
{
    for (const QPointer<QWidget>& label : m_labels)
        if (label)
            label->setMinimumWidth(width);
}
