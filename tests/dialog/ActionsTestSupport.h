#pragma once
// Helpers shared by the tests of saving, deleting, accepting and the dialog
// chrome: presets with a given identity and a translator that marks texts.
#include "Preset.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTranslator>
#include <list>
#include <set>
#include <string>
#include <utility>

namespace ActionsTest {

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

inline std::string Utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// While alive, "translates" every text of the given contexts to "<text>";
// installing and removing it sends the language change to every widget.
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(std::set<std::string> contexts) : m_contexts(std::move(contexts))
    {
        QCoreApplication::installTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    ~MarkingTranslator() override
    {
        QCoreApplication::removeTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (m_contexts.count(context) == 0)
            return {};
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }

private:
    std::set<std::string> m_contexts;
};

} // namespace ActionsTest
