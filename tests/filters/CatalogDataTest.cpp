// Each filter widget loaded the way the preset dialog loads it, with the
// sample catalog's constraints and defaults, gives the defaults back unchanged
// and shows a choice in every combo box.
#include "FilterTestSupport.h"
#include "WidgetLeakCheck.h"

#include "DataHelper.h"
#include "ProcConstants.h"
#include "app/SettingsStores.h"
#include "filters/SettingsWidgetAudioResample.h"
#include "filters/SettingsWidgetVideoResample.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <functional>

namespace {

// Runs each filter widget through one load and one read with catalog data. A row names the filter,
// whose id selects the data helper, the factory for the widget and the combo boxes to inspect. The
// helper supplies constraints and defaults, which go into the widget in that order, and GetData()
// must then equal the defaults. Rows are independent: each test creates its own helper and widget.
struct CatalogRow {
    const char* name;
    std::string filter;
    std::function<Orvex::Gui::ISettingsWidget*()> create;
    std::vector<const char*> boxes;
};

void PrintTo(const CatalogRow& row, std::ostream* os)
{
    *os << row.name;
}

class CatalogData : public WidgetTest, public ::testing::WithParamInterface<CatalogRow>
{};

TEST_P(CatalogData, DefaultsRoundTripAndEveryBoxHasAChoice)
{
    const CatalogRow& row = GetParam();
    // Asserted before use: without a helper there are neither constraints nor defaults to load.
    const Orvex::Conf::DataHelperPtr helper = Orvex::Conf::CreateDataHelperAuto(row.filter, std::string());
    ASSERT_NE(helper, nullptr) << "no catalog data for " << row.filter;
    Orvex::Conf::ConstraintMap constraints;
    helper->GetConstraints(constraints);
    const Orvex::Core::Property defaults = helper->GetDefaultData();

    // The factory returns a bare new object; the intrusive pointer takes the reference that keeps
    // it alive and releases it at the end of the test.
    boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> widget(row.create());
    widget->ResetControls();
    widget->SetConstraints(constraints);
    // Comes after the constraints, because a combo box can only select a value its list already
    // offers.
    widget->SetData(defaults);

    EXPECT_EQ(widget->GetData(), defaults);
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    for (const char* name : row.boxes) {
        auto* box = self->findChild<QComboBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_GT(box->count(), 0) << name;
        // An index of -1 means that nothing is selected, which can happen even with a filled list
        // when the default is not among the entries.
        EXPECT_GE(box->currentIndex(), 0) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CatalogData,
    ::testing::Values(CatalogRow{"frame_rate",
                                 Orvex::Proc::IFilterFrameRate::CLASS_ID,
                                 [] { return new Orvex::Gui::SettingsWidgetVideoResample("core"); },
                                 {"frameRateBox"}},
                      CatalogRow{"audio_resample",
                                 Orvex::Proc::IFilterResample::CLASS_ID,
                                 [] { return new Orvex::Gui::SettingsWidgetAudioResample("core"); },
                                 {"sampleRateBox", "channelsBox"}},
                      CatalogRow{"resize",
                                 Orvex::Proc::IFilterResize::CLASS_ID,
                                 [] {
                                     // Settings live in memory, so a run neither reads nor leaves
                                     // behind stored ones.
                                     return new Orvex::Gui::SettingsWidgetVideoResize(
                                         Orvex::Platform::CreateMemorySettingsManager(), "core");
                                 },
                                 {"frameSizeBox", "resizeQualityBox", "resizeMethodBox"}}),
    [](const ::testing::TestParamInfo<CatalogRow>& info) { return std::string(info.param.name); });

} // namespace
