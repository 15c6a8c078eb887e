// What include/PresetDialog.h promises a host, tried as a host uses the
// dialog: which preset it opens on, what the result is after each way of
// closing it, and what it writes to the host's settings store.
#include "DialogTestSupport.h"

#include "Preset.h"
#include "SettingsManager.h"
#include "app/SettingsStores.h"

#include <QCheckBox>
#include <QDialog>
#include <QToolButton>

#include <list>
#include <set>

namespace {

using DialogTest::BuiltIn;
using DialogTest::BuiltInPresets;
using Orvex::Conf::ConstPresetPtr;

// Another object with the preset's id and contents, as a host that reads its
// last-used preset back from its own file has.
ConstPresetPtr CopyOf(const ConstPresetPtr& preset, const std::string& id)
{
    std::list<std::string> tags;
    preset->GetTags(tags);
    return Orvex::Conf::Preset::Create(preset->GetPresetData(), id, preset->GetName(), preset->GetShortName(), tags);
}

// A settings store that remembers which keys were written.
class RecordingSettings : public Orvex::App::ISettingsManager
{
public:
    void WriteBool(const std::string& key, bool value) override
    {
        written.insert(key);
        m_store->WriteBool(key, value);
    }
    void WriteString(const std::string& key, const std::string& value) override
    {
        written.insert(key);
        m_store->WriteString(key, value);
    }
    std::string ReadString(const std::string& key, const std::string& defaultValue) const override
    {
        return m_store->ReadString(key, defaultValue);
    }
    bool ReadBool(const std::string& key, bool defaultValue) const override
    {
        return m_store->ReadBool(key, defaultValue);
    }
    bool Contains(const std::string& key) const override { return m_store->Contains(key); }

    std::set<std::string> written;

private:
    const Orvex::App::SettingsManagerPtr m_store = Orvex::Platform::CreateMemorySettingsManager();
};

} // namespace

TEST(PresetDialogHostContract, StartPresetAndResultAfterEachWayOfClosing)
{
    const ConstPresetPtr first = BuiltIn("mp4-h264-720p");
    const ConstPresetPtr second = BuiltIn("mp3-320");
    ASSERT_TRUE(first && second);
    const ConstPresetPtr secondRead = CopyOf(second, second->GetId());
    const ConstPresetPtr stranger = CopyOf(second, "listed-nowhere");
    enum class Close { Frame, Escape, Return };
    struct Row {
        const char* name;
        ConstPresetPtr start;
        int openRow; // the list row the dialog opens on
        Close how;
        int result;
        ConstPresetPtr expected; // the very object GetConvertationPreset returns
    };
    // Row 0 is the heading of the built-in presets.
    const Row rows[] = {
        {"closed from its frame before anything: null", second, 2, Close::Frame, QDialog::Rejected, nullptr},
        {"Escape without a start preset: null", nullptr, 1, Close::Escape, QDialog::Rejected, nullptr},
        {"a start preset matched by id; Escape returns that object", secondRead, 2, Close::Escape,
         QDialog::Rejected, secondRead},
        {"a start preset no listed preset has: the first row; Escape returns it", stranger, 1, Close::Escape,
         QDialog::Rejected, stranger},
        {"Return without an edit returns the listed object, not the start", secondRead, 2, Close::Return,
         QDialog::Accepted, second},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DialogTest::Host host;
        std::unique_ptr<Orvex::Gui::PresetDialog> dialog;
        {
            // The host's own vector goes at once: the dialog keeps a copy.
            const std::vector<ConstPresetPtr> presets{first, second};
            dialog = host.Open(presets, row.start);
        }
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        EXPECT_EQ(DialogTest::Child<QComboBox>(*dialog, "presetBox")->currentIndex(), row.openRow);
        switch (row.how) {
        case Close::Frame:
            dialog->close();
            break;
        case Close::Escape:
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            break;
        case Close::Return:
            QTest::keyClick(dialog.get(), Qt::Key_Return);
            break;
        }
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), row.result);
        EXPECT_EQ(dialog->GetConvertationPreset().get(), row.expected.get());
        EXPECT_TRUE(host.storage->GetUserPresets().empty()) << "nothing edited, nothing stored";
    }
}

// The header names the two settings the dialog writes; a session that goes
// through every kind of preset and both toggles writes those and no other.
TEST(PresetDialogHostContract, WritesOnlyTheTwoSettingsItNames)
{
    DialogTest::Host host;
    const auto settings = std::make_shared<RecordingSettings>();
    Orvex::Gui::PresetDialog dialog(settings, host.storage, BuiltInPresets(), BuiltIn("mp4-h264-1080p"), false);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(DialogTest::Child<QToolButton>(dialog, "advancedButton"), Qt::LeftButton);
    auto* lock = DialogTest::Child<QCheckBox>(dialog, "keepRatioCheckBox");
    ASSERT_TRUE(lock && lock->isVisible());
    QTest::mouseClick(lock, Qt::LeftButton);
    auto* presets = DialogTest::Child<QComboBox>(dialog, "presetBox");
    for (int row = 0; row < presets->count(); ++row) {
        if (DialogTest::IsChoosable(*presets, row))
            DialogTest::ChooseIndexWithKeys(presets, row);
    }
    QTest::keyClick(&dialog, Qt::Key_Return);

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings->written, (std::set<std::string>{"showAdvancedSettings", "keepRatioState"}));
}
