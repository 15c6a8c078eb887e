// preset-host's memory of the presets used: run after run in one settings
// file, the dialog opens on the preset accepted last, and the history keeps
// the latest first, each once, as many as its length says.
#include "HostHistory.h"
#include "HostSession.h"
#include "LogCapture.h"

#include "AlertBox.h"
#include "Preset.h"
#include "PresetDialog.h"
#include "PresetStorage.h"
#include "app/SettingsStores.h"
#include "tests/dialog/DialogTestSupport.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include <sstream>

namespace {

using Orvex::Conf::ConstPresetPtr;
using Orvex::Gui::Settings;

// Successive runs share only what lies under m_dir. Options() names the same two paths on each
// call, so calling Run twice in one test acts as starting the host twice, while a new test gets a
// new, empty folder.
class HostHistoryTest : public ::testing::Test
{
protected:
    PresetHost::Options Options() const
    {
        PresetHost::Options options;
        options.presetsDir = m_dir.filePath("presets").toStdString();
        options.settingsFile = m_dir.filePath("settings.ini").toStdString();
        return options;
    }
    // The settings file as the next run reads it.
    Orvex::App::SettingsManagerPtr Settings() const
    {
        return Orvex::Platform::CreateIniSettingsManager(Options().settingsFile);
    }
    // One run: the dialog opens; the person picks the preset with the keys
    // (when one is named) and presses Return; the host finishes.
    std::string Run(const std::string& pickedId = std::string(), bool accept = true)
    {
        std::ostringstream err;
        const auto session = PresetHost::HostSession::Open(Options(), err);
        EXPECT_TRUE(session) << err.str();
        if (!session)
            return "<no session>";
        Orvex::Gui::PresetDialog& dialog = session->Dialog();
        dialog.show();
        // Read before a key is pressed, because the pick below moves the current row. The returned
        // id therefore tells what the history opened on, not what this run chose.
        const std::string opened = CurrentId(*session);
        auto* box = DialogTest::Child<QComboBox>(dialog, "presetBox");
        if (!pickedId.empty()) {
            // The loop goes on after a match, so of two presets with the same id the one listed
            // last stays chosen. AUserPresetIsReopenedByIdAndType depends on that.
            for (size_t i = 0; i < session->Presets().size(); ++i) {
                if (session->Presets()[i]->GetId() == pickedId)
                    DialogTest::ChooseIndexWithKeys(box, box->findData(int(i)));
            }
        }
        QTest::keyClick(box, accept ? Qt::Key_Return : Qt::Key_Escape);
        std::ostringstream out;
        // Finish gets the result of a cancelled run too, so the Cancel case also covers what the
        // host does with a rejected dialog.
        session->Finish(dialog.result(), out, err);
        return opened;
    }
    static std::string CurrentId(PresetHost::HostSession& session)
    {
        auto* box = DialogTest::Child<QComboBox>(session.Dialog(), "presetBox");
        const QVariant index = box->itemData(box->currentIndex());
        // Without a current row the variant is invalid, and toInt would turn it into 0, the index
        // of the first preset. The empty string keeps the two apart.
        return index.isValid() ? session.Presets().at(size_t(index.toInt()))->GetId() : std::string();
    }

    QTemporaryDir m_dir;
};

TEST_F(HostHistoryTest, EachRunOpensOnThePresetAcceptedLast)
{
    const std::string first = DialogTest::BuiltInPresets().front()->GetId();
    EXPECT_EQ(Run("dvd-pal"), first) << "never used: the first preset";
    EXPECT_EQ(Run(), "dvd-pal");
    EXPECT_EQ(Settings()->ReadString(Settings::lastUsedPresetId, ""), "dvd-pal");
    EXPECT_EQ(Settings()->ReadString(Settings::lastUsedPresetType, ""), PresetHost::BUILT_IN_PRESET_TYPE);

    // Here mp3-vbr is picked and then cancelled. Run still returns dvd-pal, the preset it opened
    // on; only the next run shows that the pick left no trace.
    EXPECT_EQ(Run("mp3-vbr", false), "dvd-pal");
    EXPECT_EQ(Run(), "dvd-pal") << "Cancel leaves the last used preset as it was";
}

TEST_F(HostHistoryTest, AUserPresetIsReopenedByIdAndType)
{
    const ConstPresetPtr origin = DialogTest::BuiltIn("mp3-320");
    // The stored preset has the id of a built-in one, so the id alone cannot tell them apart and
    // the remembered type has to decide.
    Orvex::ClientAPI::PresetStorage::Create(Options().presetsDir)
        ->SetPreset(Orvex::Conf::Preset::Create(origin->GetPresetData(), "mp3-320", "Mine, same id", "MP3",
                                                {Orvex::Conf::IPreset::KEY_USER_PRESET}));
    Run("mp3-320"); // the later of the two: the user's
    ASSERT_EQ(Settings()->ReadString(Settings::lastUsedPresetType, ""), PresetHost::USER_PRESET_TYPE);
    std::ostringstream err;
    // Opened without Run, which returns only the id. Both candidates have the same id, so the name
    // shown in the box is what tells them apart.
    const auto session = PresetHost::HostSession::Open(Options(), err);
    ASSERT_TRUE(session) << err.str();
    EXPECT_EQ(DialogTest::Child<QComboBox>(session->Dialog(), "presetBox")->currentText(), "Mine, same id");
}

TEST_F(HostHistoryTest, TheHistoryKeepsTheLatestFirstEachOnceUpToItsLength)
{
    Settings()->WriteString(Settings::lastUsedPresetsHistoryLength, "3");
    // With length 3, the third run moves mp3-320 back to the front, before dvd-pal. The last two
    // runs then put mkv-h264-aac and avi-mpeg4-mp3 ahead of both, and dvd-pal, now fourth, drops
    // out.
    for (const char* id : {"mp3-320", "dvd-pal", "mp3-320", "mkv-h264-aac", "avi-mpeg4-mp3"})
        Run(id);
    EXPECT_EQ(PresetHost::UsedPresetsHistory(*Settings()),
              (std::vector<std::string>{"avi-mpeg4-mp3", "mkv-h264-aac", "mp3-320"}));
}

TEST_F(HostHistoryTest, AHistoryLengthThatIsNoNumberKeepsTheDefaultWithAWarning)
{
    struct Row
    {
        const char* test;
        const char* stored;
        int length;
    };
    for (const Row& row : {Row{"unset", "", Settings::lastUsedPresetsHistoryLengthDefault},
                           Row{"a number", "4", 4},
                           Row{"words", "many", Settings::lastUsedPresetsHistoryLengthDefault},
                           Row{"zero", "0", Settings::lastUsedPresetsHistoryLengthDefault},
                           Row{"a number and more", "5x", Settings::lastUsedPresetsHistoryLengthDefault}}) {
        SCOPED_TRACE(row.test);
        const auto settings = Orvex::Platform::CreateMemorySettingsManager();
        if (*row.stored)
            settings->WriteString(Settings::lastUsedPresetsHistoryLength, row.stored);
        LogCapture log;
        EXPECT_EQ(PresetHost::HistoryLength(*settings), row.length);
        const bool warned = log.CountContaining(Settings::lastUsedPresetsHistoryLength) > 0;
        // A warning is due exactly when something was stored and the default came back all the
        // same. This needs a default other than 4: otherwise the row "4" would count as a fallback
        // and expect a warning.
        EXPECT_EQ(warned, *row.stored && row.length == Settings::lastUsedPresetsHistoryLengthDefault) << log.Dump();
    }
}

TEST_F(HostHistoryTest, AStaleLastUsedIdOpensTheFirstPresetWithALogLine)
{
    Settings()->WriteString(Settings::lastUsedPresetId, "user-deleted-meanwhile");
    Settings()->WriteString(Settings::lastUsedPresetType, PresetHost::USER_PRESET_TYPE);
    LogCapture log;
    // The run is cancelled, so it checks the opening alone and accepts no preset over the stale
    // entry.
    EXPECT_EQ(Run(std::string(), false), DialogTest::BuiltInPresets().front()->GetId());
    EXPECT_TRUE(log.Contains(google::GLOG_WARNING,
                             "The last used preset [user-deleted-meanwhile] is not listed any more; opening the "
                             "first preset."))
        << log.Dump();
}

} // namespace
