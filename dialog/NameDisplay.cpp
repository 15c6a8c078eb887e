#include "dialog/NameDisplay.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QBoxLayout>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QToolTip>
#include <algorithm>

namespace Orvex {
namespace Gui {
namespace NameDisplay {

namespace {

const QChar ELLIPSIS(0x2026);

// A tool tip is a few lines, not a page: a name of a hundred thousand
// characters shows its start and end, in lines a screen can hold.
constexpr int MAX_TOOLTIP_CHARACTERS = 1000;
constexpr int TOOLTIP_LINE_CHARACTERS = 80;


// A name of up to about this many characters widens the window to show whole.
constexpr int MAX_FITTED_CHARACTERS = 48;

const char* const INSTALLED_PROPERTY = "orvexElidesLongEntries";

// The positions at which characters start, and the text's end.
QVector<int> Boundaries(const QString& text)
{
    QVector<int> positions;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (int at = 0; at >= 0 && at <= text.size(); at = finder.toNextBoundary())
        positions.append(at);
    if (positions.isEmpty() || positions.back() != text.size())
        positions.append(text.size());
    return positions;
}

// The layouts from the window's own down to the one that holds the widget.
bool FindLayoutChain(QLayout* layout, const QWidget* widget, QVector<QLayout*>& chain)
{
    if (!layout)
        return false;
    chain.append(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget)
            return true;
        if (FindLayoutChain(item->layout(), widget, chain))
            return true;
    }
    chain.removeLast();
    return false;
}

// QComboBox::initStyleOption is protected; the dialog paints the box's label
// itself to elide it, with the option the box would use.
struct StyleOptionAccess : QComboBox
{
    static void Init(const QComboBox* box, QStyleOptionComboBox* option)
    {
        (box->*(&StyleOptionAccess::initStyleOption))(option);
    }
};

QRect LabelRect(const QComboBox* box, const QStyleOptionComboBox& option)
{
    QRect rect = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    if (!option.currentIcon.isNull())
        rect.setLeft(rect.left() + option.iconSize.width() + 4);
    // The style draws the label one pixel in from each side.
    return rect.adjusted(1, 0, -1, 0);
}

bool ShowToolTip(const QHelpEvent* help, const QString& text, QWidget* widget, const QRect& rect)
{
    QToolTip::showText(help->globalPos(), PlainToolTip(text), widget, rect);
    return true;
}

// Entries of the popup elided in the middle; the whole entry in the tool tip
// of one that does not fit.
class ElidingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event && view && event->type() == QEvent::ToolTip) {
            const QString text = index.data(Qt::DisplayRole).toString();
            if (option.fontMetrics.horizontalAdvance(text) > option.rect.width() - 8)
                return ShowToolTip(event, text, view->viewport(), option.rect);
        }
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Not wider than the view: the entry is elided, not scrolled.
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option.widget))
            size.setWidth(std::min(size.width(), std::max(1, view->viewport()->width())));
        return size;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideMiddle;
    }
};

// Paints the closed box with its text elided, answers its tool tip, and keeps
// its popup within the screen with the eliding delegate.
class LongEntries : public QObject
{
public:
    explicit LongEntries(QComboBox* box) : QObject(box), m_box(box), m_delegate(new ElidingDelegate(box))
    {
        box->installEventFilter(this);
        for (QObject* child : box->children())
            WatchPopup(child);
        m_window = box->window();
        m_windowFloor = m_window->minimumWidth();
        if (m_window != box) {
            m_window->installEventFilter(this);
            // At once: the window may size itself to its content before it
            // handles a layout request.
            LimitWidth();
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box)
            return BoxEvent(event);
        if (watched == m_window && event->type() == QEvent::LayoutRequest)
            LimitWidth();
        if (event->type() == QEvent::Show && watched == m_popup)
            FitPopup();
        return false;
    }

private:
    bool BoxEvent(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // The popup is built when it is first needed.
            WatchPopup(static_cast<QChildEvent*>(event)->child());
            return false;
        case QEvent::Paint:
            return m_box->isEditable() ? false : Paint();
        case QEvent::ToolTip:
            return ToolTip(static_cast<QHelpEvent*>(event));
        default:
            return false;
        }
    }

    void WatchPopup(QObject* child)
    {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == m_popup || !(widget->windowType() == Qt::Popup))
            return;
        m_popup = widget;
        widget->installEventFilter(this);
    }

    // The box sizes itself to its longest entry, so that names that fit are
    // shown whole, but grows no wider than the room its window has anyway
    // (the width of its other rows, or its form's minimum) or the room of
    // MAX_FITTED_CHARACTERS characters within the screen, whichever is more:
    // a longer name would otherwise widen the window with it.
    void LimitWidth()
    {
        QVector<QLayout*> chain;
        if (!FindLayoutChain(m_window->layout(), m_box, chain))
            return;
        QLayout* row = chain.back();
        const int index = row->indexOf(m_box);
        QLayoutItem* own = index >= 0 ? row->itemAt(index) : nullptr;
        if (!own)
            return;
        // What the window spends beside the box: the margins down to its row
        // and the row's other items.
        int beside = row->sizeHint().width() - own->sizeHint().width() - row->contentsMargins().left() -
                     row->contentsMargins().right();
        for (const QLayout* layout : chain) {
            const QMargins margins = layout->contentsMargins();
            beside += margins.left() + margins.right();
        }

        // The room the window has anyway: its form's minimum, and in a column
        // of rows the widest other row.
        int room = m_windowFloor - beside;
        if (const auto* column = qobject_cast<const QBoxLayout*>(chain.front());
            column && (column->direction() == QBoxLayout::TopToBottom || column->direction() == QBoxLayout::BottomToTop)) {
            int others = 0;
            for (int i = 0; i < column->count(); ++i) {
                QLayoutItem* item = column->itemAt(i);
                const bool holdsBox = chain.size() > 1 ? item->layout() == chain[1] : item->widget() == m_box;
                if (!holdsBox && !item->isEmpty())
                    others = std::max(others, item->sizeHint().width());
            }
            const QMargins margins = column->contentsMargins();
            room = std::max(room, others + margins.left() + margins.right() - beside);
        }
        // More for a name that fits in a few dozen characters, within the screen.
        QStyleOptionComboBox option;
        StyleOptionAccess::Init(m_box, &option);
        const QSize fitted(m_box->fontMetrics().averageCharWidth() * MAX_FITTED_CHARACTERS,
                           m_box->fontMetrics().height());
        int grown = m_box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, fitted, m_box).width();
        int bound = m_window->maximumWidth();
        // Within the screen, where the window can fit it: on a screen narrower
        // than the window's least width (a phone-sized test screen) the box
        // would be squeezed to nothing and the window still not fit.
        const int least = m_window->layout() ? m_window->layout()->totalMinimumSize().width() : 0;
        if (const QScreen* screen = m_window->screen(); screen && screen->availableGeometry().width() >= least)
            bound = std::min(bound, screen->availableGeometry().width());
        grown = std::min(grown, bound - beside);
        const int limit = std::max({1, room, grown});
        // A change of the bound is a layout request of the whole window: made
        // only where it changes the box's width (the first time, the box may
        // not have its entries yet).
        const int hint = m_box->sizeHint().width();
        if (m_box->maximumWidth() == limit ||
            (m_bounded && std::min(hint, limit) == std::min(hint, m_box->maximumWidth())))
            return;
        m_bounded = true;
        m_box->setMaximumWidth(limit);
    }

    // Sent before the popup reaches the screen, with the geometry the box gave it.
    void FitPopup()
    {
        if (QAbstractItemView* view = m_box->view()) {
            // Set on the view itself: the view may have been replaced since.
            if (view->itemDelegate() != m_delegate)
                view->setItemDelegate(m_delegate);
            view->setTextElideMode(Qt::ElideMiddle);
            view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        QScreen* screen = m_box->screen();
        if (!screen || !m_popup)
            return;
        const QRect available = screen->availableGeometry();
        // A box may widen its view to its widest entry.
        if (QAbstractItemView* view = m_box->view()) {
            if (view->minimumWidth() > available.width()) {
                // The geometry below gives it the screen's width.
                view->setMinimumWidth(0);
                if (m_popup->layout())
                    m_popup->layout()->activate();
            }
        }
        QRect geometry = m_popup->geometry();
        if (geometry.width() <= available.width() && available.contains(geometry.topLeft()) &&
            geometry.right() <= available.right())
            return;
        geometry.setWidth(std::min(geometry.width(), available.width()));
        geometry.moveLeft(std::clamp(geometry.left(), available.left(), available.right() + 1 - geometry.width()));
        m_popup->setGeometry(geometry);
    }

    bool Paint()
    {
        QStylePainter painter(m_box);
        painter.setPen(m_box->palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        StyleOptionAccess::Init(m_box, &option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (m_box->currentIndex() < 0 && !m_box->placeholderText().isEmpty()) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = m_box->placeholderText();
        }
        option.currentText =
            option.fontMetrics.elidedText(option.currentText, Qt::ElideMiddle, LabelRect(m_box, option).width());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
        return true;
    }

    bool ToolTip(QHelpEvent* help)
    {
        QStyleOptionComboBox option;
        StyleOptionAccess::Init(m_box, &option);
        const QRect label = LabelRect(m_box, option);
        const QString text = m_box->currentText();
        if (option.fontMetrics.horizontalAdvance(text) > label.width())
            return ShowToolTip(help, text, m_box, m_box->rect());
        return false; // the box's own tool tip, if it has one
    }

    QComboBox* m_box;
    ElidingDelegate* m_delegate; // a child of the box
    QPointer<QWidget> m_popup;   // the box's
    QWidget* m_window;           // the box's window, which outlives this child of the box
    int m_windowFloor = 0;       // the window's minimum width as its form set it
    bool m_bounded = false;      // the box has had its first bound
};

} // namespace

int CharacterCount(const QString& text)
{
    return Boundaries(text).size() - 1;
}

QString LeftCharacters(const QString& text, int count)
{
    const QVector<int> positions = Boundaries(text);
    if (count >= positions.size() - 1)
        return text;
    return text.left(positions[std::max(0, count)]);
}

QString ElideMiddle(const QString& text, int maxCharacters)
{
    const QVector<int> positions = Boundaries(text);
    const int count = positions.size() - 1;
    if (count <= maxCharacters)
        return text;
    if (maxCharacters <= 1)
        return QString(ELLIPSIS);
    const int kept = maxCharacters - 1;
    const int head = (kept + 1) / 2;
    const int tail = kept - head;
    return text.left(positions[head]) + ELLIPSIS + text.mid(positions[count - tail]);
}

QString LiteralWindowTitle(const QString& title)
{
    // Qt shows a doubled placeholder as one literal "[*]".
    QString literal = title;
    literal.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return literal;
}

QString PlainToolTip(const QString& text)
{
    const QString shown = ElideMiddle(text, MAX_TOOLTIP_CHARACTERS);
    const QVector<int> positions = Boundaries(shown);
    if (!Qt::mightBeRichText(shown) && positions.size() - 1 <= TOOLTIP_LINE_CHARACTERS && !shown.contains(u'\n'))
        return shown;
    // As rich text, escaped: shown as it stands, in lines a screen can hold.
    QStringList lines;
    for (int start = 0; start + 1 < positions.size(); start += TOOLTIP_LINE_CHARACTERS) {
        const int end = std::min(start + TOOLTIP_LINE_CHARACTERS, int(positions.size()) - 1);
        lines << shown.mid(positions[start], positions[end] - positions[start]).toHtmlEscaped();
    }
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}

void ElideLongEntries(QComboBox* box)
{
    if (!box || box->property(INSTALLED_PROPERTY).toBool())
        return;
    box->setProperty(INSTALLED_PROPERTY, true);
    new LongEntries(box);
}

} // namespace NameDisplay
} // namespace Gui
} // namespace Orvex
