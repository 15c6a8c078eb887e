/*
 * Moves text between a String property and a plain text edit, converting between UTF-8 and
 * QString. The type of the last value set decides whether GetValue reads the widget at all.
 */
#include "framework/PropertyTextEdit.h"

#include <glog/logging.h>

namespace Orvex {
namespace Gui {

boost::intrusive_ptr<Conf::IConstraintConsumer> PropertyTextEdit::Create(QPlainTextEdit* edit)
{
    return new PropertyTextEdit(edit);
}

PropertyTextEdit::PropertyTextEdit(QPlainTextEdit* edit) : m_edit(edit) {}

PropertyTextEdit::~PropertyTextEdit() = default;

void PropertyTextEdit::Reset()
{
    // The remembered type stays, so a String control reads back an empty string after this.
    if (m_edit)
        m_edit->clear();
}

Core::Property PropertyTextEdit::GetValue()
{
    if (m_type != PropertyTypes::String) {
        LOG(INFO) << "PropertyTextEdit: Call with unsupported type.";
        return Core::Property();
    }
    // Without its text edit (the form went away first) there is no value to report.
    if (!m_edit)
        return Core::Property();
    const QByteArray utf8 = m_edit->toPlainText().toUtf8();
    return Core::Property(std::string(), std::string(utf8.constData(), size_t(utf8.size())));
}

void PropertyTextEdit::SetValue(const Core::Property& value)
{
    // Stored before the check: after a non-String value the old text stays on screen, but GetValue
    // returns an empty property until a String is set.
    m_type = value.Type();
    if (m_type != PropertyTypes::String) {
        LOG(INFO) << "PropertyTextEdit: Call with unsupported type.";
        return;
    }
    if (m_edit)
        m_edit->setPlainText(QString::fromUtf8(value.GetString().c_str(), int(value.GetString().size())));
}

} // namespace Gui
} // namespace Orvex
