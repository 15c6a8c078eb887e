#pragma once
// Helpers shared by the tests of saving, deleting, accepting and the dialog
// chrome: presets with a given identity, a translator that marks texts, and a
// host session (preset folder, settings, the dialog on the built-in catalog).
#include "Preset.h"
#include "PresetDialog.h"
#include "PresetStorage.h"
#include "app/SettingsStores.h"
#include "DialogTestSupport.h"
#include "catalog/Catalog.h"
#include "MarkingTranslator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <fcntl.h>
#include <linux/fs.h>
#include <list>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace ActionsTest {

using DialogTest::BuiltIn;
using DialogTest::Child;

inline Orvex::Conf::ConstPresetPtr MakePreset(const std::string& id, const std::string& name, const std::string& tag)
{
    Orvex::Core::Property data;
    data.SetChild("container", "mp4");
    return Orvex::Conf::Preset::Create(data, id, name, "MP4", std::list<std::string>{tag});
}

inline Orvex::Conf::ConstPresetPtr UserPreset(const std::string& id, const std::string& name)
{
    return MakePreset(id, name, Orvex::Conf::IPreset::KEY_USER_PRESET);
}

inline Orvex::Conf::ConstPresetPtr BuiltInPreset(const std::string& id, const std::string& name)
{
    return MakePreset(id, name, Orvex::Conf::IPreset::KEY_DEFAULT_PRESET);
}

inline QPushButton* DialogButton(const QWidget& dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = Child<QDialogButtonBox>(dialog, "buttonBox");
    return box ? box->button(which) : nullptr;
}

// What a host does around the dialog: a preset folder, a settings store, and
// a list of the built-in presets followed by the stored user presets.
struct HostSession
{
    QTemporaryDir folder;
    Orvex::App::SettingsManagerPtr settings = Orvex::Platform::CreateMemorySettingsManager();
    boost::intrusive_ptr<Orvex::ClientAPI::PresetStorage> storage = OpenStorage();

    QString PresetFolder() const { return folder.path() + "/presets"; }
    boost::intrusive_ptr<Orvex::ClientAPI::PresetStorage> OpenStorage() const
    {
        return Orvex::ClientAPI::PresetStorage::Create(PresetFolder().toStdString());
    }
    // The host starting again on the same folder.
    void Restart() { storage = OpenStorage(); }

    std::vector<Orvex::Conf::ConstPresetPtr> Presets() const
    {
        std::vector<Orvex::Conf::ConstPresetPtr> presets = Orvex::Platform::ActiveCatalog()->Presets();
        if (storage)
            for (const auto& preset : storage->GetUserPresets())
                presets.push_back(preset);
        return presets;
    }

    // The dialog on Presets(), shown and active as a person meets it.
    std::unique_ptr<Orvex::Gui::PresetDialog> Open(Orvex::Conf::ConstPresetPtr start, bool debug = false)
    {
        return Show(std::make_unique<Orvex::Gui::PresetDialog>(settings, storage, Presets(), std::move(start), debug));
    }
    static std::unique_ptr<Orvex::Gui::PresetDialog> Show(std::unique_ptr<Orvex::Gui::PresetDialog> dialog)
    {
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        (void)QTest::qWaitForWindowActive(dialog.get());
        return dialog;
    }

    // From now on every write into the preset folder fails: its path becomes
    // a file (the tests run as root, for whom read-only rights change nothing).
    bool BreakFolderForWrites() const
    {
        QDir parent(folder.path());
        if (!parent.rename("presets", "presets.away"))
            return false;
        QFile blocker(PresetFolder());
        return blocker.open(QIODevice::WriteOnly);
    }
    QString StoredFile(const std::string& id) const
    {
        return PresetFolder() + "/" + QString::fromStdString(Orvex::ClientAPI::PresetStorage::FileNameForId(id));
    }
    QStringList StoredFiles() const
    {
        return QDir(PresetFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
};

// While alive, the file cannot be removed, not even by root (the tests run as
// root, for whom rights change nothing): it carries the immutable flag.
// Held() is false where the file system or the process cannot set the flag.
class ImmutableFile
{
public:
    explicit ImmutableFile(const QString& path) : m_fd(::open(QFile::encodeName(path).constData(), O_RDONLY))
    {
        int flags = 0;
        if (m_fd < 0 || ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) != 0)
            return;
        flags |= FS_IMMUTABLE_FL;
        m_held = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ~ImmutableFile()
    {
        int flags = 0;
        if (m_held && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    bool Held() const { return m_held; }

private:
    int m_fd;
    bool m_held = false;
};

// Types the text as a keyboard sends it: QTest's own typing knows only
// Latin-1 (it asserts on other characters).
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        const int key = c.toUpper().unicode() <= 0xff ? c.toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

// What the person met in the name dialog that an action opened.
struct NameDialogVisit
{
    bool seen = false;
    QString proposedName; // the text the dialog started with
    bool stayedOpen = false; // after Return: refused, or No to the overwrite question
};

// Answers the name dialog that the next action opens, as a person would:
// retypes the name and presses Return, or presses Escape when the name is
// null. A dialog still open after Return is left with Escape, so the test
// goes on. The answer is dropped with the context object.
inline std::shared_ptr<NameDialogVisit> AnswerNameDialog(QObject* context, const QString& name)
{
    auto visit = std::make_shared<NameDialogVisit>();
    QTimer::singleShot(0, context, [visit, name] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QLineEdit* edit = dialog ? Child<QLineEdit>(*dialog, "presetNameEdit") : nullptr;
        if (!edit)
            return;
        visit->seen = true;
        visit->proposedName = edit->text();
        if (!name.isNull()) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            TypeText(edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
            visit->stayedOpen = dialog->isVisible();
        }
        if (dialog->isVisible())
            QTest::keyClick(edit, Qt::Key_Escape);
    });
    return visit;
}

} // namespace ActionsTest
