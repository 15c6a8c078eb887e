// Rules the built-in catalog does not have: the built-in catalog copied to a
// temporary folder with a few rules added, made the active catalog.
#include "DialogTestSupport.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "AlertBox.h"
#include "Localization.h"
#include "PropertySerializer.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextBrowser>
#include <functional>

using namespace DialogTest;
using Orvex::Core::Property;

namespace {

// Takes the text by value because DataInputString is made on a pointer to a string, which has to
// live until Deserialize returns. The same helper reads whole catalog files, the rule snippets of
// the tests and the JSON the dialog shows.
Property Parse(std::string text)
{
    Property tree;
    Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputString::Create(&text), true);
    return tree;
}

// The way back from Parse: turns an edited tree into the text that goes into the copied catalog
// file.
std::string Write(const Property& tree)
{
    std::string text;
    Orvex::Core::PropertySerializer::Serialize(tree, Orvex::Core::DataOutputString::Create(&text), true);
    return text;
}

// The built-in catalog with edits to its files (by file name), active while alive.
class EditedCatalog
{
public:
    using Edit = std::function<void(const std::string& file, Property& catalog)>;

    // Every JSON file passes through the edit and is written under its own name, changed or not,
    // so the folder ends up holding a complete catalog. A constructor cannot use ASSERT, so a file
    // that fails to open is reported with EXPECT and the copying goes on.
    explicit EditedCatalog(const Edit& edit)
    {
        const QDir builtIn(QStringLiteral(":/catalog"));
        for (const QString& name : builtIn.entryList({QStringLiteral("*.json")}, QDir::Files)) {
            QFile in(builtIn.filePath(name));
            EXPECT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString();
            Property tree = Parse(in.readAll().toStdString());
            edit(name.toStdString(), tree);
            // Lives for one round of the loop: its destructor flushes and closes the copy, so all
            // files are complete on disk before LoadCatalog reads the folder.
            QFile out(m_folder.filePath(name));
            EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << name.toStdString();
            out.write(QByteArray::fromStdString(Write(tree)));
        }
        // The active catalog is global state. The tests therefore construct the EditedCatalog
        // first and open the dialog afterwards.
        Orvex::Platform::SetActiveCatalog(Orvex::Platform::LoadCatalog(m_folder.path().toStdString()));
    }
    // Resets the active catalog before m_folder is destroyed, which deletes the copied files. In
    // the tests the dialog is declared after the catalog, so it is gone by the time this runs.
    ~EditedCatalog() { Orvex::Platform::SetActiveCatalog(nullptr); }

private:
    QTemporaryDir m_folder;
};

// Adds rules (serialized text of the "rules" node) to the MP4 container.
EditedCatalog::Edit Mp4Rules(const std::string& rules, const std::string& texts = "{\"texts\": {}}")
{
    // Captures copies of both strings, so the returned edit does not depend on how long the
    // arguments live. It is called once for each catalog file and acts on two of them; the others
    // pass through as they are.
    return [=](const std::string& file, Property& catalog) {
        if (file == "formats.json")
            catalog["formats"]["mp4"].SetChild("rules", Parse(rules));
        if (file == "texts.core.json") {
            // The parsed tree is itself the range, so the temporary stays alive for the whole
            // loop. Each child goes in under its own name, which is the key a rule's description
            // refers to.
            for (const Property& text : Parse(texts))
                catalog["texts"]["core"].SetChild(text.Name(), text);
        }
    };
}

// Sample rates the MP4 container allows whatever the codec: no 32 and 48 kHz.
const char* const Mp4RateRule = R"({"rules": {
  "mp4-rates": {
    "target": "resampleFilter/resample/sampleRate",
    "constraint": {"type": "values", "description": "rule.test.mp4Rates", "values": {
      "0": {"label": "sampleRate.original", "value": -1},
      "1": {"label": "sampleRate.22050", "value": 22050},
      "2": {"label": "sampleRate.44100", "value": 44100}}}
  }
}})";

class CatalogRules : public WidgetTest
{
protected:
    // Made before the test body runs, so before any EditedCatalog: the edited catalog has to be
    // active by the time Open is called, not earlier.
    Host host;
};

// The added rule has neither source nor condition, so it applies whatever is chosen. The codec's
// own rule comes and goes on the same target, and the list shows what passes both.
TEST_F(CatalogRules, TwoRulesOnOneTargetIntersectAndTheRuleWithoutSourceStays)
{
    EditedCatalog catalog(Mp4Rules(Mp4RateRule));
    const auto dialog = host.Open("mp4-h264-720p");
    dialog->show();
    QComboBox* rates = BoxIn(*dialog, "audioResampleLayout", "sampleRateBox");
    ASSERT_TRUE(rates);
    const QStringList container = {Text("sampleRate.original"), Text("sampleRate.22050"), Text("sampleRate.44100")};
    EXPECT_EQ(Items(*rates), container) << "the container's rule holds at load";

    QComboBox* codecs = BoxIn(*dialog, "audioCodecSelectLayout", "codecBox");
    ChooseWithKeys(codecs, Text("mp3"));
    // 22050 is in the container's list and drops out only because of MP3's rule; 44100 and the
    // original rate (-1) pass both.
    EXPECT_EQ(Items(*rates), (QStringList{Text("sampleRate.original"), Text("sampleRate.44100")}))
        << "MP3's rates and the container's, both";

    ChooseWithKeys(codecs, Text("aac"));
    // 22050 comes back with the codec change while 48000 stays out, so only the codec's rule was
    // lifted.
    EXPECT_EQ(Items(*rates), container) << "leaving MP3 gives back the container's rule, not the filter's whole list";
}

// Either rule would cut the sample rates or block OK if it were half applied: one has a real
// target but an unknown source, the other an unknown target. A missing source is logged as a
// warning, a missing target only as a verbose line.
TEST_F(CatalogRules, RulesOnSettingsNoWidgetHasAreSkippedWithTheirLines)
{
    EditedCatalog catalog(Mp4Rules(R"({"rules": {
      "missing-source": {
        "source": "nowhere/x",
        "condition": {"type": "any"},
        "target": "resampleFilter/resample/sampleRate",
        "constraint": {"type": "values", "values": {"0": {"label": "sampleRate.44100", "value": 44100}}}
      },
      "missing-target": {
        "target": "nowhere/y",
        "constraint": {"type": "values", "values": {"0": {"label": "sampleRate.44100", "value": 44100}}}
      }
    }})"));
    // Set up before the dialog, because the rules are looked up, and the lines logged, while it
    // opens.
    LogCapture log(52);
    const auto dialog = host.Open("mp4-h264-720p");

    EXPECT_TRUE(log.Contains(google::GLOG_WARNING, "Setting 'nowhere/x' is not found!")) << log.Dump();
    EXPECT_TRUE(log.Contains(LogCapture::Verbose(51), "Setting 'nowhere/y' is not found!")) << log.Dump();
    QComboBox* rates = BoxIn(*dialog, "audioResampleLayout", "sampleRateBox");
    ASSERT_TRUE(rates);
    // The rule with the missing source allows 44100 alone, so applying it would leave a single
    // entry.
    EXPECT_GT(rates->count(), 1) << "neither rule narrowed anything";

    // Nor do they stop OK, though 44.1 kHz is not chosen and neither has a description.
    ASSERT_NE(rates->currentText(), Text("sampleRate.44100"));
    // Answers an alert in place of the user and records the request, so an unexpected alert shows
    // up as an entry in Requests().
    Orvex::Util::AlertBox::ScopedAnswer answer(QMessageBox::Ok);
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    EXPECT_TRUE(answer.Requests().empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

} // namespace

namespace {

// While the bitrate mode is VBR, qualities up to 30 are refused: the loaded 23 breaks it.
std::string QualityRule(const std::string& description)
{
    // The "not" turns the range round: with VBR, 23 lies in 0..30 and is refused, while 31 passes.
    // An empty description leaves the key out altogether instead of writing an empty one.
    return std::string(R"({"rules": {
      "vbr-quality": {
        "source": "videoCodec/bitrateMode",
        "condition": {"type": "values", "values": {"0": {"value": "vbr"}}},
        "target": "videoCodec/quality",
        "constraint": {"type": "not", )") +
           (description.empty() ? "" : "\"description\": \"" + description + "\", ") +
           R"("of": {"type": "int", "min": 0, "max": 30}}
      }
    }})";
}

TEST_F(CatalogRules, BrokenRuleBlocksOkWithTheAlertUntilItNoLongerHolds)
{
    // The rule carries only the key rule.test.quality; the alert has to show the text filed under
    // it, so the lookup is tested too.
    EditedCatalog catalog(Mp4Rules(QualityRule("rule.test.quality"),
                                   R"({"texts": {"rule.test.quality": "quality above 30 with VBR"}})"));
    const auto dialog = host.Open("mp4-h264-720p");
    dialog->show();
    Orvex::Util::AlertBox::ScopedAnswer answer(QMessageBox::Ok);

    QTest::keyClick(dialog.get(), Qt::Key_Return);
    // Has to stop the test on failure, since the next line takes the first element.
    ASSERT_EQ(answer.Requests().size(), 1u);
    const Orvex::Util::AlertBox::Request& alert = answer.Requests()[0];
    EXPECT_EQ(alert.text, QStringLiteral("Invalid preset settings: quality above 30 with VBR"));
    EXPECT_EQ(alert.level, 0);
    EXPECT_TRUE(alert.title.isEmpty());
    EXPECT_EQ(alert.buttons, QMessageBox::StandardButtons(QMessageBox::NoButton));
    EXPECT_EQ(alert.flags, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    // A refused OK must not leave a result behind that a caller could take for an accepted preset.
    EXPECT_FALSE(dialog->GetConvertationPreset());

    // Constant bitrate: the rule no longer holds.
    ChooseWithKeys(BoxIn(*dialog, "videoCodecLayout", "bitrateTypeBox"), Text("bitrateMode.cbr"));
    // The test leaves the quality alone; only the source setting has changed, so the condition
    // fails and the constraint is not applied. The count of 1 below is still the alert of the
    // first OK.
    QTest::mouseClick(OkButton(*dialog), Qt::LeftButton);
    EXPECT_EQ(answer.Requests().size(), 1u);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog->GetConvertationPreset());
}

// OK must not stay silent: the user learns why with a generic reason, the
// catalog's author from the log line.
TEST_F(CatalogRules, BrokenRuleWithoutDescriptionAlertsWithTheGenericReasonAndLogs)
{
    EditedCatalog catalog(Mp4Rules(QualityRule("")));
    const auto dialog = host.Open("mp4-h264-720p");
    dialog->show();
    Orvex::Util::AlertBox::ScopedAnswer answer(QMessageBox::Ok);
    // Started after the dialog is open, so the error found below comes from pressing Return and
    // not from loading.
    LogCapture log(52);

    QTest::keyClick(dialog.get(), Qt::Key_Return);
    ASSERT_EQ(answer.Requests().size(), 1u);
    EXPECT_EQ(answer.Requests()[0].text,
              QStringLiteral("Invalid preset settings: The settings of this preset contradict each other."));
    EXPECT_EQ(answer.Requests()[0].level, 0);
    // The line names the rule by its source and target paths, which the generic alert text does
    // not give.
    EXPECT_TRUE(log.Contains(google::GLOG_ERROR,
                             "Rule (videoCodec/bitrateMode->videoCodec/quality) does not contains a constraint "
                             "description."))
        << log.Dump();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->GetConvertationPreset());
}

} // namespace

namespace {

// Each of two settings narrows the other: an edit of either must not chase itself.
const char* const CyclicRules = R"({"rules": {
  "bitrate-limits-rates": {
    "source": "audioCodec/bitrate",
    "condition": {"type": "any"},
    "target": "resampleFilter/resample/sampleRate",
    "constraint": {"type": "values", "values": {
      "0": {"label": "sampleRate.original", "value": -1},
      "1": {"label": "sampleRate.44100", "value": 44100},
      "2": {"label": "sampleRate.48000", "value": 48000}}}
  },
  "rate-limits-bitrates": {
    "source": "resampleFilter/resample/sampleRate",
    "condition": {"type": "any"},
    "target": "audioCodec/bitrate",
    "constraint": {"type": "values", "values": {
      "0": {"label": "bitrate.128k", "value": 128000},
      "1": {"label": "bitrate.192k", "value": 192000},
      "2": {"label": "bitrate.256k", "value": 256000}}}
  }
}})";

// Changing the bitrate reapplies the rule on the sample rates, and a change there calls for the
// rule on the bitrates again. The test shows that this circle is entered, is cut off, and leaves
// boxes and data in agreement.
TEST_F(CatalogRules, RulesThatNarrowEachOtherSettle)
{
    EditedCatalog catalog(Mp4Rules(CyclicRules));
    const auto dialog = host.Open("mp4-h264-720p", true);
    dialog->show();
    QComboBox* bitrates = BoxIn(*dialog, "audioCodecLayout", "audioBitrateBox");
    QComboBox* rates = BoxIn(*dialog, "audioResampleLayout", "sampleRateBox");
    ASSERT_TRUE(bitrates && rates);
    // The bitrate box shows kbit/s as plain numbers.
    EXPECT_EQ(Items(*bitrates), (QStringList{"128", "192", "256"}));
    EXPECT_EQ(Items(*rates), (QStringList{Text("sampleRate.original"), Text("sampleRate.44100"), Text("sampleRate.48000")}));

    LogCapture log(52);
    ChooseWithKeys(bitrates, QStringLiteral("256"));
    ChooseWithKeys(rates, Text("sampleRate.48000"));
    // Proves that the two rules really triggered each other; without this line the test would also
    // pass if they never met.
    EXPECT_GT(log.CountContaining("changed again while its change is applied; ignored."), 0) << log.Dump();
    // Both stay narrowed, and the working copy holds what the boxes show.
    ASSERT_EQ(bitrates->count(), 3);
    // With three entries a valid current index is 0 to 2, which the lookup in shownRates below
    // relies on.
    ASSERT_EQ(rates->count(), 3);
    const Property audio = Parse(Child<QTextBrowser>(*dialog, "json")->toPlainText().toStdString())["streams"]["1"];
    // The box shows kbit/s and the preset holds bit/s: a shown 256 has to be stored as 256000.
    EXPECT_EQ(audio["audioCodec"]["bitrate"].GetInt64(), bitrates->currentText().toLongLong() * 1000);
    // In the order of the box's entries. The rates are shown as translated labels, so the value is
    // found by index: 2 gives 48000.
    const int64_t shownRates[] = {-1, 44100, 48000};
    EXPECT_EQ(audio["resampleFilter"]["resample"]["sampleRate"].GetInt64(), shownRates[rates->currentIndex()]);
}

} // namespace
