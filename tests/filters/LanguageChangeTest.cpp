// A language change re-applies the caption texts of the filter widgets from
// the translations installed at that moment.
#include "FilterTestSupport.h"
#include "MarkingTranslator.h"
#include "WidgetLeakCheck.h"

#include "FormatConstants.h"

#include "ProcConstants.h"
#include "SettingsManager.h"
#include "app/SettingsStores.h"
#include "filters/SettingsWidgetAudioResample.h"
#include "filters/SettingsWidgetVideoResample.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <functional>
#include <map>

namespace {

// Answers a fixed table of (context, source) pairs.
class TableTranslator : public QTranslator
{
public:
    explicit TableTranslator(std::map<std::pair<QString, QString>, QString> table)
        : m_table(std::move(table))
    {}
    // Disambiguation and plural count are ignored; only context and source decide. A pair that is
    // not in the table gives a null string, on which Qt asks the next translator and finally falls
    // back to the source text.
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        const auto found = m_table.find({QString::fromUtf8(context), QString::fromUtf8(source)});
        return found == m_table.end() ? QString() : found->second;
    }
    // The base class reports an empty translator as long as no translation file is loaded.
    // installTranslator() would then return false and send no language change.
    bool isEmpty() const override { return false; }

private:
    std::map<std::pair<QString, QString>, QString> m_table;
};

// One filter widget with the captions to look for. The create function runs inside the test, so no
// widget exists while the rows are being registered.
struct LanguageRow {
    const char* name;
    std::function<Orvex::Gui::ISettingsWidget*()> create;
    // Must match the context the form's texts are looked up in, here the class name without its
    // namespace. With any other context the table is never hit and the captions stay in English.
    const char* context;
    std::vector<std::pair<const char*, const char*>> labels; // object name, source text
};

// Has to stay in the namespace of LanguageRow, because gtest finds it through the argument's type.
void PrintTo(const LanguageRow& row, std::ostream* os)
{
    *os << row.name;
}

class LanguageChange : public WidgetTest, public ::testing::WithParamInterface<LanguageRow>
{};

// Translates the captions of a widget that is already showing, then takes the translation away
// again. Both directions matter: the captions must be looked up anew each time, not kept from the
// first change.
TEST_P(LanguageChange, ReappliesCaptionTexts)
{
    const LanguageRow& row = GetParam();
    boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> widget(row.create());
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    self->show();

    std::map<std::pair<QString, QString>, QString> table;
    // Wraps every source text in angle brackets, so "Frame rate" becomes "<Frame rate>". The
    // result cannot be mistaken for the untranslated caption.
    for (const auto& [object, source] : row.labels)
        table[{QString::fromLatin1(row.context), QString::fromLatin1(source)}] = QStringLiteral("<%1>").arg(source);
    TableTranslator translator(table);
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    QCoreApplication::processEvents(); // the application posts the change to every window

    for (const auto& [object, source] : row.labels) {
        auto* label = self->findChild<QLabel*>(QString::fromLatin1(object));
        ASSERT_NE(label, nullptr) << object;
        EXPECT_EQ(label->text(), QStringLiteral("<%1>").arg(source)) << object;
    }
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator posts a change as well, and the captions go back only once it has
    // been delivered.
    QCoreApplication::processEvents();
    // The labels need no null check here, since the loop above has asserted that each one exists.
    for (const auto& [object, source] : row.labels)
        EXPECT_EQ(self->findChild<QLabel*>(QString::fromLatin1(object))->text(), QString::fromLatin1(source)) << object;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LanguageChange,
    ::testing::Values(LanguageRow{"frame_rate",
                                  [] { return new Orvex::Gui::SettingsWidgetVideoResample("tests.filters"); },
                                  "SettingsWidgetVideoResample",
                                  {{"frameRateLabel", "Frame rate"}}},
                      LanguageRow{"audio_resample",
                                  [] { return new Orvex::Gui::SettingsWidgetAudioResample("tests.filters"); },
                                  "SettingsWidgetAudioResample",
                                  {{"sampleRateLabel", "Sample rate"}, {"channelsLabel", "Channels"}}},
                      LanguageRow{"resize",
                                  [] {
                                      return new Orvex::Gui::SettingsWidgetVideoResize(
                                          Orvex::Platform::CreateMemorySettingsManager(), "tests.filters");
                                  },
                                  "SettingsWidgetVideoResize",
                                  {{"frameSizeLabel", "Frame size"},
                                   {"resizeQualityLabel", "Resize quality"},
                                   {"resizeMethodLabel", "Resize method"},
                                   {"widthLabel", "Width (px)"},
                                   {"heightLabel", "Height (px)"}}}),
    [](const ::testing::TestParamInfo<LanguageRow>& info) { return std::string(info.param.name); });

// The built-in frame-size list takes the translation installed when it is
// built: the fixed entries in the new language, the sizes as they are.
class ResizeFrameSizeList : public WidgetTest
{};

TEST_F(ResizeFrameSizeList, FixedEntriesTakeTheTranslationOfTheirList)
{
    using Orvex::Proc::IResize;
    boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> widget(
        new Orvex::Gui::SettingsWidgetVideoResize(Orvex::Platform::CreateMemorySettingsManager(), "tests.filters"));
    // The constraint offers a single entry, the original size. The other entries the test counts
    // are therefore the widget's own.
    const Orvex::Gui::ISettingsWidget::ConstraintMap constraints = {
        {IResize::CLASS_ID + Orvex::Core::Property::SEPARATOR + IResize::FRAME_SIZE_MODE,
         FilterTests::List({{"original", FilterTests::Text(IResize::FRAME_SIZE_ORIGINAL)}})}};
    // Empties and refills the list, then reads its texts. Should the box be missing, the empty
    // list fails the comparison and nothing is dereferenced.
    const auto build = [&] {
        widget->ResetControls();
        widget->SetConstraints(constraints);
        const auto* box = static_cast<QWidget*>(widget->GetWidgetPtr())->findChild<QComboBox*>("frameSizeBox");
        return box ? FilterTests::Texts(box) : QStringList();
    };
    const QStringList english = build();
    // Fixes the length before entries are replaced by index below.
    ASSERT_EQ(english.size(), 21);
    EXPECT_EQ(english.front(), "Same as input");

    {
        // Translates two of the fixed entries only. The rest must stay as they are, which shows
        // that a text without a translation falls back to its source.
        TableTranslator translator({{{"SettingsWidgetVideoResize", "Same as input"}, "Wie die Eingabe"},
                                    {{"SettingsWidgetVideoResize", "Custom..."}, "Eigene..."}});
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        QStringList expected = english;
        expected[0] = "Wie die Eingabe";
        expected[1] = "Eigene...";
        // No events are processed between installing and building, so the new texts come from
        // filling the list again and not from a language change reaching the widget.
        EXPECT_EQ(build(), expected);
        QCoreApplication::removeTranslator(&translator);
    }
    // The translation must not stick: a list built after the removal equals the first one in every
    // entry.
    EXPECT_EQ(build(), english);
}

// Entries a widget labels with its own texts (not the catalog's) follow a
// language change too, in the list as it was filled: same values, same
// selection, the same data, and not a word to the sinks.
namespace OwnEntries {

using Orvex::Conf::IFormatCodecAudio;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Conf::LayoutRecord;
using Orvex::Core::Property;
using Orvex::Gui::ISettingsWidget;
using Orvex::Proc::IResize;
using namespace FilterTests;

// Gives the key under which a constraint map holds a setting, with no leading separator.
std::string Path(const std::string& group, const std::string& key)
{
    return group + Property::SEPARATOR + key;
}

// Builds the tree filter, resample group, then the two settings. A rate of -1 stands for the
// input's rate, the entry shown as "Same as input".
Property ResampleData(int64_t sampleRate, const std::string& layout)
{
    Property data(Orvex::Proc::IFilterResample::CLASS_ID);
    // SetChild returns a reference to the child stored in data, so the settings below land in the
    // tree that is returned. A copy here would lose them.
    Property& resample = data.SetChild(Orvex::Proc::IResample::CLASS_ID);
    resample.SetChild(IFormatCodecAudio::TAG_SAMPLE_RATE, sampleRate);
    resample.SetChild(IFormatCodecAudio::TAG_LAYOUT, layout);
    return data;
}

// Only the frame size and the mode vary between callers. Width 1000, height 700 and the bicubic
// method are fixed, so that the data is complete and can be compared as a whole after a language
// change.
Property ResizeData(const std::string& frameSize, const std::string& mode)
{
    Property data(Orvex::Proc::IFilterResize::CLASS_ID);
    Property& resize = data.SetChild(IResize::CLASS_ID);
    resize.SetChild(IResize::FRAME_SIZE_MODE, frameSize);
    resize.SetChild(IFormatCodecVideo::TAG_WIDTH, int64_t(1000));
    resize.SetChild(IFormatCodecVideo::TAG_HEIGHT, int64_t(700));
    resize.SetChild(IResize::METHOD, std::string("bicubic"));
    resize.SetChild(IResize::MODE, mode);
    return data;
}

// Constraints and data are functions, so they are built when the test runs and not when the rows
// are. The box is given by object name, and context is the one its entry texts are translated in.
struct OwnEntryRow {
    const char* name;
    std::function<ISettingsWidget*()> create;
    std::function<ISettingsWidget::ConstraintMap()> constraints;
    std::function<Property()> data;
    const char* box;
    const char* context;
    std::vector<const char*> sources; // the widget's own entry texts
};

void PrintTo(const OwnEntryRow& row, std::ostream* os)
{
    *os << row.name;
}

class OwnEntryTexts : public WidgetTest, public ::testing::WithParamInterface<OwnEntryRow>
{};

// Loads the widget, records texts, index and data, and compares all three while the translation is
// active and again once it is gone. The box is not refilled by the test, so new texts can only
// come from the widget's own reaction to the change.
TEST_P(OwnEntryTexts, FollowTheLanguageKeepingSelectionAndDataWithoutNotifying)
{
    const OwnEntryRow& row = GetParam();
    boost::intrusive_ptr<ISettingsWidget> widget(row.create());
    widget->ResetControls();
    widget->SetConstraints(row.constraints());
    widget->SetData(row.data());
    auto* self = static_cast<QWidget*>(widget->GetWidgetPtr());
    self->show();
    auto* box = self->findChild<QComboBox*>(QString::fromLatin1(row.box));
    ASSERT_NE(box, nullptr);
    const QStringList english = Texts(box);
    const int selected = box->currentIndex();
    const Property before = widget->GetData();
    // Starts as a copy of the English list, and only the widget's own texts get marked. For the
    // frame rates "Same as input" becomes "<Same as input>", while the entry for 25 keeps its
    // text, so a translation applied to too many entries fails as well.
    QStringList marked = english;
    for (const char* source : row.sources) {
        const int index = english.indexOf(QString::fromLatin1(source));
        // Without this check a missing text would give index -1 and the assignment below would
        // write outside the list.
        ASSERT_GE(index, 0) << source << " is not offered: " << english.join(", ").toStdString();
        marked[index] = QStringLiteral("<%1>").arg(QString::fromLatin1(source));
    }
    // Registered only after the data is loaded; whatever it records was caused by a language
    // change.
    RecordingSink sink;
    widget->AddNotificationSink(&sink);
    {
        // The block limits how long the translation lasts: texts are marked inside it and English
        // again after the closing brace. Unlike with TableTranslator, the test neither installs
        // anything nor processes events itself.
        MarkingTranslator translator({row.context});
        EXPECT_EQ(Texts(box), marked);
        // The index must hold as well as the data: relabelling by clearing and refilling the box
        // could lose the selection on the way.
        EXPECT_EQ(box->currentIndex(), selected);
        EXPECT_EQ(widget->GetData(), before);
    }
    EXPECT_EQ(Texts(box), english);
    EXPECT_EQ(box->currentIndex(), selected);
    EXPECT_EQ(widget->GetData(), before);
    widget->RemoveNotificationSink(&sink);
    // Covers both changes, into the marked language and back.
    EXPECT_EQ(sink.paths, std::vector<std::string>());
}

// Used in the constraint and in the data of the frame rate row, so that the value to select is
// exactly one the list offers.
const Property::RatioValue kOriginalRate = Orvex::Proc::SettingsFilterFrameRate::MARK_USE_ORIGINAL_FRAMERATE;

INSTANTIATE_TEST_SUITE_P(
    Rows, OwnEntryTexts,
    ::testing::Values(
        OwnEntryRow{"frame_rate_same_as_input",
                    [] { return new Orvex::Gui::SettingsWidgetVideoResample("tests.filters"); },
                    [] {
                        // The marker is the second entry here, so a widget that always relabelled
                        // the first one would fail.
                        return ISettingsWidget::ConstraintMap{
                            {IFormatCodecVideo::TAG_FPS,
                             List({{"fps.25", Rate(25, 1)}, {"fps.same", Property("", kOriginalRate)}})}};
                    },
                    [] {
                        Property data(Orvex::Proc::IFilterFrameRate::CLASS_ID);
                        data.SetChild(IFormatCodecVideo::TAG_FPS, Property(std::string(), kOriginalRate));
                        return data;
                    },
                    "frameRateBox", "SettingsWidgetVideoResample", {"Same as input"}},
        OwnEntryRow{"sample_rate_same_as_input",
                    [] { return new Orvex::Gui::SettingsWidgetAudioResample("tests.filters"); },
                    [] {
                        // Again the marker, -1, follows an ordinary rate, and it is the selected
                        // entry: its text changes while the box shows it.
                        return ISettingsWidget::ConstraintMap{
                            {Path(Orvex::Proc::IResample::CLASS_ID, IFormatCodecAudio::TAG_SAMPLE_RATE),
                             List({{"rate.48000", Integer(48000)}, {"rate.auto", Integer(-1)}})}};
                    },
                    [] { return ResampleData(-1, LayoutRecord::Find(0).tag); }, "sampleRateBox",
                    "SettingsWidgetAudioResample", {"Same as input"}},
        OwnEntryRow{"channels_same_as_input",
                    [] { return new Orvex::Gui::SettingsWidgetAudioResample("tests.filters"); },
                    [] {
                        // Here the relabelled entry and the selected one differ. "Same as input"
                        // belongs to the layout tag of record 0, while the data selects
                        // "not.a.layout", whose text and selection must both stay.
                        return ISettingsWidget::ConstraintMap{
                            {Path(Orvex::Proc::IResample::CLASS_ID, IFormatCodecAudio::TAG_LAYOUT),
                             List({{"layout.same", Text(LayoutRecord::Find(0).tag)},
                                   {"layout.other", Text("not.a.layout")}})}};
                    },
                    [] { return ResampleData(48000, "not.a.layout"); }, "channelsBox",
                    "SettingsWidgetAudioResample", {"Same as input"}},
        OwnEntryRow{"resize_fixed_frame_sizes",
                    [] {
                        return new Orvex::Gui::SettingsWidgetVideoResize(
                            Orvex::Platform::CreateMemorySettingsManager(), "tests.filters");
                    },
                    [] {
                        // One entry from the constraint is enough, as the widget adds its fixed
                        // entries itself. Six of them are expected to be marked; the sizes between
                        // or after them must keep their texts.
                        return ISettingsWidget::ConstraintMap{
                            {Path(IResize::CLASS_ID, IResize::FRAME_SIZE_MODE),
                             List({{"original", Text(IResize::FRAME_SIZE_ORIGINAL)}})}};
                    },
                    [] { return ResizeData(IResize::FRAME_SIZE_CUSTOM, IResize::MODE_SMART_FIT); },
                    "frameSizeBox", "SettingsWidgetVideoResize",
                    {"Same as input", "Custom...", "Smart fit...", "Up to size...", "1/2 of original size",
                     "1/4 of original size"}}),
    [](const ::testing::TestParamInfo<OwnEntryRow>& info) { return std::string(info.param.name); });

// A list filled after the change labels its marker in the new language too:
// the sample rates take "Same as input" from the widget's formatter.
class SampleRateRefill : public WidgetTest
{};

// Complements the test above: there an existing list is relabelled, here the list is emptied and
// filled while the translation is active, so the text has to be right from the start.
TEST_F(SampleRateRefill, LabelsTheMarkerInTheLanguageOfTheFilling)
{
    boost::intrusive_ptr<ISettingsWidget> widget(new Orvex::Gui::SettingsWidgetAudioResample("tests.filters"));
    const ISettingsWidget::ConstraintMap constraints = {
        {Path(Orvex::Proc::IResample::CLASS_ID, IFormatCodecAudio::TAG_SAMPLE_RATE),
         List({{"rate.auto", Integer(-1)}, {"rate.48000", Integer(48000)}})}};
    // Goes through the full load each time and returns what the box shows. The data selects -1, so
    // the current text is the marker's label. A missing box yields a text that equals none of the
    // expected ones.
    const auto fill = [&] {
        widget->ResetControls();
        widget->SetConstraints(constraints);
        widget->SetData(ResampleData(-1, LayoutRecord::Find(0).tag));
        const auto* box = static_cast<QWidget*>(widget->GetWidgetPtr())->findChild<QComboBox*>("sampleRateBox");
        return box ? box->currentText() : QStringLiteral("<no box>");
    };
    ASSERT_EQ(fill(), "Same as input");
    {
        MarkingTranslator translator({"SettingsWidgetAudioResample"});
        // Nothing may be left over from the first filling, where the same marker was labelled in
        // English.
        EXPECT_EQ(fill(), "<Same as input>");
    }
    EXPECT_EQ(fill(), "Same as input");
}

// The help button of "Smart fit..." explains the entry in the new language;
// the form knows no help text of its own to put back.
class ResizeFrameSizeHelp : public WidgetTest
{};

// Compares the tooltip in English, under a translation and in English again, without reloading the
// widget in between.
TEST_F(ResizeFrameSizeHelp, FollowsTheLanguage)
{
    boost::intrusive_ptr<ISettingsWidget> widget(
        new Orvex::Gui::SettingsWidgetVideoResize(Orvex::Platform::CreateMemorySettingsManager(), "tests.filters"));
    widget->ResetControls();
    widget->SetConstraints({{Path(IResize::CLASS_ID, IResize::FRAME_SIZE_MODE),
                             List({{"original", Text(IResize::FRAME_SIZE_ORIGINAL)}})}});
    // A custom frame size together with the smart-fit mode brings up "Smart fit...", the entry
    // whose explanation the button shows.
    widget->SetData(ResizeData(IResize::FRAME_SIZE_CUSTOM, IResize::MODE_SMART_FIT));
    auto* help = static_cast<QWidget*>(widget->GetWidgetPtr())->findChild<QPushButton*>("moreFrameSizeInfoButton");
    ASSERT_NE(help, nullptr);
    const QString english = help->toolTip();
    // Makes sure the explanation is there at all. With an empty tooltip the comparisons below
    // would say nothing about the right text.
    ASSERT_TRUE(english.contains("Scales the original video")) << english.toStdString();
    {
        // The help text is translated under the class name with its namespace, whereas the
        // captions and list entries of the same widget use the bare class name.
        MarkingTranslator translator({"Orvex::Gui::SettingsWidgetVideoResize"});
        // One pair of brackets around the whole text means that the tooltip is translated as a
        // single piece, not put together from several.
        EXPECT_EQ(help->toolTip(), "<" + english + ">");
    }
    EXPECT_EQ(help->toolTip(), english);
}

} // namespace OwnEntries

} // namespace
