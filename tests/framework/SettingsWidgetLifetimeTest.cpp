// Where reference counts meet Qt parenthood. Run under ASan: a double delete or
// a dangling reference shows there as a use after free.
#include "FrameworkFixtures.h"
#include "LogCapture.h"

#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace FrameworkFixtures;
using Orvex::Gui::ISettingsWidget;

namespace {

class SettingsWidgetLifetimeTest : public WidgetTest
{
};

TEST_F(SettingsWidgetLifetimeTest, TheLastReleaseDeletesAnUnparentedWidget)
{
    QPointer<QWidget> alive;
    {
        boost::intrusive_ptr<ISettingsWidget> widget(new FixtureSettingsWidget);
        alive = static_cast<QWidget*>(widget->GetWidgetPtr());
        boost::intrusive_ptr<ISettingsWidget> second = widget;
        EXPECT_EQ(widget->GetRefCount(), 2u);
        second.reset();
        EXPECT_TRUE(alive);
    }
    EXPECT_FALSE(alive);
    EXPECT_EQ(LiveCounted<FixtureSettingsWidget>::Live(), 0);
}

TEST_F(SettingsWidgetLifetimeTest, TheLastReleaseWhileParentedLeavesTheParentAndDeletesOnce)
{
    QWidget form;
    auto* layout = new QVBoxLayout(&form);
    boost::intrusive_ptr<FixtureSettingsWidget> widget(new FixtureSettingsWidget);
    layout->addWidget(widget.get());
    ASSERT_EQ(widget->parentWidget(), &form);
    QPointer<QWidget> alive = widget.get();

    widget.reset();

    EXPECT_FALSE(alive);
    EXPECT_TRUE(form.findChildren<FixtureSettingsWidget*>().isEmpty());
    EXPECT_EQ(layout->count(), 0) << "the layout no longer lists the deleted widget";
    // The form's own destruction at scope end must not touch the widget again.
}

TEST_F(SettingsWidgetLifetimeTest, AReferencedWidgetOutlivesItsDeletedParent)
{
    auto* form = new QWidget;
    auto* layout = new QVBoxLayout(form);
    boost::intrusive_ptr<FixtureSettingsWidget> widget(new FixtureSettingsWidget);
    layout->addWidget(widget.get());
    form->show();
    ASSERT_TRUE(widget->isVisible());

    delete form;

    // Still usable through its reference, with its own form intact.
    EXPECT_EQ(widget->parentWidget(), nullptr);
    EXPECT_FALSE(widget->isVisible()) << "it must not pop up as a window of its own";
    widget->levelSpin->setValue(3);
    EXPECT_EQ(widget->GetData().ChildByPath(FixtureSettingsWidget::TagLevel()).GetInt64(), 3);
    EXPECT_EQ(LiveCounted<FixtureSettingsWidget>::Live(), 1);

    widget.reset();
    EXPECT_EQ(LiveCounted<FixtureSettingsWidget>::Live(), 0);
}

TEST_F(SettingsWidgetLifetimeTest, AReferencedWidgetOutlivesAnIntermediateContainer)
{
    QWidget dialog;
    auto* page = new QWidget(&dialog);
    boost::intrusive_ptr<FixtureSettingsWidget> widget(new FixtureSettingsWidget(page));
    // Moved between containers, as a dialog moves widgets between tab pages.
    auto* otherPage = new QWidget(&dialog);
    widget->setParent(otherPage);

    delete page; // the old container no longer decides anything
    EXPECT_EQ(widget->parentWidget(), otherPage);

    delete otherPage;
    EXPECT_EQ(widget->parentWidget(), nullptr);
    EXPECT_EQ(LiveCounted<FixtureSettingsWidget>::Live(), 1);
    widget.reset();
    EXPECT_EQ(LiveCounted<FixtureSettingsWidget>::Live(), 0);
}

TEST_F(SettingsWidgetLifetimeTest, AnUnreferencedWidgetBelongsToItsParent)
{
    auto* form = new QWidget;
    QPointer<FixtureSettingsWidget> embedded = new FixtureSettingsWidget(form);
    EXPECT_EQ(embedded->GetRefCount(), 0u);

    delete form;

    EXPECT_FALSE(embedded);
    EXPECT_EQ(LiveCounted<FixtureSettingsWidget>::Live(), 0);
}

TEST_F(SettingsWidgetLifetimeTest, ADirectDeleteOfAReferencedWidgetIsReportedAsAnError)
{
    auto* widget = new FixtureSettingsWidget;
    widget->AddRef(); // a reference that is never released: nothing may touch it afterwards
    LogCapture log;

    delete widget;

    EXPECT_TRUE(log.Contains(google::GLOG_ERROR,
                             "Settings widget 'fixture' was deleted directly with 1 reference(s) left; release it instead"))
        << log.Dump();
}

} // namespace
