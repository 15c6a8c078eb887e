// The resize widget driven as the preset dialog drives it (ResetControls,
// SetConstraints, SetData, GetData with the catalog's constraints and
// defaults), beside a floor that does the same to the same plain Qt widgets:
// three combo boxes with the same item counts and the size-adjust policies of
// the widget's form, two line edits, a check box and two preview labels,
// nothing bound.
//
//   build/bench/bench_resize_widget --benchmark_repetitions=10
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
#include "DataHelper.h"
#include "FormatConstants.h"
#include "ProcConstants.h"
#include "app/SettingsStores.h"
#include "UiHelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

using Orvex::Core::Property;
using Orvex::Proc::IResize;

struct Catalog {
    Orvex::Conf::ConstraintMap constraints;
    Property defaults;
};

const Catalog& ResizeCatalog()
{
    static const Catalog catalog = [] {
        Catalog loaded;
        const auto helper = Orvex::Conf::CreateDataHelperAuto(Orvex::Proc::IFilterResize::CLASS_ID, std::string());
        helper->GetConstraints(loaded.constraints);
        loaded.defaults = helper->GetDefaultData();
        return loaded;
    }();
    return catalog;
}

boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> CreateResizeWidget()
{
    return CreateUiHelper(Orvex::Platform::CreateMemorySettingsManager(), Orvex::Proc::IFilterResize::CLASS_ID,
                          std::string(), "core")
        ->CreateSettingsWidget(0);
}

void BM_ResizeWidgetDrive(benchmark::State& state)
{
    const Catalog& catalog = ResizeCatalog();
    const boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> widget = CreateResizeWidget();
    for (auto _ : state) {
        widget->ResetControls();
        widget->SetConstraints(catalog.constraints);
        widget->SetData(catalog.defaults);
        benchmark::DoNotOptimize(widget->GetData());
    }
}
BENCHMARK(BM_ResizeWidgetDrive)->Unit(benchmark::kMicrosecond);

// The same widgets filled and read by hand: the frame-size list (6 fixed
// entries and 15 sizes), the qualities the catalog offers, the four modes, the
// two sizes and the two preview pictures (loaded once, as a careful widget does).
class FloorResize : public QWidget
{
public:
    FloorResize()
        : frameSize(new QComboBox(this)), quality(new QComboBox(this)), method(new QComboBox(this)),
          width(new QLineEdit(this)), height(new QLineEdit(this)), lock(new QCheckBox(this)), image1(new QLabel(this)),
          image2(new QLabel(this)), original(QStringLiteral(":/SettingsWidgetVideoResize/mode_original.png")),
          letterbox(QStringLiteral(":/SettingsWidgetVideoResize/mode_letterbox.png"))
    {
    }

    void Drive(int qualityCount)
    {
        frameSize->clear();
        quality->clear();
        method->clear();
        for (int i = 0; i < 21; ++i)
            frameSize->addItem(QString::number(i), QString::number(i));
        for (int i = 0; i < qualityCount; ++i)
            quality->addItem(QString::number(i), QString::number(i));
        for (const char* mode : {"letterbox", "stretch", "crop", "auto"})
            method->addItem(QString::fromLatin1(mode), QString::fromLatin1(mode));
        frameSize->setCurrentIndex(0);
        quality->setCurrentIndex(0);
        method->setCurrentIndex(0);
        width->setText(QStringLiteral("1280"));
        height->setText(QStringLiteral("720"));
        image1->setPixmap(original);
        image2->setPixmap(letterbox);
        benchmark::DoNotOptimize(frameSize->currentData());
        benchmark::DoNotOptimize(quality->currentData());
        benchmark::DoNotOptimize(method->currentData());
        benchmark::DoNotOptimize(width->text().toLongLong());
        benchmark::DoNotOptimize(height->text().toLongLong());
        benchmark::DoNotOptimize(lock->isChecked());
    }

    QComboBox* frameSize;
    QComboBox* quality;
    QComboBox* method;
    QLineEdit* width;
    QLineEdit* height;
    QCheckBox* lock;
    QLabel* image1;
    QLabel* image2;
    const QPixmap original;
    const QPixmap letterbox;
};

void BM_ResizeFloorDrive(benchmark::State& state)
{
    const Catalog& catalog = ResizeCatalog();
    const std::string qualityTag = IResize::CLASS_ID + Property::SEPARATOR + IResize::METHOD;
    int qualityCount = 2;
    if (const auto found = catalog.constraints.find(qualityTag); found != catalog.constraints.end()) {
        const auto counter = Orvex::Conf::FakeConstraintConsumer::Create();
        found->second->Apply(counter);
        qualityCount = static_cast<int>(counter->GetValue().Count());
    }
    FloorResize floor;
    // A box that grows to its longest entry re-measures on every new entry:
    // the floor's boxes do what the form's do.
    {
        const auto widget = CreateResizeWidget();
        const auto* form = static_cast<const QWidget*>(widget->GetWidgetPtr());
        const auto policy = [form](const char* name) {
            const auto* box = form->findChild<const QComboBox*>(QString::fromLatin1(name));
            return box ? box->sizeAdjustPolicy() : QComboBox::AdjustToContentsOnFirstShow;
        };
        floor.frameSize->setSizeAdjustPolicy(policy("frameSizeBox"));
        floor.quality->setSizeAdjustPolicy(policy("resizeQualityBox"));
        floor.method->setSizeAdjustPolicy(policy("resizeMethodBox"));
    }
    for (auto _ : state)
        floor.Drive(qualityCount);
}
BENCHMARK(BM_ResizeFloorDrive)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
