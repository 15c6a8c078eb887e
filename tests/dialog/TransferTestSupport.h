#pragma once
// What the tests of preset files need: the file dialogs answered as a person
// would pick, the bytes of a folder, and the files a dialog wrote.
#include "ActionsTestSupport.h"
#include "PresetTransfer.h"
#include "PropertySerializer.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace TransferTest {

// While alive, the file dialogs answer with the given paths and record what they were asked.
class PickedFiles
{
public:
    PickedFiles()
    {
        Orvex::Gui::PresetTransfer::FileDialogs dialogs;
        dialogs.saveFile = [this](QWidget*, const QString& caption, const QString& proposed) {
            captions << caption;
            proposedFiles << proposed;
            return saveAs;
        };
        dialogs.openFiles = [this](QWidget*, const QString& caption) {
            captions << caption;
            return open;
        };
        m_previous = Orvex::Gui::PresetTransfer::SetFileDialogs(std::move(dialogs));
    }
    ~PickedFiles() { Orvex::Gui::PresetTransfer::SetFileDialogs(std::move(m_previous)); }
    PickedFiles(const PickedFiles&) = delete;
    PickedFiles& operator=(const PickedFiles&) = delete;

    QString saveAs; // the save dialog's answer; empty: cancelled
    QStringList open; // the open dialog's answer
    QStringList captions; // of every dialog asked for
    QStringList proposedFiles;

private:
    Orvex::Gui::PresetTransfer::FileDialogs m_previous;
};

// Every file below a folder with its bytes: what a refused action must leave as it was.
inline QMap<QString, QByteArray> FolderBytes(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        files.insert(QDir(folder).relativeFilePath(path),
                     file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
    }
    return files;
}

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline Orvex::Core::Property ParseTree(const QByteArray& bytes)
{
    const std::string text = bytes.toStdString();
    Orvex::Core::Property tree;
    Orvex::Core::PropertySerializer::Deserialize(tree, Orvex::Core::DataInputString::Create(&text), true);
    return tree;
}

// Opens the preset list's context menu as a right click does and picks the
// action of that object name; returns whether it was offered and enabled.
inline bool PickFromPresetMenu(QWidget& dialog, const char* actionName)
{
    auto* box = DialogTest::Child<QComboBox>(dialog, "presetBox");
    bool picked = false;
    QTimer::singleShot(0, &dialog, [&picked, actionName] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAction* action = menu->findChild<QAction*>(QString::fromLatin1(actionName));
        if (!action || !action->isEnabled()) {
            menu->close();
            return;
        }
        picked = true;
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    const QPoint inside = box->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, inside, box->mapToGlobal(inside));
    QApplication::sendEvent(box, &event);
    return picked;
}

// While alive, answers every question box that comes up by the button of
// that object name, as a person clicks it, and records each box's text.
class QuestionAnswerer : public QObject
{
public:
    explicit QuestionAnswerer(const char* buttonName) : m_buttonName(QString::fromLatin1(buttonName))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { Answer(); });
        m_timer.start();
    }

    QStringList texts; // of every box answered, in order
    std::vector<Qt::TextFormat> formats;

private:
    void Answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        formats.push_back(box->textFormat());
        auto* button = box->findChild<QPushButton*>(m_buttonName);
        if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            box->reject();
    }

    QString m_buttonName;
    QTimer m_timer;
};

} // namespace TransferTest
