#pragma once
// The preset dialog's list: built-in and user presets under a heading each, a
// marker on user presets, the "(modified)" mark of the loaded preset, and a
// filter typed into the list's popup.
#include <QObject>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QComboBox;
class QLineEdit;
class QStandardItem;
class QStandardItemModel;
class QWidget;

namespace Orvex {
namespace Gui {
namespace DialogDetail {

class PresetFilterModel;

class PresetList : public QObject
{
public:
    // Data of a preset row besides its text. The index into the dialog's list
    // is the row's item data (Qt::UserRole), as QComboBox::itemData reads it.
    enum Role {
        PresetIndexRole = Qt::UserRole,
        NameRole = Qt::UserRole + 1,      // the name without the "(modified)" mark
        UserPresetRole = Qt::UserRole + 2, // bool
        SummaryRole = Qt::UserRole + 3,   // what the preset produces, one line
        MissingRole = Qt::UserRole + 4,   // what of the preset this machine lacks, plain text
    };

    struct Row
    {
        int presetIndex = -1; // into the dialog's list
        QString name;         // the list text
        bool user = false;    // tagged as the user's
        /// Gives the summary when it is first asked for (a tool tip, the
        /// filter); without it the row has none.
        std::function<QString()> summarize;
        QString missing;      // what of the preset this machine lacks (a codec, a container); empty: nothing
    };

    /// Takes over the box's model; the box owns the list (its Qt parent).
    explicit PresetList(QComboBox* box);
    ~PresetList() override;

    /// Replaces the entries: built-in rows under "Built-in presets", user rows
    /// under "My presets", each group in the order given. A group without rows
    /// has no heading. A row with something missing carries a warning icon and
    /// says what in its tool tip. Nothing is made current: the caller chooses.
    void Fill(const std::vector<Row>& rows);
    /// The box row of the preset, or -1 (hidden by the filter, or not listed).
    int BoxRowOf(int presetIndex) const;
    /// The preset index of a box row, or -1 for a heading or no row.
    int PresetIndexAt(int boxRow) const;
    /// The name of the box's current row without any mark.
    QString CurrentName() const;

    void SetName(int presetIndex, const QString& name);
    void SetSummary(int presetIndex, const QString& summary);
    /// Marks the preset's entry "(modified)"; -1 marks none.
    void SetModified(int presetIndex);
    /// The headings and the mark in the current language.
    void Retranslate();

    QString FilterText() const;
    /// Keeps the presets whose name or summary holds the text, compared case-
    /// and accent-insensitively. The current preset always stays, so that
    /// filtering never loads another preset.
    void SetFilterText(const QString& text);
    /// The filter field at the top of the list's popup, made with the popup (null before).
    QLineEdit* FilterEdit() const { return m_filterEdit; }

    /// The text as the filter compares it: decomposed, marks dropped, case folded.
    static QString Folded(const QString& text);
    static QString SearchText(const QString& name, const QString& summary);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyFilter();
    void PlaceFilterEdit(QWidget* popup);
    bool WatchPopup(QObject* child); // true for a popup not watched before
    /// The field and the view's announcing, once the popup exists.
    void SetUpPopup();
    int SourceRowOf(int presetIndex) const;
    void UpdateRowText(int sourceRow);
    /// m_folded for every row, made at the first filtering after a fill.
    void EnsureFolded();
    bool ForwardKeyToFilter(QEvent* event);

    QComboBox* m_box;                  // owns this
    QStandardItemModel* m_source;      // owned (Qt child)
    PresetFilterModel* m_filter;       // owned (Qt child); the box's model
    QPointer<QWidget> m_popup;         // the box's popup, once built; owned by the box
    QPointer<QLineEdit> m_filterEdit;  // owned by the box's popup
    QPointer<QWidget> m_hookedView;    // the popup's view whose keys feed the filter
    std::vector<QString> m_folded;     // per row of m_source: SearchText, empty for a heading
    bool m_foldedValid = false;        // m_folded is made for the rows of the last fill
    int m_modifiedIndex = -1;
};

} // namespace DialogDetail
} // namespace Gui
} // namespace Orvex
