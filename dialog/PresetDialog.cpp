#include "PresetDialog.h"

#include "AlertBox.h"
#include "CodecSelectionDialog.h"
#include "Exception.h"
#include "FormatConstants.h"
#include "PropertySerializer.h"
#include "UiHelpers.h"
#include "WidgetHelpers.h"
#include "dialog/PresetAvailability_p.h"
#include "dialog/PresetDialogStream.h"
#include "dialog/LeftTabsStyle_p.h"
#include "dialog/FileChecks.h"
#include "dialog/NameDisplay.h"
#include "dialog/PresetDialogUnits_p.h"
#include "dialog/PresetDialogSupport_p.h"
#include "dialog/ScreenFit_p.h"
#include "dialog/TabLayoutGate_p.h"
#include "dialog/TabStops_p.h"
#include "framework/SlotGuard.h"
#include "framework/WholeItemWidth.h"
#include "ui_PresetDialog.h"
#include "framework/ScreenReader.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

using Conf::IFormatCodec;
using Conf::IFormatFile;
using Conf::IPreset;
using Core::Property;

using DialogDetail::CodecChoicePath;
using DialogDetail::ConnectAdvancedHook;
using DialogDetail::DOMAIN;
using DialogDetail::SerializedText;

namespace {

// The format's constraint path of a stream's codec choice, e.g. "streams:video/videoCodec/codecId".
std::string StreamCodecConstraintPath(const std::string& streamType, const std::string& codecKey)
{
    return IPreset::KEY_STREAMS + IPreset::INDEX + streamType + Property::SEPARATOR + CodecChoicePath(codecKey);
}

std::string ContainerOf(const Property& presetData)
{
    // A preset without a container yields an empty string, which the callers pass on like any
    // other name.
    if (!presetData.ChildExists(IFormatFile::TAG_CONTAINER))
        return std::string();
    return presetData[IFormatFile::TAG_CONTAINER].GetString();
}

const std::set<std::string>& ExcludedAudioCodecs(const std::string& container)
{
    // Both objects are static, so the returned reference stays valid after the call. A container
    // without an entry gets the shared empty set.
    static const std::map<std::string, std::set<std::string>> table = {
        {IFormatFile::FORMAT_AVI, {Conf::IFormatCodecAudio::CODEC_ID_AAC, Conf::IFormatCodecAudio::CODEC_ID_WMAV2}},
    };
    static const std::set<std::string> none;
    const auto found = table.find(container);
    return found == table.end() ? none : found->second;
}

// Room in a title bar for the word of a preset; a longer one is elided.
constexpr int MAX_TITLE_WORD_CHARACTERS = 40;

// In the form's context: PresetDialog::tr() would use "Orvex::Gui::PresetDialog".
QString WindowTitle(const IPreset& preset)
{
    const QString word = QString::fromStdString(preset.GetShortName()).toUpper();
    return QCoreApplication::translate("PresetDialog", "%1 Settings")
        .arg(NameDisplay::LiteralWindowTitle(NameDisplay::ElideMiddle(word, MAX_TITLE_WORD_CHARACTERS)));
}

} // namespace

PresetDialog::PresetDialog(const std::shared_ptr<App::ISettingsManager>& settingsManager,
                           boost::intrusive_ptr<ClientAPI::PresetStorage> presetStorage,
                           const std::vector<Conf::ConstPresetPtr>& presets, Conf::ConstPresetPtr startPreset,
                           bool debug, QWidget* parent)
    : QDialog(parent),
      m_ui(new Ui::PresetDialog),
      m_debug(debug),
      m_audioStream(std::make_unique<Stream>()),
      m_videoStream(std::make_unique<Stream>()),
      m_presets(presets),
      m_startPreset(std::move(startPreset)),
      m_settingsManager(settingsManager),
      m_presetStorage(std::move(presetStorage)),
      m_units(std::make_unique<Units>())
{
    setProperty("platform", "win");
    m_ui->setupUi(this);
    NameControlsAfterLabels(this);
    AnnounceAsTextView(m_ui->initialData);
    AnnounceAsTextView(m_ui->json);
    new DialogDetail::ScreenFit(this); // owned by the dialog
    // The catalog's names and the title follow a language change too (the form's
    // own texts are the chrome's to re-translate).
    new DialogDetail::EventHook(this, QEvent::LanguageChange, [this] {
        GuardSlot("RetranslateLoadedTexts", [this] { RetranslateLoadedTexts(); });
    });

    Util::ApplyWidgetStyle(m_ui->buttonBox->button(QDialogButtonBox::Ok), "activeButton", "styleHint");
    Util::ApplyWidgetStyle(m_ui->buttonBox->button(QDialogButtonBox::Cancel), "rejectButton", "styleHint");
    GUI::FixComboBox(m_ui->presetBox);
    // Its width is its widest name's as drawn (a German group header in Noto
    // Sans was cut by a few pixels), within the bound of the list's own eliding.
    KeepItemsWhole(m_ui->presetBox);
    NameDisplay::ElideLongEntries(m_ui->presetBox);
    m_units->list = new DialogDetail::PresetList(m_ui->presetBox);
    m_units->menu.AddEntries([this](QMenu& menu) {
        connect(menu.addAction(QCoreApplication::translate("PresetDialog", "Copy preset name")), &QAction::triggered,
                this, [this] { GuardSlot("CopyPresetNameToClipboard", [this] { CopyPresetNameToClipboard(); }); });
    });
    m_units->AddListActions(*this);
    m_units->AddHistoryActions(*this);
    m_units->AddSummary(*this);
    m_units->menu.AddEntries([this](QMenu& menu) { AddTransferActions(menu); });
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    DialogDetail::AlignTabBarLeft(m_ui->mediaDataWidget);
    new DialogDetail::TabLayoutGate(m_ui->mediaDataWidget); // owned by the tab widget
    // The tab widget takes no focus (the form's), but a keyboard user must reach
    // its bar to go from page to page with the arrow keys.
    m_ui->mediaDataWidget->tabBar()->setFocusPolicy(Qt::TabFocus);
    // Through its bar (its focus proxy) the tab widget itself would then be a
    // Tab stop, and one that OrderTabStops cannot place (it takes no focus):
    // Tab after the last control went back to the bar, never to the preset row.
    m_ui->mediaDataWidget->setFocusProxy(nullptr);
    // The same for the button box, through OK: Tab went from Cancel to OK and back.
    m_ui->buttonBox->setFocusProxy(nullptr);

    SetUpTransfer();
    if (m_settingsManager)
        m_ui->advancedButton->setChecked(m_settingsManager->ReadBool(Settings::showAdvancedSettings, false));
    if (!m_debug)
        m_ui->debugPanel->hide();

    for (int i = 0; i < m_ui->mediaDataWidget->count(); ++i) {
        TabInfo info;
        info.text = m_ui->mediaDataWidget->tabText(i);
        info.page = m_ui->mediaDataWidget->widget(i);
        m_tabs.append(info);
    }

    const auto setUpStream = [this](Stream& stream, const std::string& type, QLayout* codecLayout) {
        stream.SetType(type);
        stream.SetCodecLayout(codecLayout);
        stream.SetAdvancedButton(m_ui->advancedButton);
        stream.SetDialogSink(this);
        stream.SetSettingsManager(m_settingsManager);
        stream.SetForm(m_ui);
    };
    setUpStream(*m_audioStream, IPreset::STREAM_TYPE_AUDIO, m_ui->audioCodecLayout);
    m_audioCodecDialog = new CodecSelectionDialog(IPreset::KEY_FILTER_AUDIO_CODEC, DOMAIN, this);
    m_audioCodecDialog->AddNotificationSink(m_audioStream.get());
    m_ui->audioCodecSelectLayout->insertWidget(0, m_audioCodecDialog);
    m_audioStream->SetCodecControl(m_audioCodecDialog->GetControl(IFormatCodec::TAG_CODEC_ID));

    setUpStream(*m_videoStream, IPreset::STREAM_TYPE_VIDEO, m_ui->videoCodecLayout);
    m_videoCodecDialog = new CodecSelectionDialog(IPreset::KEY_FILTER_VIDEO_CODEC, DOMAIN, this);
    m_videoCodecDialog->AddNotificationSink(m_videoStream.get());
    m_ui->videoCodecSelectLayout->insertWidget(0, m_videoCodecDialog);
    m_videoStream->SetCodecControl(m_videoCodecDialog->GetControl(IFormatCodec::TAG_CODEC_ID));

    if (m_tabs.size() >= 2) {
        m_tabs[0].codecDialog = m_videoCodecDialog;
        m_tabs[1].codecDialog = m_audioCodecDialog;
    }

    // Each load enables Delete for a user preset; with nothing listed there is
    // nothing to delete, and no load orders the tab stops.
    m_ui->deleteButton->setEnabled(false);
    FillPresetsComboBox(m_startPreset ? m_startPreset->GetId() : std::string());
    if (m_ui->presetBox->count() == 0) {
        ShowNothingToSave();
        DialogDetail::OrderTabStops(this);
    }

    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setProperty("SubStyle", "Ok");
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setProperty("SubStyle", "Cancel");
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    m_units->history.SetCurrentOk(false); // undoing the first edit disables OK again

    // QStyleFactory hands over a new style; parenting it deletes it with the dialog.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        fusion->setParent(this);
        setStyle(fusion);
    }
    GUI::RoundWidgetCorners(this);
}

PresetDialog::~PresetDialog()
{
    // Widgets go while the sinks they report to are still whole: the format
    // widget and both streams' widgets first, then the streams the choosers report to.
    RemoveFormatWidget();
    // The choosers are children of the dialog and are deleted only in its base destructor, after
    // the streams. Left registered, the sink would point to a destroyed stream.
    if (m_audioCodecDialog)
        m_audioCodecDialog->RemoveNotificationSink(m_audioStream.get());
    if (m_videoCodecDialog)
        m_videoCodecDialog->RemoveNotificationSink(m_videoStream.get());
    m_audioStream.reset();
    m_videoStream.reset();
    // Frees the struct of pointers, not the widgets, which belong to the dialog. It comes last
    // because RemoveFormatWidget still uses it and the streams hold it.
    delete m_ui;
}

std::string PresetDialog::ListName(const Conf::ConstPresetPtr& preset) const
{
    return m_presetStorage ? m_presetStorage->LocalizedName(preset) : preset->GetName();
}

void PresetDialog::RetranslateLoadedTexts()
{
    for (size_t index = 0; index < m_presets.size(); ++index) {
        if (m_presets[index])
            m_units->list->SetName(int(index), QString::fromStdString(ListName(m_presets[index])));
    }
    m_units->list->Retranslate();
    m_units->RetranslateListActions();
    m_units->RetranslateHistoryActions();
    m_units->RetranslateSummaries(*this);
    if (m_titledPreset) {
        setWindowTitle(WindowTitle(*m_titledPreset));
        m_units->TitleSet(*this);
    }
}

void PresetDialog::FillPresetsComboBox(const std::string& id)
{
    std::vector<DialogDetail::PresetList::Row> rows;
    // A row works out its summary when it is first asked for, which may be as
    // late as the dialog's end: with a summarizer of the rows' own.
    const auto summarizer = std::make_shared<DialogDetail::PresetSummarizer>();
    int selected = -1;
    for (size_t i = 0; i < m_presets.size(); ++i) {
        const Conf::ConstPresetPtr& preset = m_presets[i];
        if (!preset)
            continue;
        DialogDetail::PresetList::Row row;
        row.presetIndex = static_cast<int>(i);
        row.name = QString::fromStdString(ListName(preset));
        row.user = preset->HasTag(IPreset::KEY_USER_PRESET);
        row.summarize = [summarizer, preset] { return (*summarizer)(preset->GetShortName(), preset->GetPresetData()); };
        row.missing = DialogDetail::FindMissingPart(preset->GetPresetData()).text;
        rows.push_back(row);
        if (!id.empty() && id == preset->GetId())
            selected = row.presetIndex; // a later match wins
    }
    m_units->list->Fill(rows);
    // Without a match: the first preset the list shows, at its top.
    int boxRow = selected >= 0 ? m_units->list->BoxRowOf(selected) : -1;
    for (int row = 0; boxRow < 0 && row < m_ui->presetBox->count(); ++row) {
        if (m_units->list->PresetIndexAt(row) >= 0)
            boxRow = row;
    }
    if (boxRow >= 0)
        m_ui->presetBox->setCurrentIndex(boxRow);
}

void PresetDialog::onPresetBoxCurrentIndexChanged(int index)
{
    GuardSlot("onPresetBoxCurrentIndexChanged", [&] {
        if (m_ui->presetBox->count() == 0 || index < 0)
            return;
        bool ok = false;
        const int presetIndex = m_ui->presetBox->itemData(index).toInt(&ok);
        if (!ok || presetIndex < 0 || static_cast<size_t>(presetIndex) >= m_presets.size())
            return;
        const Conf::ConstPresetPtr preset = m_presets[static_cast<size_t>(presetIndex)];
        m_isUserPreset = preset->HasTag(IPreset::KEY_USER_PRESET);

        // Ids come from files too: a line break must not split the log line.
        const std::string shownId = FileChecks::QuoteControls(preset->GetId());
        LOG(INFO) << "Loading preset [" << shownId << "].";
        // No painting happens before the event loop runs again, so the load's
        // changes are painted once anyway; turning the dialog's updates off and on
        // around it would repaint every widget of the window, changed or not.
        Reset(preset);
        // A page that is not shown keeps the size hint its layout had before the
        // load (its children's changes stop at the hidden page), and the dialog is
        // sized over both pages: a load that leaves the audio page current would
        // leave the video page's old width, and the dialog would widen only once
        // the video page is shown.
        for (const TabInfo& info : m_tabs) {
            if (info.page && info.page->layout())
                info.page->layout()->invalidate();
        }
        adjustSize();
        LOG(INFO) << "Preset [" << shownId << "] is loaded.";
        google::FlushLogFiles(google::GLOG_INFO);

        m_ui->deleteButton->setEnabled(m_isUserPreset);
        m_ui->saveAsButton->setEnabled(m_preset != nullptr);
        m_ui->presetBox->setEnabled(true);
        m_modified = false;
        m_units->ShowModified(*this);
        m_units->StartHistory(*this);
        m_units->UpdateSummary(*this);
    });
}

// Nothing loaded: an empty list and Save as offer nothing, so neither is enabled.
void PresetDialog::ShowNothingToSave()
{
    m_ui->saveAsButton->setEnabled(false);
    m_ui->presetBox->setEnabled(m_ui->presetBox->count() > 0);
}

void PresetDialog::Reset(Conf::ConstPresetPtr preset)
{
    struct Loading
    {
        Stream& audio;
        Stream& video;
        Loading(Stream& a, Stream& v) : audio(a), video(v) { audio.SetLoading(true), video.SetLoading(true); }
        ~Loading() { audio.SetLoading(false), video.SetLoading(false); }
    } loading(*m_audioStream, *m_videoStream);
    try {
        m_constraints.clear();
        m_audioStream->Clear();
        m_videoStream->Clear();

        const Property& data = preset->GetPresetData();
        if (m_debug)
            m_ui->initialData->setPlainText(SerializedText(preset->CopyPresetData()));

        m_preset = Conf::Preset::Create(preset->CopyPresetData());
        // Without a storage there is no localized name: the copy keeps the preset's own.
        m_preset->SetName(m_presetStorage ? m_presetStorage->UserPresetName(preset) : preset->GetName());
        // A saved copy is titled as its origin ("MKV Settings", not the container's "MATROSKA").
        m_preset->SetShortName(preset->GetShortName());

        ResetFormatWidget(data);
        ResetStreamWidgets(data);
        UpdateCurrentPreset();
        DialogDetail::OrderTabStops(this);

        setWindowTitle(WindowTitle(*preset));
        m_titledPreset = preset;
        m_units->TitleSet(*this);
    } catch (const Orvex::Exception& e) {
        LOG(ERROR) << boost::diagnostic_information(e);
    }
}

// Undoes the wiring of ResetFormatWidget and does nothing without a format widget. Both sink
// registrations are withdrawn before the widget is released, so it cannot report to the dialog
// while it goes.
void PresetDialog::RemoveFormatWidget()
{
    if (!m_formatWidget)
        return;
    if (auto* widget = static_cast<QWidget*>(m_formatWidget->GetWidgetPtr()))
        m_ui->formatLayout->removeWidget(widget);
    m_formatWidget->ResetFormatNotificationSink();
    m_formatWidget->RemoveNotificationSink(this);
    m_formatWidget.reset();
}

// Nothing listed (the last preset was deleted): no panel of a preset that is
// gone, no working copy, the form's tabs as a dialog opened on an empty list has.
void PresetDialog::ShowNoPreset()
{
    RemoveFormatWidget();
    m_constraints.clear();
    m_audioStream->Clear();
    m_videoStream->Clear();
    m_audioCodecDialog->SetExcludedCodecs({});

    QTabWidget* tabs = m_ui->mediaDataWidget;
    while (tabs->count() > 0)
        tabs->removeTab(0);
    for (const TabInfo& info : m_tabs)
        tabs->addTab(info.page, info.text);
    tabs->show();
    CustomizeTabs(Property());
    m_ui->line->show();
    m_ui->line_3->show();

    m_preset.reset();
    m_titledPreset.reset();
    m_isUserPreset = false;
    m_modified = false;
    setWindowTitle(QString());
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    m_ui->deleteButton->setEnabled(false);
    ShowNothingToSave();
    m_ui->initialData->clear();
    m_ui->json->clear();
    UpdateAdvancedButton();
    DialogDetail::OrderTabStops(this); // the form's tabs are back, in the order of their last placing
    m_units->UpdateSummary(*this);
    adjustSize();
}

// Builds the container's own settings panel, if it has one. Each early return leaves the dialog
// without a format panel, and loading goes on with the streams.
void PresetDialog::ResetFormatWidget(const Property& presetData)
{
    RemoveFormatWidget();

    const std::string container = ContainerOf(presetData);
    UiHelperFormatPtr uiHelper;
    try {
        uiHelper = CreateUiHelperFormat(container, DOMAIN);
    } catch (const Conf::HelperException&) {
        // Matroska, WebM, MOV, image sequences: no format panel, the streams still load.
        VLOG(51) << "No format widget for container '" << container << "'.";
        return;
    }
    if (!uiHelper)
        return;
    const Conf::DataHelperPtr dataHelper = Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, container);
    if (!dataHelper)
        return;
    // Collected before the test for a settings widget, so a container without a panel still
    // contributes its constraints.
    dataHelper->GetConstraints(m_constraints);
    if (!uiHelper->HasSettingsWidget())
        return;
    m_formatWidget = uiHelper->CreateSettingsWidget();
    if (!m_formatWidget || !m_formatWidget->GetWidgetPtr())
        return;

    m_formatWidget->SetConstraints(m_constraints);
    m_formatWidget->AddNotificationSink(this);
    m_formatWidget->SetFormatNotificationSink(this);
    // The constraints are in place and the sinks attached before the data goes in.
    m_formatWidget->SetData(presetData);
    auto* widget = static_cast<QWidget*>(m_formatWidget->GetWidgetPtr());
    m_ui->formatLayout->addWidget(widget);
    ConnectAdvancedHook(widget, m_ui->advancedButton);
}

// Rebuilds the tabs for the streams the container offers, then fills them from the stored streams.
// Relies on m_constraints having been cleared by Reset.
void PresetDialog::ResetStreamWidgets(const Property& presetData)
{
    QTabWidget* tabs = m_ui->mediaDataWidget;
    // Read before the tabs are removed, so that the user stays on the same page across presets. If
    // the audio tab, index 1, was open and the new container offers one tab, 1 is not below the
    // count of 1 and the index is not restored.
    const int currentIndex = tabs->currentIndex();
    while (tabs->count() > 0)
        tabs->removeTab(0);

    const std::string container = ContainerOf(presetData);
    if (container == IFormatFile::FORMAT_DVD) {
        tabs->hide();
        return;
    }
    tabs->show();

    const Conf::DataHelperPtr formatHelper = Conf::CreateDataHelperAuto(IPreset::KEY_FORMAT, container);
    if (!formatHelper)
        return;
    formatHelper->GetConstraints(m_constraints);
    // Containers other than AVI pass an empty set, which lifts the exclusions of the preset loaded
    // before.
    m_audioCodecDialog->SetExcludedCodecs(ExcludedAudioCodecs(container));

    // Receives the offered codecs without a visible control. CustomizeTabs uses the result only
    // when a single tab was added, and then just one constraint has been applied to it.
    const boost::intrusive_ptr<Conf::IConstraintConsumer> offered = Conf::FakeConstraintConsumer::Create();
    unsigned streamCount = 0;
    const auto addStream = [&](Stream& stream, const std::string& codecKey, int tabIndex) {
        const auto found = m_constraints.find(StreamCodecConstraintPath(stream.Type(), codecKey));
        // No constraint on the codec choice means that the container does not offer this stream.
        // It gets no tab and no rule source, and InitStreamUI skips its data.
        if (found == m_constraints.end() || !found->second || tabIndex >= m_tabs.size())
            return;
        if (stream.GetCodecControl())
            found->second->Apply(stream.GetCodecControl());
        found->second->Apply(offered);
        TabInfo& info = m_tabs[tabIndex];
        tabs->addTab(info.page, info.text);
        info.stream = &stream;
        stream.SetRuleSource(formatHelper);
        ++streamCount;
    };
    // The order of the calls is the order of the tabs: video comes first.
    addStream(*m_videoStream, IPreset::KEY_FILTER_VIDEO_CODEC, 0);
    addStream(*m_audioStream, IPreset::KEY_FILTER_AUDIO_CODEC, 1);

    if (currentIndex != -1 && currentIndex < tabs->count())
        tabs->setCurrentIndex(currentIndex);

    // Must follow both addStream calls, because it decides by the number of tabs.
    CustomizeTabs(offered->GetValue());

    if (!presetData.ChildExists(IPreset::KEY_STREAMS))
        return;
    const Property& streams = presetData[IPreset::KEY_STREAMS];
    // No more streams are read than tabs were added: with two tabs and three stored streams, only
    // streams 0 and 1 are loaded.
    for (unsigned i = 0; i < streamCount && i < streams.Count(); ++i)
        InitStreamUI(streams[i]);
}

// First brings back what an earlier load may have hidden. If one tab is left and it offers exactly
// one real codec, there is nothing to choose: the tab takes the codec's name and the chooser
// disappears.
void PresetDialog::CustomizeTabs(const Property& offeredValues)
{
    for (const TabInfo& info : m_tabs) {
        if (info.codecDialog)
            info.codecDialog->show();
    }
    m_ui->line_2->show();
    m_ui->line_4->show();

    QTabWidget* tabs = m_ui->mediaDataWidget;
    if (tabs->count() != 1)
        return;
    TabInfo* shown = nullptr;
    for (TabInfo& info : m_tabs) {
        if (info.page == tabs->widget(0))
            shown = &info;
    }
    std::vector<std::string> codecs;
    for (const Property& child : offeredValues) {
        // The automatic choice is not a codec of its own. Auto and one codec give a list of one,
        // so the chooser is hidden; auto and two codecs give two, and it stays.
        if (child.Type() != PropertyTypes::String || child.GetString() == IFormatCodec::CODEC_ID_AUTO)
            continue;
        codecs.push_back(child.GetString());
    }
    if (!shown || codecs.size() != 1)
        return;
    const Core::DomainLocalizationManager core = Core::GetLocalizationManagerForDomain(DOMAIN);
    tabs->setTabText(0, QString::fromStdString(core.Translate(codecs.front())));
    // The codec's key, so that a language change titles the tab in the new
    // language; it goes with the tab at the next load.
    tabs->tabBar()->setTabData(0, QString::fromStdString(codecs.front()));
    if (shown->codecDialog)
        shown->codecDialog->hide();
    m_ui->line_2->hide();
    m_ui->line_4->hide();
}

void PresetDialog::InitStreamUI(const Property& streamData)
{
    // A missing type or one that is not a string becomes an empty string and ends up in the
    // unknown branch below instead of failing.
    const std::string type =
        streamData.ChildExists(IPreset::KEY_TYPE_ID) && streamData[IPreset::KEY_TYPE_ID].Type() == PropertyTypes::String
            ? streamData[IPreset::KEY_TYPE_ID].GetString()
            : std::string();
    Stream* stream = nullptr;
    if (type == IPreset::STREAM_TYPE_AUDIO)
        stream = m_audioStream.get();
    else if (type == IPreset::STREAM_TYPE_VIDEO)
        stream = m_videoStream.get();

    if (!stream) {
        LOG(INFO) << "Unknown stream type.";
    } else if (!stream->HasCurrentRuleSource()) {
        // The format does not offer this stream: its tab is not shown and it has no rules of this load.
        VLOG(51) << "Stream '" << type << "' is not allowed by the container; skipped.";
    } else {
        stream->InitStream(streamData);
    }
    // Runs for skipped streams as well, so the button fits the panels in either case.
    UpdateAdvancedButton();
}

void PresetDialog::UpdateAdvancedButton()
{
    GuardSlot("UpdateAdvancedButton", [this] {
        const std::string& property = ISettingsWidget::HAS_ADVANCED_SETTINGS;
        bool visible = false;
        if (m_formatWidget) {
            if (auto* widget = static_cast<QWidget*>(m_formatWidget->GetWidgetPtr()))
                visible = widget->property(property.c_str()).toBool();
        }
        // Any shown tab's panels count, not only the current tab's: the button
        // stays on every tab, so the row under the pointer does not change.
        QTabWidget* tabs = m_ui->mediaDataWidget;
        for (int i = 0; i < tabs->count() && !visible && !tabs->isHidden(); ++i) {
            for (const TabInfo& info : m_tabs) {
                if (info.page == tabs->widget(i) && info.stream)
                    visible = visible || info.stream->HasAdvancedSettings();
            }
        }
        m_ui->advancedButton->setVisible(visible);
    });
}

void PresetDialog::OnSettingChanged(const std::string& fullPath)
{
    if (fullPath == CodecChoicePath(IPreset::KEY_FILTER_VIDEO_CODEC) ||
        fullPath == CodecChoicePath(IPreset::KEY_FILTER_AUDIO_CODEC)) {
        UpdateAdvancedButton();
        UpdateCurrentPreset();
    } else if (!UpdateCurrentPresetItem(fullPath)) {
        // Not a stream widget's control (the format widget's): everything is read back.
        UpdateCurrentPreset();
    }
    m_units->ShowModified(*this);
    m_units->EditMade(*this);
    m_units->SummaryStale(*this);
}

void PresetDialog::OnStreamCountChanged(unsigned int)
{
}

bool PresetDialog::UpdateCurrentPresetItem(const std::string& fullPath)
{
    if (!m_preset)
        return false;
    Stream* stream = nullptr;
    const Stream::WidgetEntry* entry = nullptr;
    for (Stream* candidate : {m_audioStream.get(), m_videoStream.get()}) {
        const Stream::WidgetEntry* found = candidate->FindWidgetEntry(fullPath);
        if (found && found->widget && !found->key.empty()) {
            stream = candidate;
            entry = found;
            break;
        }
    }
    if (!entry)
        return false;
    // As UpdateCurrentPreset writes this widget's tree into every stream entry of its type.
    Property tree = entry->widget->GetData();
    if (tree.Type() == PropertyTypes::Array && !tree.IsEmpty()) {
        // The widget's tree is named after its root, the entry's key: it goes in
        // as it is, unless a copy under the key is needed.
        if (tree.Name() != entry->key) {
            Property renamed(entry->key);
            for (const Property& child : tree)
                renamed.SetChild(child.Name(), child);
            tree = std::move(renamed);
        }
        std::vector<unsigned> targets;
        for (unsigned i = 0; i < m_preset->StreamCount(); ++i) {
            const Property& data = m_preset->GetStreamData(i);
            if (data.ChildExists(IPreset::KEY_TYPE_ID) && data[IPreset::KEY_TYPE_ID].Type() == PropertyTypes::String &&
                data[IPreset::KEY_TYPE_ID].GetString() == stream->Type())
                targets.push_back(i);
        }
        for (size_t t = 0; t < targets.size(); ++t) {
            Property data = m_preset->GetStreamData(targets[t]);
            Property& slot = data.SetChild(entry->key);
            if (t + 1 == targets.size())
                slot = std::move(tree);
            else
                slot = Property(tree);
            m_preset->SetStreamData(targets[t], data);
        }
    }
    m_modified = true;
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    if (m_debug)
        m_ui->json->setPlainText(SerializedText(m_preset->CopyPresetData()));
    return true;
}

// Merges the contents of the panels into the working copy. It runs after each reported change and
// once per load, and reads all panels again instead of just the changed setting.
void PresetDialog::UpdateCurrentPreset()
{
    if (!m_preset)
        return;
    if (m_formatWidget) {
        Property data = m_preset->GetPresetData();
        const Property formatData = m_formatWidget->GetData();
        if (formatData.Type() == PropertyTypes::Array) {
            // Format values are set child by child on a copy of the preset's data, so children the
            // panel does not return, such as the streams, are kept.
            for (const Property& child : formatData)
                data.SetChild(child.Name(), child);
        }
        m_preset->SetPresetData(data);
    }

    // Goes through the streams the preset already has; none is added or removed here. Streams of
    // another type stay as they are.
    for (unsigned i = 0; i < m_preset->StreamCount(); ++i) {
        Property stream = m_preset->GetStreamData(i);
        const std::string type =
            stream.ChildExists(IPreset::KEY_TYPE_ID) && stream[IPreset::KEY_TYPE_ID].Type() == PropertyTypes::String
                ? stream[IPreset::KEY_TYPE_ID].GetString()
                : std::string();
        Property collected;
        if (type == IPreset::STREAM_TYPE_AUDIO)
            collected = m_audioStream->CollectData();
        else if (type == IPreset::STREAM_TYPE_VIDEO)
            collected = m_videoStream->CollectData();
        else
            continue;
        for (const Property& child : collected) {
            // Empty or plain children are passed over, so a panel without data does not wipe the
            // stored node.
            if (child.Type() != PropertyTypes::Array || child.IsEmpty())
                continue;
            // The node is built anew and replaces the stored one whole. If the old codec's node
            // held a tune and the new codec's data has none, the tune is gone; merging would have
            // left it behind.
            Property replacement;
            for (const Property& grandChild : child)
                replacement.SetChild(grandChild.Name(), grandChild);
            stream.SetChild(child.Name(), replacement);
        }
        m_preset->SetStreamData(i, stream);
    }

    // Set on every completed pass, even if no value differs; after a load the caller clears the
    // flag again.
    m_modified = true;
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(true);
    if (m_debug)
        m_ui->json->setPlainText(SerializedText(m_preset->CopyPresetData()));
}

} // namespace Gui
} // namespace Orvex
