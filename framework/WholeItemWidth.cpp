#include "framework/WholeItemWidth.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <utility>

namespace Orvex {
namespace Gui {

namespace {

// The advances of item texts as the boxes of one window measured them. A
// window (the preset dialog) builds its settings widgets anew at each load
// and codec change, with the same lists: each text is shaped once per font
// instead of once in every new box.
class ItemWidthCache : public QObject
{
public:
    explicit ItemWidthCache(QObject* window) : QObject(window) { setObjectName(Name()); }

    static QString Name() { return QStringLiteral("ItemWidthCache"); }

    static ItemWidthCache* Of(QWidget* window)
    {
        auto* cache = dynamic_cast<ItemWidthCache*>(window->findChild<QObject*>(Name(), Qt::FindDirectChildrenOnly));
        return cache ? cache : new ItemWidthCache(window); // owned by the window
    }

    // The advance of text in metrics, whose font and resolution key names.
    int Advance(const QFontMetrics& metrics, const QString& key, const QString& text)
    {
        return Measure(m_widths[key], text, [&] { return metrics.horizontalAdvance(text); });
    }

    // Its ink, as QComboBox measures an item.
    int Ink(const QFontMetrics& metrics, const QString& key, const QString& text)
    {
        return Measure(m_inks[key], text, [&] { return metrics.boundingRect(text).width(); });
    }

    // The widest ink of a list of texts, as a box's hint gave it.
    bool ListInk(const QString& key, const QString& list, int& ink) const
    {
        const auto lists = m_listInks.constFind(key);
        if (lists == m_listInks.constEnd())
            return false;
        const auto found = lists->constFind(list);
        if (found == lists->constEnd())
            return false;
        ink = *found;
        return true;
    }

    void KeepListInk(const QString& key, const QString& list, int ink) { m_listInks[key].insert(list, ink); }

private:
    template <class Measurer>
    static int Measure(QHash<QString, int>& widths, const QString& text, Measurer measure)
    {
        auto found = widths.find(text);
        if (found == widths.end())
            found = widths.insert(text, measure());
        return *found;
    }

    QHash<QString, QHash<QString, int>> m_widths; // font key, then text
    QHash<QString, QHash<QString, int>> m_inks;
    QHash<QString, QHash<QString, int>> m_listInks; // font key, then the texts
};

// Reaches QComboBox's protected initStyleOption, for the option its hint is made with.
struct ComboStyleOption : QComboBox
{
    static QStyleOptionComboBox Of(const QComboBox* box)
    {
        QStyleOptionComboBox option;
        (box->*(&ComboStyleOption::initStyleOption))(&option);
        return option;
    }
};

// The widest ink of box's items, read back from its own hint where that is
// only the items' ink plus the style's frame: Qt has measured every item for
// it (or will, for the layout), and a second measure shaped each text again.
// Not where icons, a placeholder or a least length of text count in the hint,
// where the hint may be an old one, or where the style does not add a fixed
// frame to the contents.
bool InkFromHint(const QComboBox* box, int& ink)
{
    // A box that adjusts only on its first show keeps the hint it made before
    // (empty, or of an earlier list) until then.
    if (box->sizeAdjustPolicy() != QComboBox::AdjustToContents || box->minimumContentsLength() > 0 ||
        !box->placeholderText().isEmpty())
        return false;
    // Any decoration at all, as QComboBox counts a non-null icon: on the safe side.
    const QAbstractItemModel* model = box->model();
    for (int i = 0; i < box->count(); ++i) {
        if (model->index(i, box->modelColumn(), box->rootModelIndex()).data(Qt::DecorationRole).isValid())
            return false;
    }
    const QStyleOptionComboBox option = ComboStyleOption::Of(box);
    const int height = box->QComboBox::sizeHint().height();
    const int frame = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(0, height), box).width();
    const int wider = box->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(100, height), box).width();
    if (wider - frame != 100)
        return false;
    ink = box->QComboBox::sizeHint().width() - frame;
    return ink >= 0;
}

// A child of the box, so it goes with it; it sees the box's font and style
// changes through an event filter and its items through the model.
class ItemWidthKeeper : public QObject
{
public:
    explicit ItemWidthKeeper(QComboBox* box) : QObject(box), m_box(box)
    {
        setObjectName(QStringLiteral("ItemWidthKeeper"));
        box->installEventFilter(this);
        Watch(box->model());
        Update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box) {
            switch (event->type()) {
            case QEvent::FontChange:
            case QEvent::StyleChange:
                // The filter runs before the box drops its old size hint.
                QMetaObject::invokeMethod(this, &ItemWidthKeeper::Update, Qt::QueuedConnection);
                break;
            case QEvent::Polish:
                // Every box is polished as its window is first shown, mostly in
                // the font and style its items were measured in.
                QMetaObject::invokeMethod(this, &ItemWidthKeeper::Refit, Qt::QueuedConnection);
                break;
            default:
                break;
            }
        }
        return false;
    }

    void Begin()
    {
        if (m_listing)
            return;
        m_listing = true;
        QMetaObject::invokeMethod(this, &ItemWidthKeeper::End, Qt::QueuedConnection);
    }

    void End()
    {
        if (!m_listing)
            return;
        m_listing = false;
        if (m_pending)
            Update();
    }

private:
    void Watch(QAbstractItemModel* model)
    {
        if (!model)
            return;
        connect(model, &QAbstractItemModel::rowsInserted, this, &ItemWidthKeeper::Update);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ItemWidthKeeper::Update);
        connect(model, &QAbstractItemModel::dataChanged, this, &ItemWidthKeeper::Update);
        connect(model, &QAbstractItemModel::modelReset, this, &ItemWidthKeeper::Update);
    }

    void Update()
    {
        if (m_listing) {
            m_pending = true;
            return;
        }
        m_pending = false;
        if (!Adjusts())
            return;
        const QFontMetrics metrics = m_box->fontMetrics();
        int advance = 0;
        int ink = 0;
        const int count = m_box->count();
        if (count > 0) {
            ItemWidthCache* cache = ItemWidthCache::Of(m_box->window());
            const QString key = m_box->font().key() + QLatin1Char('@') + QString::number(m_box->logicalDpiY());
            QString list; // the texts, one per line: the widest ink of a list read back before
            for (int i = 0; i < count; ++i) {
                const QString text = m_box->itemText(i);
                advance = std::max(advance, cache->Advance(metrics, key, text));
                list += text;
                list += QLatin1Char('\n');
            }
            if (!cache->ListInk(key, list, ink)) {
                if (InkFromHint(m_box, ink)) {
                    cache->KeepListInk(key, list, ink);
                } else {
                    for (int i = 0; i < count; ++i)
                        ink = std::max(ink, cache->Ink(metrics, key, m_box->itemText(i)));
                }
            }
        }
        m_measured = {m_box->model(), m_box->font(), m_box->style(), std::max(0, advance - ink)};
        Fit();
    }

    // The items as last measured, unless they, the font or the style changed
    // since: only the box's own hint is taken again.
    void Refit()
    {
        if (!m_listing && !Adjusts())
            return;
        if (m_listing || !m_measured.model || m_measured.model != m_box->model() ||
            m_measured.style != m_box->style() || m_measured.font != m_box->font()) {
            Update();
            return;
        }
        Fit();
    }

    bool Adjusts() const
    {
        const QComboBox::SizeAdjustPolicy policy = m_box->sizeAdjustPolicy();
        return policy == QComboBox::AdjustToContents || policy == QComboBox::AdjustToContentsOnFirstShow;
    }

    void Fit()
    {
        // QComboBox's hint is its items' and the style's, whatever the box's minimum.
        const int width = m_measured.extra > 0 ? m_box->sizeHint().width() + m_measured.extra : 0;
        if (m_box->minimumWidth() != width)
            m_box->setMinimumWidth(width);
    }

    // What the last measure was taken of, and how much wider than their ink
    // the widest item is drawn.
    struct Measured
    {
        QPointer<QAbstractItemModel> model;
        QFont font;
        QPointer<QStyle> style;
        int extra = 0;
    };

    QComboBox* m_box; // the parent
    bool m_listing = false; // between BeginItemList and EndItemList
    bool m_pending = false; // items changed while listing
    Measured m_measured;
};

ItemWidthKeeper* KeeperOf(QComboBox* box)
{
    return box ? dynamic_cast<ItemWidthKeeper*>(
                     box->findChild<QObject*>(QStringLiteral("ItemWidthKeeper"), Qt::FindDirectChildrenOnly))
               : nullptr;
}

} // namespace

void KeepItemsWhole(QComboBox* box)
{
    if (box)
        new ItemWidthKeeper(box); // owned by the box
}

void BeginItemList(QComboBox* box)
{
    if (ItemWidthKeeper* keeper = KeeperOf(box))
        keeper->Begin();
}

void EndItemList(QComboBox* box)
{
    if (ItemWidthKeeper* keeper = KeeperOf(box))
        keeper->End();
}

} // namespace Gui
} // namespace Orvex
