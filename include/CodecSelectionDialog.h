#pragma once
#include "CodecFactory.h"
#include "Localization.h"
#include "SettingsWidget.h"
#include "framework/SettingsWidgetBase.h"
#include "presetui_export.h"

#include <QWidget>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace Ui {
class CodecSelectionDialog;
}

namespace Orvex {
namespace Gui {

/// \brief The codec chooser of one stream: an embeddable settings widget with one
/// combo box of codecs under IFormatCodec::TAG_CODEC_ID and an information button
/// shown while the automatic codec is selected.
///
/// It offers the codecs that the constraint allows, in the constraint's order,
/// minus the excluded ones and those without an encoder (the automatic codec
/// needs none). A codec without an encoder that a preset names is shown all
/// the same, as "<name> (not available)", disabled: the preset keeps it until
/// the user picks another.
/// \code
/// boost::intrusive_ptr<Orvex::Gui::CodecSelectionDialog> chooser(
///     new Orvex::Gui::CodecSelectionDialog(Orvex::Conf::IPreset::KEY_FILTER_AUDIO_CODEC, "core", parent));
/// chooser->SetExcludedCodecs({"pcm_s16le"});
/// chooser->ResetControls();
/// chooser->SetConstraints(constraints); // the excluded set applies from here
/// chooser->SetData(codecTree);          // codecTree holds IFormatCodec::TAG_CODEC_ID
/// \endcode
/// Like every settings widget it may outlive its Qt parent while referenced.
class PRESETUI_EXPORT CodecSelectionDialog : public QWidget, public SettingsWidgetBase<ISettingsWidget>
{
    Q_OBJECT
    Q_INTERFACES(Orvex::Gui::ISettingsWidget Orvex::Gui::SettingsWidgetImpl ControlAlignmentImpl)
public:
    CodecSelectionDialog(const std::string& rootKey, const std::string& domain, QWidget* parent = nullptr);
    ~CodecSelectionDialog() override;

    /// Replaces the excluded codec ids. The offered list changes at the next
    /// applied constraint, not now.
    void SetExcludedCodecs(std::set<std::string> codecIds);

    /// Whether this machine can encode the codec: the automatic choice and
    /// external encoders always, other codecs when the factory names an
    /// available encoder for them (every codec when there is no factory).
    static bool HasEncoder(const std::string& codecId, const Proc::CodecFactoryPtr& factory);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void onCodecBoxCurrentIndexChanged(int index);
    void onShowCodecInfo();

private:
    using CodecList = std::deque<std::pair<std::string, Core::Property>>;
    /// The codecs of the list that can be used, in their order; selected is kept.
    CodecList FilterUnavailableCodecs(const CodecList& codecs, int& selected) const;
    bool IsAvailable(const std::string& codecId) const;
    /// A codec set that has no encoder stays shown as such, rather than the
    /// box falling back to its first codec and the preset's codec being lost.
    void ShowUnavailableCodec(const Core::Property& value);

    std::unique_ptr<Ui::CodecSelectionDialog> m_ui;
    Core::DomainLocalizationManager m_localization;
    boost::intrusive_ptr<Proc::ICodecFactory> m_codecFactory; // fetched once; may be null
    boost::intrusive_ptr<Conf::IConstraintConsumer> m_codecBoxControl;
    std::set<std::string> m_excludedCodecs;
};

} // namespace Gui
} // namespace Orvex
