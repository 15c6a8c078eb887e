#include "dialog/PresetList.h"

#include "framework/SlotGuard.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QBoxLayout>
#include <QChildEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QStyle>
#include <QTextDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

namespace Orvex {
namespace Gui {
namespace DialogDetail {

namespace {

// The form's context: the dialog's texts are looked up there.
QString Translate(const char* text)
{
    return QCoreApplication::translate("PresetDialog", text);
}

const char* const BUILT_IN_HEADING = QT_TRANSLATE_NOOP("PresetDialog", "Built-in presets");
const char* const USER_HEADING = QT_TRANSLATE_NOOP("PresetDialog", "My presets");
const char* const MODIFIED_MARK = QT_TRANSLATE_NOOP("PresetDialog", "%1 (modified)");

// A heading's item data: which group it names.
constexpr int HEADING_ROLE = Qt::UserRole + 10;
enum Heading { BuiltInHeading = 1, UserHeading = 2 };

QStandardItem* NewHeading(Heading heading)
{
    auto* item = new QStandardItem(Translate(heading == BuiltInHeading ? BUILT_IN_HEADING : USER_HEADING));
    // Not enabled: the box's arrow keys, the popup's keys and the mouse pass
    // over it, and it is never current.
    item->setFlags(Qt::NoItemFlags);
    item->setData(int(heading), HEADING_ROLE);
    QFont font;
    font.setBold(true);
    item->setFont(font);
    return item;
}

// The user-preset marker. Its blue is the highlight's in most palettes, so on
// the highlighted row (which item views draw in the icon's Selected mode) it
// takes the highlighted text's colour.
QIcon UserPresetMarker(const QPalette& palette)
{
    const QPixmap normal(QStringLiteral(":/PresetDialog/user-preset.png"));
    QIcon marker(normal);
    QPixmap selected(normal.size());
    selected.setDevicePixelRatio(normal.devicePixelRatio());
    selected.fill(Qt::transparent);
    {
        QPainter painter(&selected);
        painter.drawPixmap(0, 0, normal);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(selected.rect(), palette.color(QPalette::Active, QPalette::HighlightedText));
    }
    marker.addPixmap(selected, QIcon::Selected);
    return marker;
}

// --- What a screen reader finds in the popup's list -------------------------
// Qt offers every row of a list view as an item, a heading too (announced as
// unavailable). The headings only group what the eye sees; a screen reader
// gets the presets alone, each with its name and description.

const char* const kPresetViewProperty = "orvexPresetListView";

bool IsHeading(const QModelIndex& index)
{
    return index.data(HEADING_ROLE).isValid();
}

// One preset row of the list.
class PresetRowInterface : public QAccessibleInterface
{
public:
    PresetRowInterface(QAbstractItemView* view, const QModelIndex& index) : m_view(view), m_index(index) {}

    bool isValid() const override { return m_view && m_index.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return m_view ? QAccessible::queryAccessibleInterface(m_view) : nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name: return m_index.data(Qt::AccessibleTextRole).toString().isEmpty()
                                           ? m_index.data(Qt::DisplayRole).toString()
                                           : m_index.data(Qt::AccessibleTextRole).toString();
        case QAccessible::Description: return m_index.data(Qt::AccessibleDescriptionRole).toString();
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect local = m_view->visualRect(m_index);
        return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const Qt::ItemFlags flags = m_index.flags();
        state.disabled = !(flags & Qt::ItemIsEnabled);
        state.selectable = bool(flags & Qt::ItemIsSelectable);
        state.focusable = state.selectable;
        state.selected = m_view->selectionModel() && m_view->selectionModel()->isSelected(m_index);
        state.focused = m_view->hasFocus() && m_view->currentIndex() == QModelIndex(m_index);
        const QRect shown = m_view->visualRect(m_index);
        state.invisible = !m_view->isVisible() || !m_view->viewport()->rect().intersects(shown);
        state.offscreen = state.invisible;
        return state;
    }

    QModelIndex Index() const { return m_index; }

private:
    QPointer<QAbstractItemView> m_view;
    QPersistentModelIndex m_index;
};

// The rows a screen reader is offered and their interfaces, kept until the
// model's rows change. A Qt child of the view, so it goes with it.
class PresetRowCache : public QObject
{
public:
    explicit PresetRowCache(QAbstractItemView* view) : QObject(view), m_view(view) {}
    ~PresetRowCache() override { Clear(); }

    const std::vector<int>& Rows()
    {
        Follow();
        if (!m_rowsValid) {
            m_rows.clear();
            const QAbstractItemModel* model = m_view->model();
            const QModelIndex root = m_view->rootIndex();
            const int rows = model ? model->rowCount(root) : 0;
            for (int row = 0; row < rows; ++row) {
                if (!IsHeading(model->index(row, 0, root)))
                    m_rows.push_back(row);
            }
            m_rowsValid = true;
        }
        return m_rows;
    }

    QAccessibleInterface* Row(int child)
    {
        const std::vector<int>& rows = Rows();
        if (child < 0 || size_t(child) >= rows.size())
            return nullptr;
        const QModelIndex index = m_view->model()->index(rows[size_t(child)], 0, m_view->rootIndex());
        const auto known = m_interfaces.constFind(index);
        if (known != m_interfaces.constEnd()) {
            if (QAccessibleInterface* iface = QAccessible::accessibleInterface(known.value()))
                return iface;
        }
        auto* iface = new PresetRowInterface(m_view, index);
        m_interfaces.insert(index, QAccessible::registerAccessibleInterface(iface));
        return iface;
    }

    int ChildOf(const QModelIndex& index)
    {
        if (!index.isValid() || index.parent() != m_view->rootIndex())
            return -1;
        const std::vector<int>& rows = Rows();
        const auto found = std::lower_bound(rows.begin(), rows.end(), index.row());
        return found != rows.end() && *found == index.row() ? int(found - rows.begin()) : -1;
    }

private:
    // Rows inserted, removed, moved or refiltered: the old interfaces would
    // point at other rows.
    void Follow()
    {
        QAbstractItemModel* model = m_view->model();
        if (model == m_model)
            return;
        for (const QMetaObject::Connection& connection : m_connections)
            disconnect(connection);
        m_connections.clear();
        m_model = model;
        Clear();
        if (!model)
            return;
        const auto stale = [this] { GuardSlot("PresetRowCache::Clear", [this] { Clear(); }); };
        m_connections = {
            connect(model, &QAbstractItemModel::modelReset, this, stale),
            connect(model, &QAbstractItemModel::layoutChanged, this, stale),
            connect(model, &QAbstractItemModel::rowsInserted, this, stale),
            connect(model, &QAbstractItemModel::rowsRemoved, this, stale),
            connect(model, &QAbstractItemModel::rowsMoved, this, stale),
            connect(model, &QAbstractItemModel::dataChanged, this, [this] { m_rowsValid = false; }),
        };
    }

    void Clear()
    {
        for (const QAccessible::Id id : qAsConst(m_interfaces)) {
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        }
        m_interfaces.clear();
        m_rows.clear();
        m_rowsValid = false;
    }

    QAbstractItemView* m_view;
    QPointer<QAbstractItemModel> m_model;
    std::vector<QMetaObject::Connection> m_connections;
    std::vector<int> m_rows; // the model rows offered, in order
    bool m_rowsValid = false;
    QHash<QPersistentModelIndex, QAccessible::Id> m_interfaces;
};

// The popup's list as a list of presets.
class PresetViewInterface : public QAccessibleWidget
{
public:
    explicit PresetViewInterface(QAbstractItemView* view) : QAccessibleWidget(view, QAccessible::List) {}

    int childCount() const override { return int(Cache()->Rows().size()); }
    QAccessibleInterface* child(int index) const override { return Cache()->Row(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* row = dynamic_cast<const PresetRowInterface*>(child);
        return row ? Cache()->ChildOf(row->Index()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex index = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        const int child = Cache()->ChildOf(index);
        return child < 0 ? nullptr : Cache()->Row(child);
    }
    /// The child that shows the model index, or -1 (a heading, no row).
    int ChildOfIndex(const QModelIndex& index) const { return Cache()->ChildOf(index); }

    QAccessibleInterface* focusChild() const override
    {
        const int child = Cache()->ChildOf(view()->currentIndex());
        return child < 0 ? nullptr : Cache()->Row(child);
    }

private:
    QAbstractItemView* view() const { return static_cast<QAbstractItemView*>(widget()); }
    PresetRowCache* Cache() const
    {
        if (!m_cache)
            m_cache = new PresetRowCache(view());
        return m_cache;
    }

    mutable QPointer<PresetRowCache> m_cache; // a Qt child of the view
};

QAccessibleInterface* PresetViewFactory(const QString& /*className*/, QObject* object)
{
    if (!object || !object->isWidgetType() || !object->property(kPresetViewProperty).toBool())
        return nullptr;
    auto* view = qobject_cast<QAbstractItemView*>(object);
    return view ? new PresetViewInterface(view) : nullptr;
}

// Has a screen reader find the view's presets without the headings. An
// interface Qt made for the view before is dropped for ours.
void AnnouncePresetsOnly(QAbstractItemView* view)
{
    if (!view || view->property(kPresetViewProperty).toBool())
        return;
    static const bool installed = [] {
        QAccessible::installFactory(&PresetViewFactory);
        return true;
    }();
    Q_UNUSED(installed);
    view->setProperty(kPresetViewProperty, true);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    if (iface && !dynamic_cast<PresetViewInterface*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    // The list view announces its current row by the row's number among all
    // rows, headings counted, which names another preset here. The right one
    // follows at once (this connection comes after the view's own). Its
    // selection events keep the view's numbering.
    if (QItemSelectionModel* selection = view->selectionModel()) {
        QObject::connect(selection, &QItemSelectionModel::currentChanged, view, [view](const QModelIndex& current) {
            GuardSlot("PresetList::AnnounceCurrent", [&] {
                if (!QAccessible::isActive() || !current.isValid())
                    return;
                auto* list = dynamic_cast<PresetViewInterface*>(QAccessible::queryAccessibleInterface(view));
                const int child = list ? list->ChildOfIndex(current) : -1;
                if (child < 0)
                    return;
                QAccessibleEvent event(view, QAccessible::Focus);
                event.setChild(child);
                QAccessible::updateAccessibility(&event);
            });
        });
    }
}

bool IsTextKey(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

} // namespace

// Keeps the rows that the last filter accepted; the list computes them in one
// pass over its folded texts, so one key stroke costs one walk of the list.
class PresetFilterModel : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetAccepted(std::vector<char> accepted)
    {
        m_accepted = std::move(accepted);
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override
    {
        return m_accepted.empty() || (sourceRow >= 0 && size_t(sourceRow) < m_accepted.size() && m_accepted[size_t(sourceRow)]);
    }

private:
    std::vector<char> m_accepted; // empty: every row
};

PresetList::PresetList(QComboBox* box)
    : QObject(box), m_box(box), m_source(new QStandardItemModel(this)), m_filter(new PresetFilterModel(this))
{
    m_filter->setSourceModel(m_source);
    m_box->setModel(m_filter);
    // A box builds its popup (container, view, scroll bars) when it is first
    // needed, and most dialogs never open their list: the field and the view's
    // announcing come with the popup.
    for (QObject* child : m_box->children())
        WatchPopup(child);
    SetUpPopup();
    m_box->installEventFilter(this);
}

bool PresetList::WatchPopup(QObject* child)
{
    auto* widget = qobject_cast<QWidget*>(child);
    if (!widget || widget == m_popup || widget->windowType() != Qt::Popup)
        return false;
    m_popup = widget;
    widget->installEventFilter(this);
    return true;
}

void PresetList::SetUpPopup()
{
    if (m_filterEdit || !m_popup)
        return;
    AnnouncePresetsOnly(m_box->view());
    // The popup (the box's container of its view) lives as long as the box,
    // whichever view it shows; the field sits above the view.
    m_filterEdit = new QLineEdit(m_popup);
    m_filterEdit->setObjectName(QStringLiteral("presetFilterEdit"));
    m_filterEdit->setClearButtonEnabled(true);
    m_filterEdit->setPlaceholderText(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Type to filter")));
    m_filterEdit->installEventFilter(this);
    connect(m_filterEdit, &QLineEdit::textChanged, this, [this] { GuardSlot("PresetList::ApplyFilter", [this] { ApplyFilter(); }); });
    PlaceFilterEdit(m_popup);
    // Made as the popup shows: a child of a shown widget waits for its own show.
    if (m_popup->isVisible())
        m_filterEdit->show();
}

PresetList::~PresetList() = default;

QString PresetList::Folded(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
            category != QChar::Mark_Enclosing)
            kept.append(c);
    }
    return kept.toCaseFolded();
}

// Name and summary in one text; a line break cannot be typed into the
// field, so no match spans the two.
QString PresetList::SearchText(const QString& name, const QString& summary)
{
    return Folded(name) + QLatin1Char('\n') + Folded(summary);
}

namespace {

// A preset's row. Its summary, and the tool tip made of it, are worked out
// when first asked for: each summary reads the whole preset, and most lists
// are never opened.
class PresetItem : public QStandardItem
{
public:
    PresetItem(const QString& text, std::function<QString()> summarize)
        : QStandardItem(text), m_summarize(std::move(summarize))
    {
    }

    QVariant data(int role) const override
    {
        if (role == PresetList::SummaryRole)
            return Summary();
        if (role == Qt::ToolTipRole)
            return ToolTip();
        return QStandardItem::data(role);
    }

    void setData(const QVariant& value, int role) override
    {
        if (role == PresetList::SummaryRole) {
            m_summarize = nullptr;
            m_summary = value.toString();
            m_toolTipValid = false;
            emitDataChanged();
            return;
        }
        if (role == PresetList::MissingRole)
            m_toolTipValid = false;
        QStandardItem::setData(value, role);
    }

private:
    const QString& Summary() const
    {
        if (m_summarize) {
            const std::function<QString()> summarize = std::move(m_summarize);
            m_summarize = nullptr;
            m_summary = summarize();
        }
        return m_summary;
    }

    // What is missing first, then the summary. A tool tip that looks like markup
    // is rendered as such: these texts (names from preset files) are plain.
    const QVariant& ToolTip() const
    {
        if (!m_toolTipValid) {
            QStringList lines;
            const QString missing = QStandardItem::data(PresetList::MissingRole).toString();
            if (!missing.isEmpty())
                lines << missing;
            if (!Summary().isEmpty())
                lines << Summary();
            m_toolTip = lines.isEmpty() ? QVariant() : QVariant(Qt::convertFromPlainText(lines.join(QLatin1Char('\n'))));
            m_toolTipValid = true;
        }
        return m_toolTip;
    }

    mutable std::function<QString()> m_summarize; // until the summary is first asked for
    mutable QString m_summary;
    mutable QVariant m_toolTip;
    mutable bool m_toolTipValid = false;
};

} // namespace

void PresetList::Fill(const std::vector<Row>& rows)
{
    QList<QStandardItem*> builtIn;
    QList<QStandardItem*> user;
    // In the view's palette: made only for a list that has user presets, as
    // asking for the view builds the popup.
    const bool anyUser = std::any_of(rows.begin(), rows.end(), [](const Row& row) { return row.user; });
    const QIcon marker =
        anyUser ? UserPresetMarker(m_box->view() ? m_box->view()->palette() : m_box->palette()) : QIcon();
    for (const Row& row : rows) {
        auto* item = new PresetItem(row.name, row.summarize);
        item->setData(row.presetIndex, PresetIndexRole);
        item->setData(row.name, NameRole);
        item->setData(row.user, UserPresetRole);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(row.missing, MissingRole);
        if (row.user) {
            item->setIcon(marker);
            item->setData(Translate(USER_HEADING), Qt::AccessibleDescriptionRole);
        }
        if (!row.missing.isEmpty()) {
            item->setIcon(m_box->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, m_box));
            const QString heading = row.user ? Translate(USER_HEADING) + QStringLiteral(". ") : QString();
            item->setData(heading + row.missing, Qt::AccessibleDescriptionRole);
        }
        (row.user ? user : builtIn).append(item);
    }
    if (!builtIn.isEmpty())
        builtIn.prepend(NewHeading(BuiltInHeading));
    if (!user.isEmpty())
        user.prepend(NewHeading(UserHeading));

    m_modifiedIndex = -1;
    {
        // A list filtered for the old entries would hide new ones.
        const QSignalBlocker quiet(m_filterEdit);
        if (m_filterEdit)
            m_filterEdit->clear();
    }
    m_filter->SetAccepted({});
    m_source->clear();
    m_folded.clear();
    m_foldedValid = false;
    // All rows in one insertion: a box told of 10 000 rows one by one relays
    // itself out 10 000 times.
    m_source->invisibleRootItem()->appendRows(builtIn + user);
}

int PresetList::SourceRowOf(int presetIndex) const
{
    for (int row = 0; row < m_source->rowCount(); ++row) {
        const QVariant data = m_source->item(row)->data(PresetIndexRole);
        if (data.isValid() && data.toInt() == presetIndex)
            return row;
    }
    return -1;
}

int PresetList::BoxRowOf(int presetIndex) const
{
    const int sourceRow = SourceRowOf(presetIndex);
    if (sourceRow < 0)
        return -1;
    return m_filter->mapFromSource(m_source->index(sourceRow, 0)).row();
}

int PresetList::PresetIndexAt(int boxRow) const
{
    if (boxRow < 0 || boxRow >= m_filter->rowCount())
        return -1;
    const QVariant data = m_filter->index(boxRow, 0).data(PresetIndexRole);
    bool ok = false;
    const int index = data.toInt(&ok);
    return data.isValid() && ok ? index : -1;
}

QString PresetList::CurrentName() const
{
    const int row = m_box->currentIndex();
    if (row < 0)
        return QString();
    return m_filter->index(row, 0).data(NameRole).toString();
}

void PresetList::UpdateRowText(int sourceRow)
{
    QStandardItem* item = m_source->item(sourceRow);
    const QString name = item->data(NameRole).toString();
    const bool modified = item->data(PresetIndexRole).toInt() == m_modifiedIndex;
    item->setText(modified ? Translate(MODIFIED_MARK).arg(name) : name);
}

void PresetList::SetName(int presetIndex, const QString& name)
{
    const int row = SourceRowOf(presetIndex);
    if (row < 0)
        return;
    QStandardItem* item = m_source->item(row);
    item->setData(name, NameRole);
    if (m_foldedValid)
        m_folded[size_t(row)] = SearchText(name, item->data(SummaryRole).toString());
    UpdateRowText(row);
}

void PresetList::SetSummary(int presetIndex, const QString& summary)
{
    const int row = SourceRowOf(presetIndex);
    if (row < 0)
        return;
    QStandardItem* item = m_source->item(row);
    if (item->data(SummaryRole).toString() == summary)
        return;
    item->setData(summary, SummaryRole);
    if (m_foldedValid)
        m_folded[size_t(row)] = SearchText(item->data(NameRole).toString(), summary);
}

void PresetList::SetModified(int presetIndex)
{
    if (presetIndex == m_modifiedIndex)
        return;
    const int before = SourceRowOf(m_modifiedIndex);
    m_modifiedIndex = presetIndex;
    if (before >= 0)
        UpdateRowText(before);
    const int now = SourceRowOf(presetIndex);
    if (now >= 0)
        UpdateRowText(now);
}

void PresetList::Retranslate()
{
    for (int row = 0; row < m_source->rowCount(); ++row) {
        QStandardItem* item = m_source->item(row);
        const QVariant heading = item->data(HEADING_ROLE);
        if (heading.isValid())
            item->setText(Translate(heading.toInt() == BuiltInHeading ? BUILT_IN_HEADING : USER_HEADING));
        else {
            UpdateRowText(row);
            if (item->data(UserPresetRole).toBool())
                item->setData(Translate(USER_HEADING), Qt::AccessibleDescriptionRole);
        }
    }
    if (m_filterEdit)
        m_filterEdit->setPlaceholderText(Translate(QT_TRANSLATE_NOOP("PresetDialog", "Type to filter")));
}

QString PresetList::FilterText() const
{
    return m_filterEdit ? m_filterEdit->text() : QString();
}

void PresetList::SetFilterText(const QString& text)
{
    if (!m_filterEdit)
        m_box->view(); // builds the popup, and with it the field
    SetUpPopup();
    if (m_filterEdit)
        m_filterEdit->setText(text); // applied by textChanged
}

void PresetList::ApplyFilter()
{
    const QString needle = Folded(FilterText().trimmed());
    std::vector<char> accepted;
    if (!needle.isEmpty()) {
        EnsureFolded();
        const int current = m_box->currentIndex();
        const int currentSource = current < 0 ? -1 : m_filter->mapToSource(m_filter->index(current, 0)).row();
        const int rows = m_source->rowCount();
        accepted.assign(size_t(rows), 0);
        int heading = -1;
        for (int row = 0; row < rows; ++row) {
            if (m_folded[size_t(row)].isEmpty()) { // a heading
                heading = row;
                continue;
            }
            const bool keep = row == currentSource || m_folded[size_t(row)].contains(needle);
            if (keep) {
                accepted[size_t(row)] = 1;
                if (heading >= 0)
                    accepted[size_t(heading)] = 1;
            }
        }
    }
    {
        // Rows before the current one come and go; the current preset stays
        // current and must not be loaded again.
        const QSignalBlocker quiet(m_box);
        m_filter->SetAccepted(std::move(accepted));
    }
    // Return in the popup picks the first preset that matches.
    QAbstractItemView* view = m_box->view();
    if (!needle.isEmpty() && view) {
        for (int row = 0; row < m_filter->rowCount(); ++row) {
            const QModelIndex index = m_filter->index(row, 0);
            if (!(index.flags() & Qt::ItemIsEnabled))
                continue;
            const int sourceRow = m_filter->mapToSource(index).row();
            if (sourceRow >= 0 && m_folded[size_t(sourceRow)].contains(needle)) {
                view->setCurrentIndex(index);
                break;
            }
        }
    }
}

void PresetList::EnsureFolded()
{
    if (m_foldedValid)
        return;
    m_folded.assign(size_t(m_source->rowCount()), QString());
    for (int row = 0; row < m_source->rowCount(); ++row) {
        const QStandardItem* item = m_source->item(row);
        if (!item->data(HEADING_ROLE).isValid())
            m_folded[size_t(row)] = SearchText(item->data(NameRole).toString(), item->data(SummaryRole).toString());
    }
    m_foldedValid = true;
}

void PresetList::PlaceFilterEdit(QWidget* popup)
{
    auto* layout = qobject_cast<QBoxLayout*>(popup->layout());
    if (!layout || layout->indexOf(m_filterEdit) == 0)
        return;
    layout->removeWidget(m_filterEdit);
    layout->insertWidget(0, m_filterEdit);
}

bool PresetList::ForwardKeyToFilter(QEvent* event)
{
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && !m_filterEdit->text().isEmpty()) {
        m_filterEdit->clear();
        return true;
    }
    if (IsTextKey(*key) || (key->key() == Qt::Key_Backspace && !m_filterEdit->text().isEmpty())) {
        QCoreApplication::sendEvent(m_filterEdit, key);
        return true;
    }
    return false;
}

bool PresetList::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = false;
    GuardSlot("PresetList::eventFilter", [&] {
        QWidget* popup = m_popup;
        if (watched == m_box && event->type() == QEvent::ChildAdded) {
            // The popup, while it is being built: its field once it is whole.
            if (WatchPopup(static_cast<QChildEvent*>(event)->child()))
                QMetaObject::invokeMethod(
                    this, [this] { GuardSlot("PresetList::SetUpPopup", [this] { SetUpPopup(); }); },
                    Qt::QueuedConnection);
        } else if (watched == popup && popup && event->type() == QEvent::Show) {
            SetUpPopup();
            PlaceFilterEdit(popup);
            QWidget* view = m_box->view();
            if (view != m_hookedView) {
                view->installEventFilter(this);
                AnnouncePresetsOnly(qobject_cast<QAbstractItemView*>(view));
                m_hookedView = view;
            }
            // Rows of one height: a filter step lays out thousands of rows
            // without asking each for its size.
            if (auto* list = qobject_cast<QListView*>(view))
                list->setUniformItemSizes(true);
            // The box sized its popup for the view alone; the field comes on top.
            const int extra = m_filterEdit->sizeHint().height();
            QRect area = popup->geometry();
            const QScreen* screen = popup->screen();
            const QRect available = screen ? screen->availableGeometry() : QRect();
            if (available.isNull() || area.top() - extra >= available.top())
                area.setTop(area.top() - extra);
            else
                area.setBottom(area.bottom() + extra);
            popup->setGeometry(area);
        } else if (watched == popup && event->type() == QEvent::Hide) {
            // Later: the box reads the picked row after hiding its popup.
            QTimer::singleShot(0, this, [this] {
                GuardSlot("PresetList::ClearFilter", [this] {
                    if (m_filterEdit && !m_box->view()->isVisible())
                        m_filterEdit->clear();
                });
            });
        } else if (event->type() == QEvent::ShortcutOverride && watched == m_hookedView) {
            // The popup takes Escape as a shortcut to close itself before the
            // key reaches the view; while there is a filter to clear, it is ours.
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && !m_filterEdit->text().isEmpty()) {
                key->accept();
                handled = true;
            }
        } else if (event->type() == QEvent::KeyPress && watched == m_hookedView) {
            handled = ForwardKeyToFilter(event);
        } else if (event->type() == QEvent::KeyPress && watched == m_filterEdit) {
            auto* key = static_cast<QKeyEvent*>(event);
            switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // The list picks; the field only filters.
                QCoreApplication::sendEvent(m_box->view(), key);
                handled = true;
                break;
            case Qt::Key_Escape:
                if (m_filterEdit->text().isEmpty())
                    m_box->hidePopup();
                else
                    m_filterEdit->clear();
                handled = true;
                break;
            default: break;
            }
        } else if (event->type() == QEvent::KeyPress && watched == m_box) {
            // Typing on the closed list opens it on the filter, instead of
            // loading one preset after another by their first letters.
            auto* key = static_cast<QKeyEvent*>(event);
            if (IsTextKey(*key) && m_box->count() > 0) {
                m_box->showPopup();
                SetUpPopup();
                if (m_filterEdit)
                    QCoreApplication::sendEvent(m_filterEdit, key);
                handled = true;
            }
        }
    });
    return handled;
}

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
