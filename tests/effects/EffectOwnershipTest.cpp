// The hosted effect widget has two owners while hosted: its Qt parent (the
// panel) and its reference count (the panel's reference and the host's). These
// cases end the panel's hold in every way, with and without the host still
// holding a reference; run under ASan they also show that nothing is deleted
// twice or left behind.
#include "EffectGuiCaptions.h"
#include "EffectSetupWidget.h"
#include "WidgetLeakCheck.h"

#include <QPointer>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

using Orvex::Gui::EffectGuiCaptions;
using Orvex::Gui::EffectGuiPtr;
using Orvex::Gui::EffectSetupWidget;

namespace {

enum class PanelEnd {
    Released,            // the last reference to the panel goes
    DeletedByQtParent,   // the panel was never counted; its Qt parent deletes it
    EffectWidgetCleared, // the panel lives on, SetEffectWidget(null)
};

struct OwnershipRow {
    const char* name;
    PanelEnd end;
    bool hostKeepsReference;
};
void PrintTo(const OwnershipRow& row, std::ostream* out)
{
    *out << row.name;
}


class EffectOwnership : public WidgetTest, public ::testing::WithParamInterface<OwnershipRow>
{
};

TEST_P(EffectOwnership, EffectWidgetOutlivesThePanelExactlyWhenTheHostHoldsIt)
{
    const OwnershipRow& row = GetParam();
    QWidget hostWindow;
    EffectGuiPtr gui = EffectGuiCaptions::CreateSettingsWidget(&hostWindow);
    ASSERT_TRUE(gui);
    QPointer<QWidget> effect = static_cast<QWidget*>(gui->GetWidgetPtr());

    auto panelParent = std::make_unique<QWidget>();
    boost::intrusive_ptr<EffectSetupWidget> counted;
    QPointer<EffectSetupWidget> panel;
    if (row.end == PanelEnd::DeletedByQtParent) {
        panel = new EffectSetupWidget(panelParent.get());
    } else {
        counted.reset(new EffectSetupWidget);
        panel = counted.get();
    }
    panel->SetEffectWidget(gui);
    ASSERT_EQ(effect->parentWidget(), panel.data()) << "hosting moves the widget from the host's window";
    panel->show();

    if (!row.hostKeepsReference)
        gui.reset();
    ASSERT_FALSE(effect.isNull()) << "the panel's reference keeps the widget";

    switch (row.end) {
    case PanelEnd::Released:
        counted.reset();
        EXPECT_TRUE(panel.isNull());
        break;
    case PanelEnd::DeletedByQtParent:
        panelParent.reset();
        EXPECT_TRUE(panel.isNull());
        break;
    case PanelEnd::EffectWidgetCleared:
        panel->SetEffectWidget(nullptr);
        break;
    }

    EXPECT_EQ(!effect.isNull(), row.hostKeepsReference);
    if (row.hostKeepsReference) {
        ASSERT_FALSE(effect.isNull());
        EXPECT_EQ(effect->parentWidget(), nullptr) << "handed back without a Qt parent";
        EXPECT_TRUE(effect->isHidden()) << "handed back hidden, not as a stray window";
        EXPECT_EQ(gui->GetRefCount(), 1u);
        gui.reset();
        EXPECT_TRUE(effect.isNull()) << "the host's release deletes it";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EffectOwnership,
    ::testing::Values(OwnershipRow{"PanelReleasedFirstHostKeepsAWorkingWidget", PanelEnd::Released, true},
                      OwnershipRow{"HostReleasedFirstPanelReleaseDeletesIt", PanelEnd::Released, false},
                      OwnershipRow{"PanelDeletedByQtParentHostKeepsAWorkingWidget", PanelEnd::DeletedByQtParent, true},
                      OwnershipRow{"PanelDeletedByQtParentDeletesAnUnheldWidget", PanelEnd::DeletedByQtParent, false},
                      OwnershipRow{"ClearedWidgetHeldByTheHostIsHandedBack", PanelEnd::EffectWidgetCleared, true},
                      OwnershipRow{"ClearedWidgetHeldByNobodyIsDeleted", PanelEnd::EffectWidgetCleared, false}),
    [](const ::testing::TestParamInfo<OwnershipRow>& info) { return std::string(info.param.name); });

class HandedBackEffect : public WidgetTest
{
};

// A handed-back widget still works as a settings widget, and can be hosted again.
TEST_F(HandedBackEffect, KeepsItsDataAndCanBeHostedAgain)
{
    QWidget hostWindow;
    EffectGuiPtr gui = EffectGuiCaptions::CreateSettingsWidget(&hostWindow);
    Orvex::Core::Property data("");
    data.SetChild(EffectGuiCaptions::TAG_TEXT, "kept");
    data.SetChild(EffectGuiCaptions::TAG_TRANSPARENCY, int64_t(42));
    {
        boost::intrusive_ptr<EffectSetupWidget> first(new EffectSetupWidget);
        first->SetEffectWidget(gui);
        gui->SetData(data);
    }
    EXPECT_EQ(gui->GetData(), data);

    boost::intrusive_ptr<EffectSetupWidget> second(new EffectSetupWidget);
    second->SetEffectWidget(gui);
    EXPECT_EQ(static_cast<QWidget*>(gui->GetWidgetPtr())->parentWidget(), second.get());
    EXPECT_EQ(gui->GetData(), data);
}

} // namespace
