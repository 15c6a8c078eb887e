#pragma once
// The floor that the preset dialog's opening is measured against: a plain
// QDialog with a QTabWidget holding the same number and kinds of Qt widgets
// as the real dialog, placed in plain layouts, nothing bound, no data loaded.
//
// The kinds are counted on a built dialog: every widget below it is reduced to
// the Qt class it derives from (a settings widget counts as a QWidget, the
// preset list as a QComboBox), and the widgets that a Qt widget makes for
// itself (a combo box's popup, a button box's buttons, a text browser's scroll
// bars, the tab widget's bar and stack) are left out, because the floor's
// widgets of the same kinds make them again. Qt only: the plain-Qt screenshot
// program uses it too.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QSize>
#include <QVBoxLayout>

#include <memory>

namespace Floor {

/// Kinds and counts of widgets outside the tabs and on each of the two pages
/// (a kind ending in '!' counts hidden widgets), and the dialog's size.
struct Composition {
    QMap<QString, int> outside, video, audio;
    QSize size;

    int Total() const
    {
        int total = 0;
        for (const QMap<QString, int>* part : {&outside, &video, &audio})
            for (int count : *part)
                total += count;
        return total;
    }
};

/// The Qt class a widget is made of: the first class of its meta-object chain
/// that Qt itself defines.
inline QString QtKind(const QWidget* widget)
{
    for (const QMetaObject* meta = widget->metaObject(); meta; meta = meta->superClass()) {
        const QString name = QString::fromLatin1(meta->className());
        if (name.startsWith(QLatin1Char('Q')) && !name.contains(QLatin1String("::")))
            return name;
    }
    return QStringLiteral("QWidget");
}

// Widgets whose children are Qt's own making.
inline bool MakesItsOwnChildren(const QWidget* widget)
{
    return qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QDialogButtonBox*>(widget) ||
           qobject_cast<const QTabWidget*>(widget);
}

/// Counts the dialog's widgets by kind; the pages are the tab widget's pages.
inline Composition Count(QWidget* dialog, QWidget* videoPage, QWidget* audioPage)
{
    Composition composition;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        // Pop-ups and child windows are no part of the dialog's face.
        if (widget->isWindow() || widget == videoPage || widget == audioPage)
            continue;
        QMap<QString, int>* part = &composition.outside;
        QWidget* page = dialog;
        bool own = false;
        for (QWidget* up = widget->parentWidget(); up && up != dialog; up = up->parentWidget()) {
            if (up == videoPage || up == audioPage) {
                part = up == videoPage ? &composition.video : &composition.audio;
                page = up;
                break;
            }
            // Below a page this is a combo box or the like; above, the tab widget itself.
            own = own || MakesItsOwnChildren(up);
        }
        if (own || qobject_cast<QTabWidget*>(widget))
            continue;
        // Hidden on its page (export buttons, the debug panel), not merely on a page not shown.
        ++(*part)[QtKind(widget) + (widget->isVisibleTo(page) ? QString() : QStringLiteral("!"))];
    }
    composition.size = dialog->size();
    return composition;
}

/// "outside|QLabel=2,QComboBox=1;video|...;audio|...": handed to the plain-Qt program.
inline QString ToText(const Composition& composition)
{
    QStringList parts;
    const QPair<const char*, const QMap<QString, int>*> named[] = {
        {"outside", &composition.outside}, {"video", &composition.video}, {"audio", &composition.audio}};
    for (const auto& part : named) {
        QStringList kinds;
        for (auto it = part.second->begin(); it != part.second->end(); ++it)
            kinds << it.key() + QLatin1Char('=') + QString::number(it.value());
        parts << QString::fromLatin1(part.first) + QLatin1Char('|') + kinds.join(QLatin1Char(','));
    }
    parts << QStringLiteral("size|%1x%2").arg(composition.size.width()).arg(composition.size.height());
    return parts.join(QLatin1Char(';'));
}

inline Composition FromText(const QString& text)
{
    Composition composition;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString name = part.section(QLatin1Char('|'), 0, 0);
        if (name == QLatin1String("size")) {
            const QString size = part.section(QLatin1Char('|'), 1);
            composition.size = QSize(size.section(QLatin1Char('x'), 0, 0).toInt(), size.section(QLatin1Char('x'), 1).toInt());
            continue;
        }
        QMap<QString, int>* target = name == QLatin1String("video")   ? &composition.video
                                     : name == QLatin1String("audio") ? &composition.audio
                                                                      : &composition.outside;
        for (const QString& kind : part.section(QLatin1Char('|'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            (*target)[kind.section(QLatin1Char('='), 0, 0)] += kind.section(QLatin1Char('='), 1).toInt();
    }
    return composition;
}

/// One plain widget of the kind, with a text or items where the kind shows them.
/// With comboPopups a combo box gets its list view and pop-up at once, as the
/// dialog's combo boxes do (their views are set for styling), so the floor
/// holds as many widgets as the dialog by QApplication::allWidgets.
inline QWidget* Make(const QString& kind, QWidget* parent, bool comboPopups)
{
    const QString text = QStringLiteral("Setting");
    if (kind == QLatin1String("QLabel"))
        return new QLabel(text, parent);
    if (kind == QLatin1String("QComboBox")) {
        auto* box = new QComboBox(parent);
        if (comboPopups)
            box->setView(new QListView(box));
        box->addItems({QStringLiteral("First item"), QStringLiteral("Second item"), QStringLiteral("Third item")});
        return box;
    }
    if (kind == QLatin1String("QSpinBox"))
        return new QSpinBox(parent);
    if (kind == QLatin1String("QDoubleSpinBox"))
        return new QDoubleSpinBox(parent);
    if (kind == QLatin1String("QSlider"))
        return new QSlider(Qt::Horizontal, parent);
    if (kind == QLatin1String("QCheckBox"))
        return new QCheckBox(text, parent);
    if (kind == QLatin1String("QRadioButton"))
        return new QRadioButton(text, parent);
    if (kind == QLatin1String("QToolButton")) {
        auto* button = new QToolButton(parent);
        button->setText(text);
        return button;
    }
    if (kind == QLatin1String("QPushButton"))
        return new QPushButton(text, parent);
    if (kind == QLatin1String("QLineEdit"))
        return new QLineEdit(text, parent);
    if (kind == QLatin1String("QTextBrowser"))
        return new QTextBrowser(parent);
    if (kind == QLatin1String("QPlainTextEdit"))
        return new QPlainTextEdit(parent);
    if (kind == QLatin1String("QGroupBox"))
        return new QGroupBox(text, parent);
    if (kind == QLatin1String("QDialogButtonBox"))
        return new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, parent);
    if (kind == QLatin1String("QFrame"))
        return new QFrame(parent);
    return new QWidget(parent);
}

// The widgets in a grid of the given number of columns, as forms of settings place them.
inline void Fill(QWidget* page, const QMap<QString, int>& kinds, int columns, bool comboPopups)
{
    auto* layout = new QGridLayout(page);
    int cell = 0;
    for (auto it = kinds.begin(); it != kinds.end(); ++it) {
        QString kind = it.key();
        const bool hidden = kind.endsWith(QLatin1Char('!'));
        kind.remove(QLatin1Char('!'));
        for (int i = 0; i < it.value(); ++i) {
            QWidget* widget = Make(kind, page, comboPopups);
            if (hidden)
                widget->hide();
            else {
                layout->addWidget(widget, cell / columns, cell % columns);
                ++cell;
            }
        }
    }
}

/// The floor dialog of the composition, built but not shown. A tab style
/// sheet is given to the tab widget before the pages are filled, as the
/// preset dialog's form gives its tab widget one.
inline std::unique_ptr<QDialog> Build(const Composition& composition, bool comboPopups,
                                      const QString& tabStyleSheet = QString())
{
    auto dialog = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(dialog.get());
    auto* tabs = new QTabWidget(dialog.get());
    if (!tabStyleSheet.isEmpty())
        tabs->setStyleSheet(tabStyleSheet);
    auto* video = new QWidget;
    auto* audio = new QWidget;
    Fill(video, composition.video, 4, comboPopups);
    Fill(audio, composition.audio, 4, comboPopups);
    tabs->addTab(video, QStringLiteral("Video"));
    tabs->addTab(audio, QStringLiteral("Audio"));
    auto* row = new QWidget(dialog.get());
    Fill(row, composition.outside, 8, comboPopups);
    layout->addWidget(tabs);
    layout->addWidget(row);
    if (composition.size.isValid())
        dialog->resize(composition.size);
    return dialog;
}

} // namespace Floor
