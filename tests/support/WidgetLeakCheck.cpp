/*
 * Records which widgets and counted objects are alive, and later lists those that have come on
 * top. The record is taken at construction and replaced by Accept(); the queries compare it with
 * Qt's widget list and with one count table shared by the whole process. The fixture's destructor
 * runs both queries and turns what they list into test failures.
 */
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {
// Created on first use by Qt and kept for the whole process.
bool IsProcessWideQtWidget(const QWidget* widget)
{
    static const QStringList classes{"QDesktopWidget", "QDesktopScreenWidget", "QTipLabel"};
    return classes.contains(QString::fromLatin1(widget->metaObject()->className()));
}

QString Demangled(const std::string& name)
{
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), std::free);
    return QString::fromStdString(status == 0 && text ? std::string(text.get()) : name);
}

QString Describe(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        text += QStringLiteral(" '%1'").arg(widget->objectName());
    if (const QWidget* parent = widget->parentWidget())
        text += QStringLiteral(" in %1").arg(QString::fromLatin1(parent->metaObject()->className()));
    else
        text += QStringLiteral(" (top level)");
    return text;
}
} // namespace

namespace WidgetLeak {
std::map<std::string, int>& LiveCounts()
{
    // A local static exists from the first call on, whichever source file counts an object first.
    static std::map<std::string, int> counts;
    return counts;
}

void FlushDeferredDeletes()
{
    // A null receiver means every object with a pending deleteLater().
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace WidgetLeak

WidgetLeakCheck::WidgetLeakCheck()
{
    Accept();
}

void WidgetLeakCheck::Accept()
{
    // Flushed first, so widgets already due for deletion do not enter the record.
    WidgetLeak::FlushDeferredDeletes();
    const QWidgetList widgets = QApplication::allWidgets();
    m_widgets = QSet<QWidget*>(widgets.begin(), widgets.end());
    m_counts = WidgetLeak::LiveCounts();
}

QStringList WidgetLeakCheck::NewWidgets() const
{
    WidgetLeak::FlushDeferredDeletes();
    QStringList leaked;
    for (QWidget* widget : QApplication::allWidgets())
        if (!m_widgets.contains(widget) && !IsProcessWideQtWidget(widget))
            leaked << Describe(widget);
    // allWidgets() has no fixed order; sorting keeps messages comparable between runs.
    leaked.sort();
    return leaked;
}

QStringList WidgetLeakCheck::NewCountedObjects() const
{
    QStringList leaked;
    for (const auto& [type, live] : WidgetLeak::LiveCounts()) {
        const auto before = m_counts.find(type);
        // A type first counted after the record has no entry and starts from 0; 3 live now against
        // 1 before gives "x2".
        const int earlier = before == m_counts.end() ? 0 : before->second;
        if (live > earlier)
            leaked << QStringLiteral("%1 x%2").arg(Demangled(type)).arg(live - earlier);
    }
    return leaked;
}

WidgetTest::~WidgetTest()
{
    // gtest records failures raised from the fixture's destructor against the test.
    const QStringList widgets = m_leakCheck.NewWidgets();
    EXPECT_TRUE(widgets.isEmpty()) << "widgets left behind by the test: "
                                   << widgets.join(QStringLiteral(", ")).toStdString();
    // Asked second on purpose: this query does not flush, and relies on NewWidgets() having run
    // the deferred deletes.
    const QStringList objects = m_leakCheck.NewCountedObjects();
    EXPECT_TRUE(objects.isEmpty()) << "counted objects left alive by the test: "
                                   << objects.join(QStringLiteral(", ")).toStdString();
}
