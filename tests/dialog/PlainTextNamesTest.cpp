// Names, paths and reasons that hold markup are shown as they stand: the real
// alert boxes of Save as (no test hook) are looked at while they are open.
#include "ActionsTestSupport.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "PresetDialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ActionsTest;
using Orvex::Conf::ConstPresetPtr;

namespace {

// What one real alert box showed.
struct SeenBox {
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Looks at every message box that opens while alive, records how its text is
// shown and answers it with the button.
class BoxWatcher
{
public:
    explicit BoxWatcher(QMessageBox::StandardButton answer) : m_answer(answer)
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { Look(); });
        m_timer.start(5);
    }
    const std::vector<SeenBox>& Seen() const { return m_seen; }
    void SetAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }

private:
    void Look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        m_seen.push_back({label ? label->text() : QString(), label ? label->textFormat() : Qt::AutoText});
        QAbstractButton* button = box->button(m_answer);
        if (!button)
            button = box->buttons().value(0);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QMessageBox::StandardButton m_answer;
    QTimer m_timer;
    std::vector<SeenBox> m_seen;
};

class PlainTextNamesTest : public WidgetTest
{
protected:
    void Open(const std::vector<ConstPresetPtr>& extra)
    {
        std::vector<ConstPresetPtr> presets = host.Presets();
        presets.insert(presets.end(), extra.begin(), extra.end());
        dialog = HostSession::Show(std::make_unique<Orvex::Gui::PresetDialog>(
            host.settings, host.storage, presets, BuiltIn("mp4-h264-720p"), false));
    }
    void SaveAs(const QString& name)
    {
        const auto visit = AnswerNameDialog(dialog.get(), name);
        QTest::mouseClick(Child<QToolButton>(*dialog, "saveAsButton"), Qt::LeftButton);
        ASSERT_TRUE(visit->seen) << "Save as opened no name dialog";
    }

    HostSession host;
    std::unique_ptr<Orvex::Gui::PresetDialog> dialog;
};

TEST_F(PlainTextNamesTest, EveryAlertOfSaveAsShowsNamesAndReasonsAsTheyStand)
{
    const QString bold = QStringLiteral("<b>x</b>");
    const QString builtIn = QStringLiteral("<i>built-in</i>");
    const QString picture = QStringLiteral("<img src=\"file:///etc/hostname\">");
    Open({BuiltInPreset("markup-built-in", builtIn.toStdString())});
    BoxWatcher watcher(QMessageBox::No);

    SaveAs(bold);
    ASSERT_TRUE(watcher.Seen().empty()) << "a first save asks nothing";
    SaveAs(bold); // the overwrite question, answered No
    SaveAs(builtIn); // "can't be modified"
    ASSERT_TRUE(host.BreakFolderForWrites());
    watcher.SetAnswer(QMessageBox::Ok);
    SaveAs(picture); // the failure alert, with the storage's reason and path

    struct Row {
        const char* name;
        QString shows;
    };
    const Row rows[] = {
        {"overwrite question", QStringLiteral("'%1' preset already exists!").arg(bold)},
        {"can't be modified", QStringLiteral("Preset '%1' can't be modified.").arg(builtIn)},
        {"failure alert", QStringLiteral("The preset '%1' could not be saved.").arg(picture)},
    };
    ASSERT_EQ(watcher.Seen().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const SeenBox& seen = watcher.Seen()[i];
        EXPECT_EQ(seen.format, Qt::PlainText) << rows[i].name << ": " << seen.text.toStdString();
        EXPECT_TRUE(seen.text.startsWith(rows[i].shows)) << rows[i].name << ": " << seen.text.toStdString();
    }
    EXPECT_TRUE(watcher.Seen()[2].text.contains(host.PresetFolder())) << "the reason names the folder";
}

} // namespace

namespace {

// Ids and names come from files: in a log line a line break or an escape
// sequence is quoted, so one event stays one line.
TEST_F(PlainTextNamesTest, LogLinesQuoteControlCharactersOfIdsAndNames)
{
    const ConstPresetPtr hostile = Orvex::Conf::Preset::Create(
        BuiltIn("mp4-h264-720p")->GetPresetData(), "evil\nid\x1b[31m", "name\nwith a break", "MP4",
        std::list<std::string>{Orvex::Conf::IPreset::KEY_USER_PRESET});
    LogCapture log;
    std::vector<ConstPresetPtr> presets = host.Presets();
    presets.push_back(hostile);
    dialog = HostSession::Show(
        std::make_unique<Orvex::Gui::PresetDialog>(host.settings, host.storage, presets, hostile, false));
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Loading preset [evil\\nid\\x1b[31m].")) << log.Dump();
    EXPECT_TRUE(log.Contains(google::GLOG_INFO, "Preset [evil\\nid\\x1b[31m] is loaded.")) << log.Dump();
    for (const LogCapture::Line& line : log.Lines()) {
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find('\x1b'), std::string::npos) << line.text;
    }
}

} // namespace
