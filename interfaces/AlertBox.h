#pragma once
/// \brief Modal alerts built on QMessageBox, with a hook through which tests
/// answer them without a modal loop.
/// \code
/// if (Orvex::Util::AlertBox::Exec(2, QString(), tr("Rewrite?"), QMessageBox::Yes | QMessageBox::No,
///                                 QMessageBox::Yes, this, Qt::Dialog) == QMessageBox::Yes) ...
///
/// // In a test:
/// Orvex::Util::AlertBox::ScopedAnswer answer(QMessageBox::No);
/// ... code that raises an alert ...
/// ASSERT_EQ(answer.Requests().size(), 1u);
/// EXPECT_EQ(answer.Requests()[0].text, "...");
/// \endcode
#include "orvex_platform_export.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

namespace Orvex {
namespace Util {

class ORVEX_PLATFORM_EXPORT AlertBox
{
public:
    /// Alert levels and the icon each shows.
    enum Level : int {
        LevelWarning = 0,     ///< QMessageBox::Warning
        LevelInformation = 1, ///< QMessageBox::Information
        LevelQuestion = 2,    ///< QMessageBox::Question
        LevelCritical = 3,    ///< QMessageBox::Critical; other values show no icon
    };

    /// What an alert asked for.
    struct Request
    {
        int level = 0;
        QString title;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QPointer<QWidget> parent;
        Qt::WindowFlags flags;
    };
    using Hook = std::function<QMessageBox::StandardButton(const Request&)>;

    /// Shows the alert modally and returns the pressed button. Without buttons
    /// the box shows OK. The text is plain text, never rendered as markup. While a hook is set, the hook answers instead and no
    /// box is shown.
    static QMessageBox::StandardButton Exec(int level, const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::NoButton,
                                            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                            QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Dialog);

    /// Replaces the answering hook (an empty hook restores the real box) and
    /// returns the previous one.
    static Hook SetTestHook(Hook hook);

    /// While alive, answers every alert with a fixed button and records the
    /// requests; restores the previous hook on destruction.
    class ORVEX_PLATFORM_EXPORT ScopedAnswer
    {
    public:
        explicit ScopedAnswer(QMessageBox::StandardButton answer);
        ~ScopedAnswer();
        ScopedAnswer(const ScopedAnswer&) = delete;
        ScopedAnswer& operator=(const ScopedAnswer&) = delete;

        void SetAnswer(QMessageBox::StandardButton answer) { m_answer = answer; }
        const std::vector<Request>& Requests() const { return m_requests; }

    private:
        QMessageBox::StandardButton m_answer;
        std::vector<Request> m_requests;
        Hook m_previous;
    };
};

/// Styling hook: sets the dynamic property propertyName (for example
/// "styleHint") to style (for example "activeButton") on the widget and
/// re-polishes it, so style-sheet selectors such as
/// QPushButton[styleHint="activeButton"] apply at once.
ORVEX_PLATFORM_EXPORT void ApplyWidgetStyle(QWidget* widget, const char* style, const char* propertyName);

} // namespace Util
} // namespace Orvex
