#include "framework/PropertyComboBox.h"

#include "framework/WholeItemWidth.h"

#include "Exception.h"
#include "PropertySerializer.h"
#include "UIValueFormatter.h"
#include "WidgetHelpers.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QMetaObject>
#include <QStandardItemModel>
#include <QVariantList>
#include <algorithm>
#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

namespace Orvex {
namespace Gui {

namespace {

// A list with nothing to offer (no constraint filled it, or its constraint
// offers nothing, as the audio bitrates of the automatic codec) is disabled
// while it is empty; only a disabling of its own is undone when it fills.
//
// A box out of sight is looked at when it is shown or in the next round of
// the event loop, whichever comes first: a load builds its boxes empty and
// fills them a moment later, and disabling each at once and enabling it again
// sent every widget of the box (its popup list with it) two changes of state.
class EmptyListGuard : public QObject
{
public:
    explicit EmptyListGuard(QComboBox* box) : QObject(box), m_box(box)
    {
        QAbstractItemModel* model = box->model();
        connect(model, &QAbstractItemModel::rowsInserted, this, &EmptyListGuard::Update);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &EmptyListGuard::Update);
        connect(model, &QAbstractItemModel::modelReset, this, &EmptyListGuard::Update);
        box->installEventFilter(this);
        Update();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && event->type() == QEvent::Show && m_checkPending)
            Check();
        return false;
    }

private:
    void Update()
    {
        const bool empty = m_box->count() == 0;
        if (empty && m_box->isEnabled()) {
            if (m_box->isVisible()) {
                Check();
            } else if (!m_checkPending) {
                m_checkPending = true;
                QMetaObject::invokeMethod(this, &EmptyListGuard::Check, Qt::QueuedConnection);
            }
        } else if (!empty && m_disabledHere) {
            m_disabledHere = false;
            m_box->setEnabled(true);
        }
    }

    void Check()
    {
        m_checkPending = false;
        if (m_box->count() == 0 && m_box->isEnabled()) {
            m_box->setEnabled(false);
            m_disabledHere = true;
        }
    }

    QComboBox* m_box;
    bool m_disabledHere = false;
    bool m_checkPending = false; // empty and out of sight, not yet disabled
};
// An item labelled from the catalog keeps its text key and the text shown for
// it, so that a language change can show the key's text in the new language.
constexpr int LABEL_KEY_ROLE = Qt::UserRole + 1;
constexpr int LABEL_TEXT_ROLE = Qt::UserRole + 2;

// A child of the box: QWidget passes QEvent::LanguageChange on to its children.
// An item whose text its owner has replaced since (a text of its own form) is
// left to the owner.
class ItemRetranslator : public QObject
{
public:
    ItemRetranslator(QComboBox* box, Core::DomainLocalizationManager localization)
        : QObject(box), m_box(box), m_localization(std::move(localization))
    {
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            Retranslate();
        return QObject::event(event);
    }

private:
    void Retranslate()
    {
        for (int i = 0; i < m_box->count(); ++i) {
            const QVariant key = m_box->itemData(i, LABEL_KEY_ROLE);
            if (!key.isValid() || m_box->itemText(i) != m_box->itemData(i, LABEL_TEXT_ROLE).toString())
                continue;
            const QByteArray utf8 = key.toString().toUtf8();
            const std::string translated = m_localization.Translate(std::string(utf8.constData(), size_t(utf8.size())));
            const QString text = QString::fromUtf8(translated.c_str(), int(translated.size()));
            m_box->setItemData(i, text, LABEL_TEXT_ROLE);
            m_box->setItemText(i, text);
        }
    }

    QComboBox* m_box; // the parent
    Core::DomainLocalizationManager m_localization;
};

std::string Serialize(const Core::Property& tree)
{
    std::string text;
    Core::PropertySerializer::Serialize(tree, Core::DataOutputString::Create(&text), true);
    return text;
}

// A Ratio travels as the list [numerator, denominator]: GetValue turns a list
// back into a Ratio, so a Ratio offered reads back as a Ratio (and never as a
// String that merely looks like one).
QVariant RatioDatum(const Core::Property& value)
{
    const Core::Property::RatioValue ratio = value.GetRatio();
    return QVariantList{QVariant(qlonglong(ratio.numerator())), QVariant(qlonglong(ratio.denominator()))};
}

// The user data that stands for the value, as AddValue stores and SetValue
// compares it; invalid for a type the box cannot show.
QVariant Datum(const Core::Property& value)
{
    switch (value.Type()) {
    case PropertyTypes::Bool:
        return QVariant(value.GetBool());
    case PropertyTypes::Double:
        return QVariant(value.GetDouble());
    case PropertyTypes::Int64:
        return QVariant(qlonglong(value.GetInt64()));
    case PropertyTypes::String:
        return QVariant(QString::fromStdString(value.GetString()));
    case PropertyTypes::Ratio:
        return RatioDatum(value);
    case PropertyTypes::Array:
        return QVariant(QString::fromStdString(Serialize(value)));
    default:
        return QVariant();
    }
}
} // namespace

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertyComboBox::Create(QComboBox* box, const std::string& domain,
                                                                        UIValueFormatter* formatter)
{
    return new PropertyComboBox(box, domain, formatter);
}

PropertyComboBox::PropertyComboBox(QComboBox* box, const std::string& domain, UIValueFormatter* formatter)
    : m_box(box), m_localization(Core::GetLocalizationManagerForDomain(domain)), m_formatter(formatter)
{
    if (!m_box)
        return;
    new ItemRetranslator(m_box, m_localization); // owned by the box
    new EmptyListGuard(m_box);                   // owned by the box
    // Reached by Tab and by a click, as every input control must be for a
    // keyboard user; not by the wheel, so scrolling a form past a box does not
    // give it the focus.
    m_box->setFocusPolicy(Qt::StrongFocus);
    Orvex::GUI::RoundWidgetCorners(m_box);
    Orvex::GUI::FixComboBox(m_box);
    KeepItemsWhole(m_box);
}

PropertyComboBox::~PropertyComboBox() = default;

void PropertyComboBox::Reset()
{
    if (m_box)
        m_box->clear();
    m_serializedItems.clear();
}

void PropertyComboBox::AddValue(const std::string& label, const Core::Property& value)
{
    if (!m_box)
        return;
    const auto translated = [this, &label] { return QString::fromUtf8(m_localization.Translate(label).c_str()); };
    QString text;
    QVariant data;
    bool fromCatalog = false;
    try {
        switch (value.Type()) {
        case PropertyTypes::Bool:
        case PropertyTypes::Double:
            text = QString::fromUtf8(label.c_str());
            break;
        case PropertyTypes::Int64:
            // Numbers in the box's locale, as the edit boxes show them.
            text = m_formatter ? m_formatter->FormatValue(value, m_box->locale()) : translated();
            fromCatalog = !m_formatter;
            break;
        case PropertyTypes::String:
        case PropertyTypes::Ratio:
        case PropertyTypes::Array:
            text = translated();
            fromCatalog = true;
            break;
        default:
            VLOG(51) << "Skipped value '" << label << "' of a type a combo box cannot show";
            return;
        }
        data = Datum(value);
    } catch (const Orvex::Exception& e) {
        VLOG(50) << boost::diagnostic_information(e);
        return;
    }
    BeginItemList(m_box); // FinishValues ends it
    const int index = m_box->count();
    // One insertion with every role: each separate setItemData would restart a
    // growing box's size computation and touch its list view again.
    if (auto* model = qobject_cast<QStandardItemModel*>(m_box->model())) {
        auto* item = new QStandardItem(text);
        item->setData(data, Qt::UserRole);
        if (fromCatalog) {
            item->setData(QString::fromUtf8(label.c_str(), int(label.size())), LABEL_KEY_ROLE);
            item->setData(text, LABEL_TEXT_ROLE);
        }
        model->appendRow(item); // the model takes the item
    } else {
        m_box->insertItem(index, QIcon(), text, data);
        if (fromCatalog) {
            m_box->setItemData(index, QString::fromUtf8(label.c_str(), int(label.size())), LABEL_KEY_ROLE);
            m_box->setItemData(index, text, LABEL_TEXT_ROLE);
        }
    }
    if (value.Type() == PropertyTypes::Array)
        m_serializedItems.push_back(index);
}

void PropertyComboBox::FinishValues()
{
    // Nothing is selected until SetValue chooses.
    if (m_box) {
        EndList();
        m_box->setCurrentIndex(-1);
    }
}

void PropertyComboBox::EndList()
{
    if (m_box)
        EndItemList(m_box);
}

void PropertyComboBox::SetValue(const Core::Property& value)
{
    if (!m_box)
        return;
    QVariant datum;
    try {
        datum = Datum(value);
    } catch (const Orvex::Exception& e) {
        VLOG(50) << boost::diagnostic_information(e);
        return;
    }
    if (!datum.isValid())
        return;
    for (int i = 0; i < m_box->count(); ++i) {
        if (m_box->itemData(i) == datum) {
            m_box->setCurrentIndex(i);
            break;
        }
    }
    if (m_box->currentIndex() == -1 && m_box->count() > 0)
        m_box->setCurrentIndex(0);
}

Core::Property PropertyComboBox::GetValue()
{
    if (!m_box || m_box->currentIndex() < 0)
        return Core::Property();
    const int index = m_box->currentIndex();
    const QVariant data = m_box->itemData(index);
    switch (static_cast<QMetaType::Type>(data.type())) {
    case QMetaType::Bool:
        return Core::Property(std::string(), data.toBool());
    case QMetaType::LongLong:
        return Core::Property(std::string(), int64_t(data.toLongLong()));
    case QMetaType::Double:
        return Core::Property(std::string(), data.toDouble());
    case QMetaType::QVariantList: {
        const QVariantList list = data.toList();
        if (list.isEmpty())
            return Core::Property();
        const int64_t denominator = list.last().toLongLong();
        if (denominator == 0)
            return Core::Property();
        return Core::Property(std::string(), Core::Property::RatioValue(list.first().toLongLong(), denominator));
    }
    case QMetaType::QString: {
        const QByteArray utf8 = data.toString().toUtf8();
        std::string text(utf8.constData(), size_t(utf8.size()));
        if (std::find(m_serializedItems.begin(), m_serializedItems.end(), index) == m_serializedItems.end())
            return Core::Property(std::string(), std::move(text));
        Core::Property tree;
        try {
            Core::PropertySerializer::Deserialize(tree, Core::DataInputString::Create(&text), true);
        } catch (const Orvex::Exception& e) {
            VLOG(50) << boost::diagnostic_information(e);
            return Core::Property();
        }
        // Values are unnamed, whatever name the serialized text carried.
        Core::Property value;
        value.CopyDataFrom(tree);
        return value;
    }
    default:
        return Core::Property();
    }
}

} // namespace Gui
} // namespace Orvex
