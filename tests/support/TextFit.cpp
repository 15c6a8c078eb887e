/*
 * Measures the texts of a shown widget tree against the space their style gives them, and turns
 * the failures into readable lines or a GoogleTest result. AllTextsFit calls FindClippedTexts,
 * which hands the root and its visible descendants to one Walker. The Walker picks a check by
 * widget type; that check works out the text's size and its room, both in the widget's own
 * coordinates, and passes them to the shared Check. Check compares the sizes first and then looks
 * for an ancestor that cuts the placed text. The tree must be visible and laid out beforehand,
 * because sizes and positions are read as they stand.
 */
#include "TextFit.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>


namespace TextFit {
namespace {

// The widgets' initStyleOption is protected; a member pointer taken through a
// subclass reaches it without pretending the widget is of that subclass.
struct PushButtonAccess : QPushButton {
    using QPushButton::initStyleOption;
};
struct ToolButtonAccess : QToolButton {
    using QToolButton::initStyleOption;
};
struct CheckBoxAccess : QCheckBox {
    using QCheckBox::initStyleOption;
};
struct RadioButtonAccess : QRadioButton {
    using QRadioButton::initStyleOption;
};
struct ComboBoxAccess : QComboBox {
    using QComboBox::initStyleOption;
};
struct TabBarAccess : QTabBar {
    using QTabBar::initStyleOption;
};

// Icons and their text are 4 px apart in QCommonStyle's button, check box,
// combo box and tool button labels.
constexpr int kIconSpacing = 4;

// Names a widget for a failure line. An unnamed one borrows its nearest named ancestor, so a plain
// label on 'settingsPage' reads "QLabel in 'settingsPage'"; with no name up to the top, the class
// name stands alone.
QString Describe(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        return text + QStringLiteral(" '") + widget->objectName() + QLatin1Char('\'');
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty())
            return text + QStringLiteral(" in '") + up->objectName() + QLatin1Char('\'');
    }
    return text;
}

QString Size(const QSize& size)
{
    return QStringLiteral("%1 x %2 px").arg(size.width()).arg(size.height());
}

// The widget or first ancestor (up to the window) that does not show all of
// rect, which is in widget's coordinates; visible gets the part it shows. Scrolled content
// is reachable, so a scroll area's viewport ends the walk.
const QWidget* CuttingAncestor(const QWidget* widget, const QRect& rect, QRect* visible)
{
    // A tab bar's tab may reach past the bar itself.
    if (!widget->rect().contains(rect)) {
        *visible = rect & widget->rect();
        return widget;
    }
    // Position of widget's origin in the coordinates of the parent being tested, summed step by
    // step. Moving the parent's rectangle back by it lets rect stay in widget's coordinates
    // throughout.
    QPoint offset;
    // The window itself is still tested, as the parent of its direct child; the loop ends once
    // child has become the window.
    for (const QWidget* child = widget; !child->isWindow();) {
        const QWidget* parent = child->parentWidget();
        if (!parent)
            break;
        offset += child->pos();
        const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
        // Leaves before the viewport's own rectangle is compared, so neither the viewport nor
        // anything above the scroll area can count as cutting the text.
        if (area && area->viewport() == parent)
            break;
        // With widget at x = 10 in a frame 100 px wide, the frame spans x = -10 to 89 here; a text
        // drawn from 0 to 94 is then cut to 90 of its 95 px.
        const QRect parentRect = parent->rect().translated(-offset);
        if (!parentRect.contains(rect)) {
            *visible = rect & parentRect;
            return parent;
        }
        child = parent;
    }
    // Nothing cuts the text; visible is left untouched, so a caller may read it only after a
    // non-null result.
    return nullptr;
}

class Walker
{
public:
    // Filled in the order the widgets are visited; one widget can add several lines, for instance
    // one per combo box item.
    std::vector<std::string> problems;

    // Subclasses are caught by the casts too and measured like their base class. A widget of
    // another type adds no line, whatever text it draws.
    void Visit(const QWidget* widget)
    {
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            CheckLabel(label);
        else if (const auto* box = qobject_cast<const QComboBox*>(widget))
            CheckComboBox(box);
        else if (const auto* bar = qobject_cast<const QTabBar*>(widget))
            CheckTabBar(bar);
        else if (const auto* button = qobject_cast<const QPushButton*>(widget))
            CheckPushButton(button);
        else if (const auto* button = qobject_cast<const QToolButton*>(widget))
            CheckToolButton(button);
        else if (const auto* box = qobject_cast<const QCheckBox*>(widget))
            CheckIndicatorButton(box, QStyle::SE_CheckBoxContents, &CheckBoxAccess::initStyleOption);
        else if (const auto* radio = qobject_cast<const QRadioButton*>(widget))
            CheckIndicatorButton(radio, QStyle::SE_RadioButtonContents, &RadioButtonAccess::initStyleOption);
    }

private:
    // what: "text", "item 3", "tab 1"; needed: the text's size; room: where the
    // style draws it, in widget's coordinates.
    void Check(const QWidget* widget, const QString& what, const QString& text, QSize needed, const QRect& room,
               Qt::Alignment alignment)
    {
        const QString head = Describe(widget) + QLatin1Char(' ') + what + QStringLiteral(" \"") + text +
                             QStringLiteral("\": ");
        // An exact fit passes. A text too big for its room is reported here and the ancestors are
        // not asked, so one call adds at most one line.
        if (needed.width() > room.width() || needed.height() > room.height()) {
            Add(head + QStringLiteral("needs ") + Size(needed) + QStringLiteral(", has ") + Size(room.size()));
            return;
        }
        // The room may be larger than the text, so only the part the text really covers is tested
        // against the ancestors. A parent that cuts off empty room alone is no problem.
        const QRect drawn = QStyle::alignedRect(widget->layoutDirection(), alignment, needed, room);
        QRect visible;
        if (const QWidget* cutter = CuttingAncestor(widget, drawn, &visible)) {
            // When the text lies wholly outside the cutting widget, the intersection is empty and
            // the line says 0 x 0 px are shown.
            Add(head + QStringLiteral("cut off by ") + Describe(cutter) + QStringLiteral(": ") +
                Size(visible.size()) + QStringLiteral(" of ") + Size(needed) + QStringLiteral(" shown"));
        }
    }

    void Add(const QString& line) { problems.push_back(line.toStdString()); }

    void CheckLabel(const QLabel* label)
    {
        const QString text = label->text();
        if (text.isEmpty())
            return;
        // The room QLabel lays its text out in: contents less margin, then the
        // indent on the aligned sides (half an "x" when a framed label sets none).
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, margin, -margin, -margin);
        // Resolves left and right for the layout direction, since the indent below needs the real
        // side. The result carries Qt::AlignAbsolute, so alignedRect in Check does not mirror it a
        // second time.
        const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        // A negative indent means none was set. On a frameless label it stays negative and moves
        // nothing; on a framed one with margin 0 and an "x" 7 px wide it becomes 3.
        int indent = label->indent();
        if (indent < 0 && label->frameWidth() > 0)
            indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
        if (indent > 0) {
            if (alignment & Qt::AlignLeft)
                room.setLeft(room.left() + indent);
            if (alignment & Qt::AlignRight)
                room.setRight(room.right() - indent);
            if (alignment & Qt::AlignTop)
                room.setTop(room.top() + indent);
            if (alignment & Qt::AlignBottom)
                room.setBottom(room.bottom() - indent);
        }

        // AutoText is decided by the same Qt test that QLabel uses, so tags are not measured as
        // plain characters.
        const bool rich = label->textFormat() == Qt::RichText ||
                          (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        QSize needed;
        if (rich) {
            // A document's layout is the label's own business: take its size for
            // this width, less what the label adds around the text.
            const QSize extra = label->size() - room.size();
            // For an unwrapped label of 200 x 40 with a room of 190 x 30, extra is 10 x 10; a size
            // hint of 180 x 50 then needs 170 x 40, which is too high. A wrapped label is asked
            // for its height at its present width instead.
            needed = (label->wordWrap() ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                                        : label->sizeHint()) -
                     extra;
        } else {
            int flags = int(label->alignment() & ~(Qt::AlignHCenter | Qt::AlignVCenter));
            if (label->wordWrap())
                flags |= Qt::TextWordWrap;
            // A label shows "&x" as an underlined x only when it is a buddy's label.
            if (label->buddy() && text.contains(QLatin1Char('&')))
                flags |= Qt::TextShowMnemonic;
            // Wrapped text is broken at the real width, so lack of space shows up as extra height.
            // Unwrapped text gets a generous width, so that its full length is measured and
            // compared with the room later.
            const int width = label->wordWrap() ? room.width() : 2000;
            needed = label->fontMetrics().boundingRect(0, 0, width, 2000, flags, text).size();
        }
        Check(label, QStringLiteral("text"), text, needed, room, alignment);
    }

    void CheckComboBox(const QComboBox* box)
    {
        // The style needs the widget's current state (size, frame, editable or not) to place the
        // edit field, and initStyleOption fills that in.
        QStyleOptionComboBox option;
        (box->*&ComboBoxAccess::initStyleOption)(&option);
        QRect room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        // QCommonStyle's label keeps 1 px off each side of the field.
        room.adjust(1, 0, -1, 0);
        const QFontMetrics metrics = box->fontMetrics();
        for (int i = 0; i < box->count(); ++i) {
            // QComboBox::insertSeparator marks its entries with this description; they are drawn
            // as a line and have no text to fit.
            if (box->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
                continue;
            const QString text = box->itemText(i);
            if (text.isEmpty())
                continue;
            // A fresh copy per item, so that one item's icon does not narrow the room of the next.
            // A 16 px icon size takes 16 + 4 = 20 px.
            QRect itemRoom = room;
            if (!box->itemIcon(i).isNull())
                itemRoom.setLeft(itemRoom.left() + box->iconSize().width() + kIconSpacing);
            const QString what = QStringLiteral("item %1%2").arg(i).arg(
                i == box->currentIndex() ? QStringLiteral(" (current)") : QString());
            // Items that are not current are held to the same field, since any of them would have
            // to fit there once selected.
            Check(box, what, text, metrics.size(0, text), itemRoom, Qt::AlignLeft | Qt::AlignVCenter);
        }
    }

    void CheckTabBar(const QTabBar* bar)
    {
        for (int i = 0; i < bar->count(); ++i) {
            // The index in the report still counts hidden and textless tabs, as it is the tab
            // bar's own, starting at 0.
            if (!bar->isTabVisible(i) || bar->tabText(i).isEmpty())
                continue;
            QStyleOptionTab option;
            (bar->*&TabBarAccess::initStyleOption)(&option, i);
            QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
            // option.text may already be elided; the whole text is what must fit.
            const QString text = bar->tabText(i);
            // With TextShowMnemonic the "&" of a shortcut is not counted as a drawn character.
            QSize needed = bar->fontMetrics().size(Qt::TextShowMnemonic, text);
            const bool vertical = option.shape == QTabBar::RoundedWest || option.shape == QTabBar::RoundedEast ||
                                  option.shape == QTabBar::TriangularWest || option.shape == QTabBar::TriangularEast;
            if (vertical)
                needed.transpose();
            Check(bar, QStringLiteral("tab %1").arg(i), text, needed, room, Qt::AlignCenter);
        }
    }

    void CheckPushButton(const QPushButton* button)
    {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        (button->*&PushButtonAccess::initStyleOption)(&option);
        QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (option.features & QStyleOptionButton::HasMenu)
            room.setRight(room.right() -
                          button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button));
        QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, text);
        // Icon and text are centred as one block, so the icon is added to what is needed instead
        // of taken from the room. A 60 px text with a 16 px icon is reported as needing 80 px.
        if (!option.icon.isNull())
            needed.rwidth() += option.iconSize.width() + kIconSpacing;
        Check(button, QStringLiteral("text"), text, needed, room, Qt::AlignCenter);
    }

    void CheckToolButton(const QToolButton* button)
    {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        QStyleOptionToolButton option;
        (button->*&ToolButtonAccess::initStyleOption)(&option);
        // Without an icon or arrow the text is drawn whatever the button style says, even
        // ToolButtonIconOnly, so this must be settled before the early return below.
        const bool textOnly = (option.icon.isNull() && option.arrowType == Qt::NoArrow) ||
                              option.toolButtonStyle == Qt::ToolButtonTextOnly;
        if (!textOnly && option.toolButtonStyle == Qt::ToolButtonIconOnly)
            return; // the text is not drawn
        const QStyle* style = button->style();
        const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
        QRect room = style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, button)
                         .adjusted(frame, frame, -frame, -frame);
        // With MenuButtonPopup the arrow is a sub-control of its own, so no space is taken off for
        // it here.
        if ((option.features & QStyleOptionToolButton::HasMenu) &&
            !(option.features & QStyleOptionToolButton::MenuButtonPopup))
            room.setRight(room.right() - style->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button));
        if (!textOnly) {
            // Under the icon the text loses height, 24 + 4 = 28 px for a 24 px icon; beside it, it
            // loses width.
            if (option.toolButtonStyle == Qt::ToolButtonTextUnderIcon)
                room.setTop(room.top() + option.iconSize.height() + kIconSpacing);
            else
                room.setLeft(room.left() + option.iconSize.width() + kIconSpacing);
        }
        Check(button, QStringLiteral("text"), text, button->fontMetrics().size(Qt::TextShowMnemonic, text), room,
              Qt::AlignCenter);
    }

    // Shared by check boxes and radio buttons, which differ in the style element and the option
    // function. A using-declaration keeps the base class as the member's class, so
    // &CheckBoxAccess::initStyleOption deduces Button as QCheckBox, in agreement with the first
    // argument.
    template <class Button>
    void CheckIndicatorButton(const Button* button, QStyle::SubElement contents,
                              void (Button::*init)(QStyleOptionButton*) const)
    {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        QStyleOptionButton option;
        (button->*init)(&option);
        QRect room = button->style()->subElementRect(contents, &option, button);
        if (!option.icon.isNull())
            room.setLeft(room.left() + option.iconSize.width() + kIconSpacing);
        Check(button, QStringLiteral("text"), text, button->fontMetrics().size(Qt::TextShowMnemonic, text), room,
              Qt::AlignLeft | Qt::AlignVCenter);
    }
};

} // namespace

// A null or hidden root also yields a line, so AllTextsFit fails on it instead of passing with
// nothing measured.
std::vector<std::string> FindClippedTexts(const QWidget* root)
{
    Walker walker;
    if (!root)
        return {"no widget to check"};
    // A hidden tree would pass without a single measurement.
    if (!root->isVisible())
        return {(Describe(root) + QStringLiteral(" is not shown: nothing was measured")).toStdString()};
    // findChildren returns descendants only, so the root needs its own visit.
    walker.Visit(root);
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        // isVisible is also false for a widget whose ancestor is hidden, which leaves out whole
        // pages that are not current.
        if (widget->isVisible())
            walker.Visit(widget);
    }
    return walker.problems;
}

::testing::AssertionResult AllTextsFit(const QWidget* root)
{
    const std::vector<std::string> problems = FindClippedTexts(root);
    if (problems.empty())
        return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    failure << problems.size() << " clipped text(s):";
    for (const std::string& line : problems)
        failure << "\n  " << line;
    return failure;
}

} // namespace TextFit
