#pragma once
// Controls a person would find enabled and showing nothing: a combo box with
// no entry, or with entries and none chosen. A list with nothing to offer is
// disabled (or hidden) instead.
//
//   EXPECT_TRUE(EmptyControls::NoneEnabledAndEmpty(page));
#include <QComboBox>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace EmptyControls {

inline QStringList EnabledAndEmpty(QWidget* root)
{
    QStringList found;
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isEditable())
            continue;
        if (box->count() == 0 || box->currentIndex() < 0) {
            QString where = box->objectName();
            for (const QWidget* up = box->parentWidget(); up; up = up->parentWidget()) {
                if (!up->objectName().isEmpty()) {
                    where += QStringLiteral(" in ") + up->objectName();
                    break;
                }
            }
            found << QStringLiteral("QComboBox '%1' is enabled with %2 entries and entry %3 chosen")
                         .arg(where)
                         .arg(box->count())
                         .arg(box->currentIndex());
        }
    }
    return found;
}

inline ::testing::AssertionResult NoneEnabledAndEmpty(QWidget* root)
{
    const QStringList found = EnabledAndEmpty(root);
    if (found.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << found.join(QLatin1Char('\n')).toStdString();
}

} // namespace EmptyControls
