#pragma once
// A translator for tests of re-translation: it shows which texts went through
// Qt's translation, and in which context.
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTranslator>
#include <set>
#include <string>
#include <utility>

// While alive, "translates" every text of the given contexts (of every
// context when none is given) to "<text>"; installing and removing it sends the
// language change to every widget, so they re-translate at construction and
// again at destruction.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator() : MarkingTranslator(std::set<std::string>{}) {}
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
    QString translate(const char* context, const char* sourceText, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        if (!m_contexts.empty() && m_contexts.count(context) == 0)
            return {};
        return QStringLiteral("<") + QString::fromUtf8(sourceText) + QStringLiteral(">");
    }

private:
    std::set<std::string> m_contexts;
};
