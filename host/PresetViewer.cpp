/*
 * Shows a built-in preset in a window of settings widgets and writes the edited tree when the
 * window is accepted. ViewPreset copies the preset's tree and loads each widget with its share of
 * it; a Panel records where that share belongs. Collect later reads the widgets back into a fresh
 * copy of the tree, so parts without a widget come out unchanged. The format widget works on the
 * whole tree and the stream widgets on single children, which is why the format result is merged
 * first. Each widget is both a Qt child of a page and referenced by a panel, so the window must be
 * destroyed before the panels.
 */
#include "PresetViewer.h"

#include "DataHelper.h"
#include "Exception.h"
#include "FormatConstants.h"
#include "Preset.h"
#include "PropertySerializer.h"
#include "SettingsWidgetFormat.h"
#include "UiHelper.h"
#include "UiHelpers.h"
#include "app/SettingsStores.h"
#include "catalog/Catalog.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace PresetHost {

namespace {

using Orvex::Conf::IPreset;
using Orvex::Core::Property;
using Orvex::Gui::ISettingsWidget;

// Handed to both widget factories, so format, codec and filter widgets are made with the same
// domain.
const std::string DOMAIN = "core";

// One settings widget of the preset and where its tree belongs.
struct Panel {
    // This reference keeps the widget alive after its Qt parent is gone.
    boost::intrusive_ptr<ISettingsWidget> widget;
    std::string streamPath; // "" for the format widget (its data is the whole preset)
    std::string key;        // the child of the stream that the widget edits
};

// The index is the stream's position in the preset: index 1 gives the streams key, the separator
// and "1". Collect finds the stream again by this path.
std::string StreamPath(size_t index)
{
    return IPreset::KEY_STREAMS + Property::SEPARATOR + std::to_string(index);
}

// Without a helper for the kind the map stays empty, and Load still hands it to the widget.
Orvex::Conf::ConstraintMap ConstraintsOf(const std::string& kind, const std::string& identifier)
{
    Orvex::Conf::ConstraintMap constraints;
    if (const Orvex::Conf::DataHelperPtr helper = Orvex::Conf::CreateDataHelperAuto(kind, identifier))
        helper->GetConstraints(constraints);
    return constraints;
}

// The order matters: the constraints settle what the controls offer, and the data then selects
// among it.
void Load(ISettingsWidget& widget, const Orvex::Conf::ConstraintMap& constraints, const Property& data)
{
    widget.ResetControls();
    widget.SetConstraints(constraints);
    widget.SetData(data);
}

// The codec and filter widgets of one stream, in the order a person reads them.
std::vector<Panel> StreamPanels(const Orvex::App::SettingsManagerPtr& settings, const Property& stream,
                                const std::string& streamPath)
{
    std::vector<Panel> panels;
    // An empty result makes ViewPreset leave out the tab; the stream itself still stays in the
    // tree.
    if (!stream.ChildExists(IPreset::KEY_TYPE_ID))
        return panels;
    // A type other than video is treated as audio.
    const bool video = stream[IPreset::KEY_TYPE_ID].GetString() == IPreset::STREAM_TYPE_VIDEO;
    const std::string& codecKey = video ? IPreset::KEY_FILTER_VIDEO_CODEC : IPreset::KEY_FILTER_AUDIO_CODEC;
    if (!stream.ChildExists(codecKey))
        return panels;
    const Property& codec = stream[codecKey];
    const std::string codecId = codec.ChildExists(Orvex::Conf::IFormatCodec::TAG_CODEC_ID)
                                    ? codec[Orvex::Conf::IFormatCodec::TAG_CODEC_ID].GetString()
                                    : std::string();
    // The codec is itself one of these children, so its widget comes out of the same loop as those
    // of the filters.
    for (const Property& child : stream) {
        if (child.Name() == IPreset::KEY_TYPE_ID)
            continue;
        boost::intrusive_ptr<ISettingsWidget> widget;
        try {
            // The child's name selects the widget. A child skipped here gets no Panel, so Collect
            // keeps its original value.
            widget = CreateUiHelper(settings, child.Name(), codecId, DOMAIN)->CreateSettingsWidget(0);
        } catch (const Orvex::Exception& e) {
            // A filter or codec without a widget of this library: shown as nothing.
            VLOG(50) << boost::diagnostic_information(e);
            continue;
        }
        if (!widget)
            continue;
        // A filter's data depends on the stream's codec too (sample rates of MP3, say).
        Load(*widget, ConstraintsOf(child.Name(), codecId), child);
        panels.push_back(Panel{widget, streamPath, child.Name()});
    }
    return panels;
}

// Lines up the caption columns of the widgets stacked on one page.
void AlignLabels(const std::vector<Panel>& panels)
{
    // Two passes: the widest caption is found first and then given to every widget. Widths of 40,
    // 65 and 52 all become 65.
    int width = 0;
    for (const Panel& panel : panels)
        width = std::max(width, panel.widget->GetMaxLabelWidth());
    for (const Panel& panel : panels)
        panel.widget->SetLabelWidth(width);
}

QWidget* Page(const std::vector<Panel>& panels)
{
    // Created without a parent; addTab takes the page over. Adding the widgets to its layout makes
    // them Qt children of the page.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (const Panel& panel : panels)
        layout->addWidget(static_cast<QWidget*>(panel.widget->GetWidgetPtr()));
    // Takes up the spare height, so the widgets stay together at the top.
    layout->addStretch(1);
    return page;
}

// Writes what a format widget returns over the preset: its tree may hold only
// the container's own keys (MP4) or the whole preset with rewritten streams (DVD).
void Overlay(Property& target, const Property& source)
{
    // Children found only in the target survive, and arrays on both sides are merged level by
    // level. With a=1, b=2 in the target and b=3, c=4 in the source, the result is a=1, b=3, c=4.
    // Nothing is removed.
    for (const Property& child : source) {
        if (child.Type() == Orvex::PropertyTypes::Array && target.ChildExists(child.Name()) &&
            target[child.Name()].Type() == Orvex::PropertyTypes::Array)
            Overlay(target[child.Name()], child);
        else
            target.SetChild(child.Name(), child);
    }
}

Property Collect(const Property& original, const std::vector<Panel>& panels)
{
    // Starting from a copy leaves the loaded data as it was and carries over what no widget
    // covers.
    Property result = original;
    for (const Panel& panel : panels) {
        if (panel.streamPath.empty())
            Overlay(result, panel.widget->GetData());
    }
    // Runs after the format pass because a format widget may return rewritten streams; in the
    // other order these would overwrite the codec and filter edits.
    for (const Panel& panel : panels) {
        // The path is checked again because the tree has been through the format merge since the
        // panel was made.
        if (panel.streamPath.empty() || !result.ChildExistsByPath(panel.streamPath))
            continue;
        result.ChildByPath(panel.streamPath).SetChild(panel.key, panel.widget->GetData());
    }
    return result;
}

// Searches the built-in presets only and returns the first match; an empty id means the first
// preset.
Orvex::Conf::ConstPresetPtr FindPreset(const std::string& id)
{
    const auto& presets = Orvex::Platform::ActiveCatalog()->Presets();
    // Has to precede front(), which is undefined on an empty list.
    if (presets.empty())
        return nullptr;
    if (id.empty())
        return presets.front();
    for (const auto& preset : presets)
        if (preset->GetId() == id)
            return preset;
    return nullptr;
}

} // namespace

int ListPresets(std::ostream& out)
{
    for (const auto& preset : Orvex::Platform::ActiveCatalog()->Presets())
        out << preset->GetId() << '\t' << preset->GetName() << '\n';
    return 0;
}

// Returns 1 for an unknown preset or a screenshot that cannot be written, otherwise 0.
int ViewPreset(const ViewOptions& options, std::ostream& out, std::ostream& err)
{
    const Orvex::Conf::ConstPresetPtr preset = FindPreset(options.presetId);
    if (!preset) {
        err << "preset-host: no built-in preset '" << options.presetId << "' (see --list)\n";
        return 1;
    }
    // Only the stream widgets get this store; the format factory takes none.
    const Orvex::App::SettingsManagerPtr settings =
        options.settingsFile.empty() ? Orvex::Platform::CreateMemorySettingsManager()
                                     : Orvex::Platform::CreateIniSettingsManager(options.settingsFile);
    const Property data = preset->CopyPresetData();
    LOG(INFO) << "Showing preset '" << preset->GetId() << "'";

    std::vector<Panel> panels; // declared before the window: outlives it
    QDialog window;
    window.setWindowTitle(QString::fromStdString(preset->GetName()));
    auto* layout = new QVBoxLayout(&window);
    auto* tabs = new QTabWidget(&window);

    const std::string container = data.ChildExists(Orvex::Conf::IFormatFile::TAG_CONTAINER)
                                      ? data[Orvex::Conf::IFormatFile::TAG_CONTAINER].GetString()
                                      : std::string();
    try {
        const auto formatHelper = CreateUiHelperFormat(container, DOMAIN);
        if (formatHelper->HasSettingsWidget()) {
            if (const auto format = formatHelper->CreateSettingsWidget()) {
                // Loaded with the whole preset rather than one child, which is why its Panel has
                // an empty path and key.
                Load(*format, ConstraintsOf(IPreset::KEY_FORMAT, container), data);
                panels.push_back(Panel{format, std::string(), std::string()});
                tabs->addTab(Page({panels.back()}), QObject::tr("Format"));
            }
        }
    } catch (const Orvex::Exception& e) {
        // A container without a widget of this library has no format page.
        VLOG(50) << boost::diagnostic_information(e);
    }

    if (data.ChildExists(IPreset::KEY_STREAMS)) {
        const Property& streams = data[IPreset::KEY_STREAMS];
        for (size_t i = 0; i < streams.Count(); ++i) {
            const std::vector<Panel> stream = StreamPanels(settings, streams[i], StreamPath(i));
            if (stream.empty())
                continue;
            // Captions line up within one tab, not across tabs.
            AlignLabels(stream);
            // The type is known to exist here: StreamPanels returns nothing for a stream without
            // one.
            const bool video = streams[i][IPreset::KEY_TYPE_ID].GetString() == IPreset::STREAM_TYPE_VIDEO;
            tabs->addTab(Page(stream), video ? QObject::tr("Video") : QObject::tr("Audio"));
            // Copies the references too, so the widgets stay held when the local list ends with
            // this round.
            panels.insert(panels.end(), stream.begin(), stream.end());
        }
    }
    layout->addWidget(new QLabel(QString::fromStdString(preset->GetName()), &window));
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    layout->addWidget(buttons);

    bool accepted = false;
    if (!options.screenshot.empty()) {
        window.adjustSize();
        window.show();
        QApplication::processEvents();
        if (!window.grab().save(QString::fromStdString(options.screenshot))) {
            err << "preset-host: cannot write the screenshot '" << options.screenshot << "'\n";
            // Leaves before the tree is written, so a failed screenshot puts nothing in out.
            return 1;
        }
        // Nobody presses OK on a screenshot run, so it counts as accepted and the tree is written
        // as well.
        accepted = true;
    } else {
        accepted = window.exec() == QDialog::Accepted;
    }
    // The widgets are Qt children of the window's pages and referenced by the
    // panels: the window goes first, they leave it and the panels end them.
    if (accepted) {
        std::string text;
        // Collect reads the live widgets, so it has to run before the window and the panels go.
        Orvex::Core::PropertySerializer::Serialize(Collect(data, panels),
                                                   Orvex::Core::DataOutputString::Create(&text), true);
        out << text;
    }
    // Cancel ends here with 0 too; only the missing tree in out tells it from OK.
    return 0;
}

} // namespace PresetHost
