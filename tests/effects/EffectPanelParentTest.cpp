// A host holds a counted panel that sits in its window. When the window goes
// first, the panel must outlive it while the host's reference remains, as every
// settings widget does; run under ASan, a panel deleted with its window makes
// the host's later release a use after free.
#include "EffectSetupWidget.h"
#include "EffectTestDoubles.h"
#include "WidgetLeakCheck.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using Orvex::Gui::EffectSetupWidget;

namespace {

class EffectPanelParent : public WidgetTest
{
};

TEST_F(EffectPanelParent, AHeldPanelOutlivesItsDestroyedWindowAndStillWorks)
{
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    boost::intrusive_ptr<Orvex::Gui::IEffectPanel> panel(new EffectSetupWidget);
    const QPointer<EffectSetupWidget> alive = dynamic_cast<EffectSetupWidget*>(panel.get());
    layout->addWidget(alive);
    boost::intrusive_ptr<EffectTest::FakeEffectGui> effect(new EffectTest::FakeEffectGui);
    const QPointer<QWidget> effectAlive = effect.get();
    panel->SetEffectWidget(effect);
    effect.reset(); // the panel's reference alone keeps it
    window->show();

    delete window;

    ASSERT_FALSE(alive.isNull()) << "the host still holds the panel";
    EXPECT_EQ(alive->parentWidget(), nullptr);
    EXPECT_TRUE(alive->isHidden()) << "it must not pop up as a window of its own";
    EXPECT_FALSE(effectAlive.isNull()) << "the hosted effect widget stays with the panel";

    std::vector<std::string> journal;
    EffectTest::RecordingSink sink;
    sink.Init("host", &journal);
    panel->RegisterSink(&sink);
    QTest::mouseClick(alive->findChild<QPushButton*>(QStringLiteral("pushButton_Apply")), Qt::LeftButton);
    EXPECT_EQ(journal, std::vector<std::string>{"Apply@host"});
    panel->UnregisterSink(&sink);

    panel.reset();
    EXPECT_TRUE(alive.isNull()) << "the host's release deletes it";
    EXPECT_TRUE(effectAlive.isNull()) << "and its effect widget with it";
}

TEST_F(EffectPanelParent, AnUnheldPanelGoesWithItsWindow)
{
    auto* window = new QWidget;
    const QPointer<EffectSetupWidget> panel = new EffectSetupWidget(window);

    delete window;

    EXPECT_TRUE(panel.isNull());
}

} // namespace
