/*
 * Checks that a group of labels reports its widest member and passes one width on to all of them,
 * first with bare labels and then through two whole settings widgets. The order is the same
 * throughout: add the labels, ask for the maximum, then set a common width.
 */
#include "FrameworkFixtures.h"

#include "framework/ControlAlignmentImpl.h"

#include <QLabel>
#include <QLayout>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class ControlAlignmentImplTest : public WidgetTest
{
protected:
    ControlAlignmentImpl alignment;
};

TEST_F(ControlAlignmentImplTest, NoLabelsMeansZeroWidth)
{
    EXPECT_EQ(alignment.GetMaxLabelWidth(), 0);
    alignment.SetLabelWidth(50); // nothing to set, nothing to fail
}

TEST_F(ControlAlignmentImplTest, WidestLabelIsReportedAndTheWidthIsSetOnAll)
{
    QWidget form;
    auto* narrow = new QLabel(QStringLiteral("A"), &form);
    auto* wide = new QLabel(QStringLiteral("Compression level"), &form);
    // No layout manages these labels, so resize alone decides the widths: the larger of 30 and 120
    // is reported.
    narrow->resize(30, 20);
    wide->resize(120, 20);
    alignment.AddLabel(narrow);
    alignment.AddLabel(wide);

    EXPECT_EQ(alignment.GetMaxLabelWidth(), 120);

    alignment.SetLabelWidth(150);
    EXPECT_EQ(narrow->minimumWidth(), 150);
    EXPECT_EQ(wide->minimumWidth(), 150);
}

TEST_F(ControlAlignmentImplTest, LabelsThatWentAwayAreSkipped)
{
    QLabel kept(QStringLiteral("kept"));
    kept.resize(40, 20);
    auto* gone = new QLabel(QStringLiteral("gone"));
    gone->resize(400, 20);
    alignment.AddLabel(&kept);
    alignment.AddLabel(gone);
    // The deleted label was the wider one, so counting it would give 400 instead of 40.
    delete gone;

    EXPECT_EQ(alignment.GetMaxLabelWidth(), 40);
    alignment.SetLabelWidth(60);
    EXPECT_EQ(kept.minimumWidth(), 60);
}

TEST_F(ControlAlignmentImplTest, StackedWidgetsLineUpTheirCaptions)
{
    FrameworkFixtures::FixtureSettingsWidget first;
    FrameworkFixtures::FixtureSettingsWidget second;
    second.levelLabel->setText(QStringLiteral("A much longer caption than the other"));
    first.show();
    second.show();
    const int widest = std::max(first.GetMaxLabelWidth(), second.GetMaxLabelWidth());
    ASSERT_GT(second.GetMaxLabelWidth(), first.GetMaxLabelWidth());

    first.SetLabelWidth(widest);
    second.SetLabelWidth(widest);
    // Applies the new minimum widths at once; otherwise the layout would wait for the event loop
    // and width() would still be the old one.
    first.layout()->activate();

    EXPECT_GE(first.modeLabel->width(), widest);
    EXPECT_GE(first.levelLabel->width(), widest);
}

} // namespace
