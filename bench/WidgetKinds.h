/*
 * Pairs widget factories with ready-made constraints and data, so that a benchmark can time a
 * widget without paying for the preparation of its input. Kinds() builds the table on its first
 * call and keeps it, and KindNamed() picks one entry from it. A caller then makes a widget with
 * the entry's create, passes it to Drive() with the entry's load, and calls FlushDeferredDeletes()
 * after letting widgets go. RunBenchmarks() supplies the process around this: the QApplication
 * that widgets need, logging, and the registration callback.
 */
#pragma once
// The settings widgets a host drives, with the constraints and data that drive
// them, for the widget benchmarks: each widget the factories make, the codec
// chooser and generated widgets. Drive() is what the preset dialog does to a
// widget: ResetControls, SetConstraints, SetData, GetData.
#include "CodecSelectionDialog.h"
#include "DataHelper.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "ProcConstants.h"
#include "SettingsWidget.h"
#include "UiHelpers.h"
#include "WidgetGenerator.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"
#include "conf/Constraints.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <glog/logging.h>

#include <functional>
#include <string>
#include <vector>

namespace WidgetKinds {

using Orvex::Conf::ConstraintMap;
using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::IFormatFile;
using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::ISettingsWidget;
using Orvex::Gui::SettingsWidgetPtr;
namespace Proc = Orvex::Proc;

inline const std::string kDomain = "core";

// ---------------------------------------------------------------------------
// The widgets and what drives them

struct Load {
    ConstraintMap constraints;
    Property data;
};

// One benchmark case. The load is computed once when the entry is built, while create makes a new
// widget on each call. The factories' lambdas capture their arguments by value, so create stays
// usable after the function that built the entry has returned.
struct Kind {
    std::string name;
    std::function<SettingsWidgetPtr()> create;
    Load load;
};

inline void Drive(ISettingsWidget& widget, const Load& load)
{
    widget.ResetControls();
    // Constraints go in before data: in a generated load, the combo value "c" is one of the five
    // entries that the constraints supply.
    widget.SetConstraints(load.constraints);
    widget.SetData(load.data);
    // Marks the result as used, so the compiler cannot drop the read-back as dead work.
    benchmark::DoNotOptimize(widget.GetData());
}

// Widgets that a release left to the event loop.
inline void FlushDeferredDeletes()
{
    // A null receiver means every object with such an event pending. RunBenchmarks() never enters
    // exec(), so without this call widgets released through deleteLater() could pile up between
    // iterations.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline Load HelperLoad(const std::string& kind, const std::string& id)
{
    Load load;
    const Orvex::Conf::DataHelperPtr helper = Orvex::Conf::CreateDataHelperAuto(kind, id);
    // Without a helper the load stays empty, and the kind is still listed under its name.
    if (!helper)
        return load;
    helper->GetConstraints(load.constraints);
    load.data = helper->GetDefaultData();
    return load;
}

// A codec widget (filter: the codec key) or a filter widget (codec: empty).
inline Kind Stream(const std::string& name, const std::string& filter, const std::string& codec)
{
    return {name,
            [filter, codec] {
                // The settings manager is requested inside the lambda, once per widget, and not
                // shared through the entry.
                return CreateUiHelper(Orvex::Platform::CreateMemorySettingsManager(), filter, codec, kDomain)
                    ->CreateSettingsWidget(0);
            },
            HelperLoad(filter, codec)};
}

inline Kind Format(const std::string& name, const std::string& container)
{
    Load load;
    if (const auto helper = Orvex::Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, container))
        helper->GetConstraints(load.constraints);
    // The first preset whose container matches supplies the data. With no match the data stays a
    // default Property. The ChildExists test guards the lookup for presets that have no container
    // tag.
    for (const auto& preset : Orvex::Platform::ActiveCatalog()->Presets()) {
        const Property data = preset->CopyPresetData();
        if (data.ChildExists(IFormatFile::TAG_CONTAINER) && data[IFormatFile::TAG_CONTAINER].GetString() == container) {
            load.data = data;
            break;
        }
    }
    return {name, [container] { return CreateUiHelperFormat(container, kDomain)->CreateSettingsWidget(); },
            std::move(load)};
}

inline Orvex::Conf::ConstraintPtr List(const std::vector<std::string>& values)
{
    std::vector<Orvex::Conf::ValueListConstraint::Entry> entries;
    for (const std::string& value : values)
        entries.push_back({value, Property("", value)});
    return Orvex::Conf::ValueListConstraint::Create(std::move(entries));
}

inline Kind Chooser()
{
    Load load;
    load.constraints[IFormatCodec::TAG_CODEC_ID] =
        List({IFormatCodec::CODEC_ID_AUTO, IFormatCodecVideo::CODEC_ID_H264, IFormatCodecVideo::CODEC_ID_H265,
              IFormatCodecVideo::CODEC_ID_MPEG4, IFormatCodecVideo::CODEC_ID_VP9, IFormatCodecVideo::CODEC_ID_AV1});
    load.data = Property(IPreset::KEY_FILTER_VIDEO_CODEC);
    // The chosen codec is one of the six listed in the constraint above.
    load.data.SetChild(IFormatCodec::TAG_CODEC_ID, IFormatCodecVideo::CODEC_ID_H264);
    return {"codec_chooser",
            [] {
                return SettingsWidgetPtr(
                    new Orvex::Gui::CodecSelectionDialog(IPreset::KEY_FILTER_VIDEO_CODEC, kDomain));
            },
            std::move(load)};
}

// A generated widget of fields inputs, a fifth of each control type, each with
// a caption; combo boxes offer five values, spin boxes and sliders 0 to 100.
inline Kind Generated(int fields)
{
    // Pointers to the constants themselves, not copies: the branches below tell the types apart by
    // address. A copied string would match none of them and fall through to the numeric branch.
    const std::string* types[] = {&ISettingsWidget::CONTROL_TYPE_COMBO, &ISettingsWidget::CONTROL_TYPE_EDIT,
                                  &ISettingsWidget::CONTROL_TYPE_SLIDER, &ISettingsWidget::CONTROL_TYPE_SPIN,
                                  &ISettingsWidget::CONTROL_TYPE_CHECKBOX};
    Property description("description");
    Load load;
    load.data = Property("");
    const auto range = Orvex::Conf::IntRangeConstraint::Create(0, 100);
    const auto choices = List({"a", "b", "c", "d", "e"});
    for (int i = 0; i < fields; ++i) {
        const std::string tag = "field" + std::to_string(i);
        // Must remain a reference for the address comparisons. Field 7 gives 7 % 5 = 2, a slider
        // tagged "field7" with the value 7.
        const std::string& type = *types[i % 5];
        Property& parameter = description.SetChild(std::to_string(i));
        parameter.SetChild(ISettingsWidget::KEY_PARAMETER_ID, tag);
        parameter.SetChild(ISettingsWidget::KEY_CONTROL_TYPE_ID, type);
        parameter.SetChild(ISettingsWidget::KEY_LABEL_LID, "Field " + std::to_string(i));
        if (&type == &ISettingsWidget::CONTROL_TYPE_COMBO) {
            load.constraints[tag] = choices;
            load.data.SetChild(tag, std::string("c"));
        } else if (&type == &ISettingsWidget::CONTROL_TYPE_EDIT) {
            load.data.SetChild(tag, "text " + std::to_string(i));
        } else if (&type == &ISettingsWidget::CONTROL_TYPE_CHECKBOX) {
            // Checkboxes sit at 4, 9, 14 and so on, so their values alternate: field 4 is true,
            // field 9 false.
            load.data.SetChild(tag, i % 2 == 0);
        } else {
            load.constraints[tag] = range;
            // The remainder keeps the value inside the 0 to 100 range for larger field counts too:
            // field 103, a spin box, gets 3.
            load.data.SetChild(tag, int64_t(i % 100));
        }
    }
    return {"generated_" + std::to_string(fields),
            [description] { return Orvex::Gui::WidgetGenerator::Create(description, kDomain); }, std::move(load)};
}

inline const std::vector<Kind>& Kinds()
{
    // Initialised once, so references to entries stay valid while the program runs. The format
    // loads come from the catalog active at the first call; activating another one later does not
    // change them.
    static const std::vector<Kind> kinds = [] {
        const std::string& audio = IPreset::KEY_FILTER_AUDIO_CODEC;
        const std::string& video = IPreset::KEY_FILTER_VIDEO_CODEC;
        return std::vector<Kind>{
            Stream("audio_codec", audio, IFormatCodecAudio::CODEC_ID_AAC),
            Stream("x264", video, IFormatCodecVideo::CODEC_ID_H264),
            Stream("x265", video, IFormatCodecVideo::CODEC_ID_H265),
            Stream("mpeg4", video, IFormatCodecVideo::CODEC_ID_MPEG4),
            Stream("cvbr_vp9", video, IFormatCodecVideo::CODEC_ID_VP9),
            Stream("audio_resample", Proc::IFilterResample::CLASS_ID, std::string()),
            Stream("frame_rate", Proc::IFilterFrameRate::CLASS_ID, std::string()),
            Stream("resize", Proc::IFilterResize::CLASS_ID, std::string()),
            // The format factory makes no widget for AVI and MP3.
            Format("dvd", IFormatFile::FORMAT_DVD),
            Format("mp4", IFormatFile::FORMAT_MP4),
            Chooser(),
            Generated(50),
        };
    }();
    return kinds;
}

inline const Kind& KindNamed(const std::string& name)
{
    for (const Kind& kind : Kinds()) {
        if (kind.name == name)
            return kind;
    }
    // An unknown name yields an entry with an empty name and an empty create. Check for it before
    // calling create, since an empty std::function throws std::bad_function_call.
    static const Kind none;
    return none;
}

// A benchmark program's main: headless, with a runtime folder of its own (as
// the tests run), glog as a host sets it up, then the registered benchmarks.
inline int RunBenchmarks(int argc, char** argv, const std::function<void()>& registerBenchmarks)
{
    // Has to precede the QApplication, which selects its platform plugin on construction. A value
    // already set in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared at function scope so that the folder outlives the application; its destructor
    // removes it.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        // Qt expects the runtime folder to be accessible to its owner alone.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    google::InitGoogleLogging(argv[0]);
    FLAGS_logtostderr = false;
    FLAGS_stderrthreshold = google::GLOG_ERROR;
    FLAGS_log_dir = QDir::tempPath().toStdString();
    int result = 0;
    {
        // The inner block destroys the application before glog shuts down, so logging is still
        // available during its teardown.
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
            result = 1;
        } else {
            // Registration waits until the QApplication exists, so the callback may create
            // widgets, and it must precede the run, which covers registered benchmarks only.
            registerBenchmarks();
            benchmark::RunSpecifiedBenchmarks();
        }
        benchmark::Shutdown();
    }
    google::ShutdownGoogleLogging();
    return result;
}

} // namespace WidgetKinds
