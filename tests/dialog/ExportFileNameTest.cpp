// The save dialog of Export as a person fills it in: a name typed without an
// extension is written as a preset file, with the suffix that Import's list
// shows, also where the name has dots of its own as preset names do; a file
// of the completed name is not replaced without asking.
#include "PresetTransfer.h"

#include <QApplication>
#include <QFileDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using Orvex::Gui::PresetTransfer;

struct TypedNameRow {
    const char* name;
    const char* typed;
    const char* written;
    bool replaces = false; // the written file exists: the dialog asks first
};

void PrintTo(const TypedNameRow& row, std::ostream* os)
{
    *os << row.name;
}

class ExportFileName : public ::testing::TestWithParam<TypedNameRow>
{};

TEST_P(ExportFileName, IsTheTypedNameWithThePresetSuffix)
{
    const TypedNameRow& row = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile existing(folder.filePath(QStringLiteral("taken.preset.json")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    bool typed = false;
    bool focused = false;
    QString asked; // the question about replacing a file, answered Yes
    // Once the dialog is up: replace the proposed name as a user would, and press Return.
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* edit = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!edit) {
            if (dialog)
                dialog->reject();
            return;
        }
        // Typing goes to a focused field of an active window, as on a desktop.
        QApplication::setActiveWindow(dialog);
        edit->setFocus();
        focused = edit->hasFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QString::fromUtf8(row.typed));
        typed = true;
        QTimer::singleShot(0, qApp, [&] {
            auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!question)
                return;
            asked = question->text();
            question->button(QMessageBox::Yes)->click();
        });
        QTest::keyClick(edit, Qt::Key_Return);
    });
    const QString path
        = PresetTransfer::AskSaveFile(nullptr, QStringLiteral("Export Preset"), folder.filePath("proposed.preset.json"));
    ASSERT_TRUE(typed) << "no save dialog with a file name field came up";
    EXPECT_TRUE(focused);
    EXPECT_EQ(path, folder.filePath(QString::fromUtf8(row.written)));
    EXPECT_EQ(!asked.isEmpty(), row.replaces) << asked.toStdString();
    if (row.replaces) {
        EXPECT_TRUE(asked.contains(QLatin1String("taken.preset.json"))) << asked.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExportFileName,
    ::testing::Values(TypedNameRow{"BareNameGetsTheSuffix", "road trip", "road trip.preset.json"},
                      TypedNameRow{"NameWithDotsGetsTheSuffix", "H.264 road trip", "H.264 road trip.preset.json"},
                      TypedNameRow{"PresetSuffixIsKept", "road.preset.json", "road.preset.json"},
                      TypedNameRow{"SuffixInCapitalsIsKept", "ROAD.PRESET.JSON", "ROAD.PRESET.JSON"},
                      TypedNameRow{"OtherJsonFileIsKept", "backup.json", "backup.json"},
                      TypedNameRow{"CompletedNameOfAFileIsAskedAbout", "taken", "taken.preset.json", true},
                      TypedNameRow{"WholeNameOfAFileIsAskedAbout", "taken.preset.json", "taken.preset.json", true}),
    [](const ::testing::TestParamInfo<TypedNameRow>& info) { return std::string(info.param.name); });

} // namespace
