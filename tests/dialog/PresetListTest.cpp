// The preset list of the dialog: built-in and user presets under headings that
// keys pass over, the user-preset marker, and the filter typed into the list.
#include "ActionsTestSupport.h"

#include "Legibility.h"
#include "PresetDialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

using namespace ActionsTest;
using DialogTest::Items;
using Orvex::Conf::ConstPresetPtr;
using Orvex::Conf::IPreset;

namespace {

// The preset loaded unless a test names another. The filter tests count on it: it stays listed and
// current although it doesn't match what they type.
const char* const kStart = "mp4-h264-720p";

// A user preset with a built-in preset's settings.
ConstPresetPtr UserCopy(const std::string& builtInId, const std::string& id, const std::string& name)
{
    const ConstPresetPtr origin = BuiltIn(builtInId);
    // The short name is the built-in preset's, so selecting a copy of mp3-320 titles the dialog
    // "MP3 Settings" whatever the copy is called.
    return Orvex::Conf::Preset::Create(origin->GetPresetData(), id, name, origin->GetShortName(),
                                       {IPreset::KEY_USER_PRESET});
}

struct ListFixture : ::testing::Test
{
    // Declared before the dialog so that it outlives it: members are destroyed in reverse order.
    HostSession host;
    std::unique_ptr<Orvex::Gui::PresetDialog> dialog;

    // The start is the id of a built-in preset, so user presets are listed here but not loaded
    // until a test selects one.
    void Open(const std::vector<ConstPresetPtr>& users, const std::string& start = kStart)
    {
        for (const ConstPresetPtr& preset : users)
            host.storage->SetPreset(preset);
        dialog = host.Open(BuiltIn(start));
    }
    QComboBox* Box() const { return Child<QComboBox>(*dialog, "presetBox"); }
    // This gives null while the field doesn't exist. With built-in presets alone it is made when
    // the list is first opened, so fetch it after opening.
    QLineEdit* FilterEdit() const { return dialog->findChild<QLineEdit*>(QStringLiteral("presetFilterEdit")); }
    // Headings count as rows here. While a filter is typed, these are only the rows it keeps.
    QStringList Shown() const { return Items(*Box()); }
    bool PopupOpen() const { return Box()->view()->isVisible(); }
};

QString BuiltInName(const std::string& id)
{
    return DialogTest::Text(BuiltIn(id)->GetName());
}

TEST_F(ListFixture, BuiltInAndUserPresetsSitUnderHeadingsThatTheArrowKeysPassOver)
{
    // Beta is stored first on purpose: the list must show Alpha first, by name, not in the order
    // of storing.
    Open({UserCopy("mkv-h264-aac", "user-b", "Beta"), UserCopy("mp3-320", "user-a", "Alpha")});
    QComboBox* box = Box();
    const QStringList shown = Shown();
    const int builtIns = int(DialogTest::BuiltInPresets().size());
    // The four extra rows are two headings and two user presets. With 10 built-in presets, row 0
    // is a heading, 1 to 10 are the presets, 11 is "My presets", 12 is Alpha and 13 is Beta.
    ASSERT_EQ(shown.size(), builtIns + 4);
    EXPECT_EQ(shown.front(), "Built-in presets");
    EXPECT_EQ(shown.at(builtIns + 1), "My presets");
    // The user's presets in the host's order (the storage's: by name).
    EXPECT_EQ(shown.mid(builtIns + 2), (QStringList{"Alpha", "Beta"}));

    // The mask is zero only when a heading is neither enabled nor selectable; either flag left on
    // fails the check.
    for (const int heading : {0, builtIns + 1})
        EXPECT_FALSE(box->model()->index(heading, 0).flags() & (Qt::ItemIsEnabled | Qt::ItemIsSelectable))
            << shown.at(heading).toStdString();
    // The marker: user presets carry an icon, built-in ones none.
    EXPECT_TRUE(box->itemIcon(builtIns).isNull());
    EXPECT_FALSE(box->itemIcon(builtIns + 2).isNull());
    // The icon says nothing to a screen reader, so the same fact is also given as text.
    EXPECT_EQ(box->itemData(builtIns + 2, Qt::AccessibleDescriptionRole).toString(), "My presets");

    // Down from the last built-in preset lands on the first user preset.
    box->setFocus();
    // As row 0 is a heading, the number of built-in presets is also the row of the last one.
    DialogTest::ChooseIndexWithKeys(box, builtIns);
    // One key press moves two rows, from builtIns to builtIns + 2, past the heading between them.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->currentText(), "Alpha");
    EXPECT_EQ(dialog->windowTitle(), "MP3 Settings");
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->currentIndex(), builtIns);
    // Home goes to the first preset, not to the heading above it.
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(box->currentIndex(), 1);
    // Above row 1 there is only the heading, so Up has nowhere to go and the selection must stay.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->currentIndex(), 1);
}

TEST_F(ListFixture, WithoutUserPresetsThereIsNoUserHeading)
{
    Open({});
    EXPECT_EQ(Shown().front(), "Built-in presets");
    EXPECT_FALSE(Shown().contains("My presets"));
    EXPECT_EQ(Box()->currentText(), BuiltInName(kStart));
}

// What a screen reader finds as the items of a list: name, role, state and
// description of each child of its accessible interface.
struct HeardItem
{
    QString name;
    QString description;
    QAccessible::Role role;
    bool disabled;
};

std::vector<HeardItem> HeardItems(QAccessibleInterface* list)
{
    std::vector<HeardItem> items;
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        // A missing child is recorded as a failure and skipped, so the rest of the list is still
        // read and the lengths compared later differ as well.
        if (!item) {
            ADD_FAILURE() << "no child " << i << " of " << list->childCount();
            continue;
        }
        // The way back from child to index must agree with the way there. Leaving headings out of
        // the children shifts the numbers against the rows, and both directions have to shift
        // alike.
        EXPECT_EQ(list->indexOfChild(item), i) << item->text(QAccessible::Name).toStdString();
        items.push_back({item->text(QAccessible::Name), item->text(QAccessible::Description), item->role(),
                         bool(item->state().disabled)});
    }
    return items;
}

TEST_F(ListFixture, AScreenReaderFindsEveryPresetInTheOpenListAndNoHeading)
{
    Open({UserCopy("mkv-h264-aac", "user-b", "Beta"), UserCopy("mp3-320", "user-a", "Alpha")});
    QComboBox* box = Box();
    box->setFocus();
    box->showPopup();
    // Lets the popup finish showing before its accessible children are read.
    QApplication::processEvents();
    ASSERT_TRUE(PopupOpen());
    // The headings still show.
    EXPECT_TRUE(Shown().contains("Built-in presets"));
    EXPECT_TRUE(Shown().contains("My presets"));

    // The expected names are built without headings: the built-in presets in their own order, then
    // the user's.
    QStringList presets;
    for (const auto& preset : DialogTest::BuiltInPresets())
        presets << DialogTest::Text(preset->GetName());
    const int builtIns = presets.size();
    presets << "Alpha" << "Beta";

    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(box->view());
    ASSERT_TRUE(view);
    // A screen reader can reach the list through the view or as the first child of the box. Both
    // ways must lead to the same view and, in the loop below, to the same items.
    QAccessibleInterface* viaBox = QAccessible::queryAccessibleInterface(box)->child(0);
    ASSERT_TRUE(viaBox);
    EXPECT_EQ(viaBox->object(), box->view());

    for (QAccessibleInterface* list : {view, viaBox}) {
        const std::vector<HeardItem> items = HeardItems(list);
        QStringList names;
        for (const HeardItem& item : items) {
            names << item.name;
            EXPECT_EQ(item.role, QAccessible::ListItem) << item.name.toStdString();
            EXPECT_FALSE(item.disabled) << item.name.toStdString() << " is announced as unavailable";
        }
        EXPECT_EQ(names, presets);
        // Stops the test on a wrong length, because the loops below index items and names by
        // position.
        ASSERT_EQ(int(items.size()), presets.size());
        for (int i = 0; i < builtIns; ++i)
            EXPECT_EQ(items[size_t(i)].description, "") << names.at(i).toStdString();
        // As the headings aren't among the items, the description is what tells a user preset from
        // a built-in one.
        for (size_t i = size_t(builtIns); i < items.size(); ++i)
            EXPECT_EQ(items[i].description, "My presets") << names.at(int(i)).toStdString();
    }

    // Filtered, the list offers what it keeps: the current preset and the match.
    QTest::keyClicks(FilterEdit(), "alp");
    QApplication::processEvents();
    QStringList kept;
    // The children are read afresh, as the earlier items describe the list before filtering.
    for (const HeardItem& item : HeardItems(view))
        kept << item.name;
    EXPECT_EQ(kept, (QStringList{BuiltInName(kStart), "Alpha"}));
    QTest::keyClick(FilterEdit(), Qt::Key_Escape);
    box->hidePopup();
}

struct MarkerPaletteRow
{
    const char* name;
    // False leaves the application's palette as it is.
    bool dark;
};

void PrintTo(const MarkerPaletteRow& row, std::ostream* os)
{
    *os << row.name;
}

struct MarkerOnHighlight : ListFixture, ::testing::WithParamInterface<MarkerPaletteRow>
{};

// The marker's blue on the highlight's blue was all but invisible on the row
// the pointer or the arrow keys are on.
TEST_P(MarkerOnHighlight, StandsOutOnTheHighlightedRow)
{
    // The palette belongs to the whole application, so the current one is kept here to be put back
    // once the row is drawn.
    const QPalette previous = QApplication::palette();
    if (GetParam().dark) {
        QPalette dark(QColor(53, 53, 53), QColor(45, 45, 45));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        // Set before the dialog is opened, so that its widgets are made and drawn with these
        // colours.
        QApplication::setPalette(dark);
    }
    Open({UserCopy("mkv-h264-aac", "user-a", "Alpha")});
    QComboBox* box = Box();
    box->showPopup();
    ASSERT_TRUE(PopupOpen());
    QAbstractItemView* view = box->view();
    // Searches the view's own model from the first row for one exact match, because visualRect and
    // setCurrentIndex need an index of that model.
    const QModelIndexList found = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, "Alpha", 1,
                                                       Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Making the row current highlights it without moving a real pointer.
    view->setCurrentIndex(found.front());
    QApplication::processEvents();
    const QRect row = view->visualRect(found.front());
    // Only the row is grabbed, so x = 0 in the image is the row's left edge, and the offsets below
    // count from there.
    const QImage drawn = view->viewport()->grab(row).toImage();
    box->hidePopup();
    QApplication::setPalette(previous);

    ASSERT_FALSE(drawn.isNull());
    // The highlight as drawn, at the row's far end where no text reaches.
    const QColor highlight = drawn.pixelColor(drawn.width() - 3, drawn.height() / 2);
    // The marker sits before the name, in the row's first icon width and its margins.
    const QImage marker = drawn.copy(0, 0, box->iconSize().width() + 8, drawn.height());
    // At least a tenth of the marker's area must stand out. A marker close to the highlight in
    // colour would fall below that share even though it is drawn.
    EXPECT_GE(Legibility::ShareStandingOut(marker, highlight), 0.1);
}

INSTANTIATE_TEST_SUITE_P(Palettes, MarkerOnHighlight,
                         ::testing::Values(MarkerPaletteRow{"Desktop", false}, MarkerPaletteRow{"Dark", true}),
                         [](const ::testing::TestParamInfo<MarkerPaletteRow>& info) {
                             return std::string(info.param.name);
                         });

struct FilterRow
{
    const char* test;
    const char* listedName; // a user preset's name
    const char* typed;
    // Whether listedName is still in the list after typing.
    bool kept;
};

void PrintTo(const FilterRow& row, std::ostream* out)
{
    *out << row.test;
}

struct FilterTest : ListFixture, ::testing::WithParamInterface<FilterRow>
{
};

TEST_P(FilterTest, TypingOnTheListKeepsThePresetsWhoseNameHoldsTheText)
{
    const FilterRow& row = GetParam();
    // Zzyzx holds none of the typed texts, so each row also proves that the filter drops something
    // and doesn't just leave the list as it was.
    Open({UserCopy("mp3-320", "user-x", row.listedName), UserCopy("mp3-320", "user-other", "Zzyzx")});
    QComboBox* box = Box();
    const QString start = box->currentText();
    box->setFocus();
    // TypeText rather than keyClicks, which narrows each character to Latin-1 and would lose the
    // Chinese, Arabic and Hebrew rows.
    TypeText(box, QString::fromUtf8(row.typed));

    ASSERT_TRUE(PopupOpen()) << "typing on the list opens it";
    // The key that opened the list must be in the field as well, not swallowed by the opening.
    EXPECT_EQ(FilterEdit()->text(), QString::fromUtf8(row.typed));
    EXPECT_EQ(Shown().contains(QString::fromUtf8(row.listedName)), row.kept) << Shown().join(" | ").toStdString();
    EXPECT_FALSE(Shown().contains("Zzyzx"));
    // Zzyzx is gone in each row, so the heading stands or falls with the listed name: kept for
    // "day cl", gone for "winter".
    EXPECT_EQ(Shown().contains("My presets"), row.kept) << "a heading goes with its last preset";
    // The loaded preset stays listed and loaded, whatever is typed.
    EXPECT_EQ(box->currentText(), start);
    // The title shows that typing only filters; a match isn't loaded until it is chosen.
    EXPECT_EQ(dialog->windowTitle(), "MP4 Settings");
    box->hidePopup();
}

// The text may sit anywhere in the name, spaces included: "day cl" is found in "Holiday clips".
// Case and accents don't count in either direction, so "cafe creme" finds "Café crème" and
// "résumé" finds "Resume export". An e followed by U+0308 finds the single character ë.
INSTANTIATE_TEST_SUITE_P(
    Names, FilterTest,
    ::testing::Values(FilterRow{"plain_part_of_the_name", "Holiday clips", "day cl", true},
                      FilterRow{"other_case", "Holiday Clips", "HOLIDAY", true},
                      FilterRow{"plain_text_finds_accented_name", u8"Café crème", "cafe creme", true},
                      FilterRow{"accented_text_finds_plain_name", "Resume export", u8"résumé", true},
                      FilterRow{"decomposed_accent_finds_composed", u8"Noël", u8"noe\u0308l", true},
                      FilterRow{"german_capital_umlaut", u8"Übersicht", u8"über", true},
                      FilterRow{"cjk_part", u8"高清视频 存档", u8"视频", true},
                      FilterRow{"right_to_left_part", u8"ترميز فيديو", u8"فيديو", true},
                      FilterRow{"hebrew_no_match", u8"שמירה", u8"ערוץ", false},
                      FilterRow{"text_not_in_the_name", "Holiday clips", "winter", false}),
    [](const ::testing::TestParamInfo<FilterRow>& info) { return std::string(info.param.test); });

// A list of built-in presets alone builds its popup as it is first opened,
// and the field with it: the field is there, on top, either way it is opened.
struct OpenedListRow
{
    const char* test;
    bool byClick; // else by typing on the closed list
};

void PrintTo(const OpenedListRow& row, std::ostream* out)
{
    *out << row.test;
}

struct OpenedListTest : ListFixture, ::testing::WithParamInterface<OpenedListRow>
{
};

TEST_P(OpenedListTest, TheFieldIsOnTopOfTheFirstOpenedListAndFilters)
{
    // No user presets, so this is the list whose popup isn't built until it is opened.
    Open({});
    QComboBox* box = Box();
    box->setFocus();
    if (GetParam().byClick) {
        QTest::mouseClick(box, Qt::LeftButton);
        ASSERT_TRUE(PopupOpen());
        // The keys go to the view, which has to pass them on to the field.
        QTest::keyClicks(box->view(), "mkv");
    } else {
        // All three keys are sent to the closed box: the first opens the list, and the other two
        // must still reach the field.
        QTest::keyClicks(box, "mkv");
        ASSERT_TRUE(PopupOpen());
    }
    QLineEdit* field = FilterEdit();
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->isVisible());
    // The field must belong to the popup's window, not the dialog's, to show and close together
    // with the list.
    EXPECT_EQ(field->window(), box->view()->window());
    // Compares the field's lower edge with the view's upper edge in screen coordinates, as the two
    // may have different parents. Touching is allowed, overlapping isn't.
    EXPECT_LE(field->mapToGlobal(QPoint(0, field->height())).y(), box->view()->mapToGlobal(QPoint(0, 0)).y())
        << "the field sits above the list";
    EXPECT_EQ(field->text(), "mkv");
    EXPECT_TRUE(Shown().contains(BuiltInName("mkv-h264-aac"))) << Shown().join(" | ").toStdString();
    EXPECT_FALSE(Shown().contains(BuiltInName("avi-mpeg4-mp3")));
    EXPECT_EQ(box->currentText(), BuiltInName(kStart));
    box->hidePopup();
}

INSTANTIATE_TEST_SUITE_P(Openings, OpenedListTest,
                         ::testing::Values(OpenedListRow{"by_a_click", true}, OpenedListRow{"by_typing", false}),
                         [](const ::testing::TestParamInfo<OpenedListRow>& info) { return std::string(info.param.test); });

TEST_F(ListFixture, TheFilterFindsBuiltInPresetsAndReturnLoadsTheFirstMatch)
{
    Open({UserCopy("mp3-320", "user-a", "Voice memo")});
    QComboBox* box = Box();
    box->setFocus();
    QTest::keyClicks(box, "mkv");
    ASSERT_TRUE(PopupOpen());
    const QStringList shown = Shown();
    EXPECT_TRUE(shown.contains(BuiltInName("mkv-h264-aac"))) << shown.join(" | ").toStdString();
    EXPECT_FALSE(shown.contains("Voice memo"));
    EXPECT_FALSE(shown.contains(BuiltInName("avi-mpeg4-mp3")));

    // No row was picked with the arrow keys. The current MP4 preset is still listed too, so Return
    // must go to the first match and not to the current row.
    QTest::keyClick(box->view(), Qt::Key_Return);
    DialogTest::Settle();
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(box->currentText(), BuiltInName("mkv-h264-aac"));
    EXPECT_EQ(dialog->windowTitle(), "MKV Settings");
    // Closed, the list is whole again.
    EXPECT_TRUE(FilterEdit()->text().isEmpty());
    // Voice memo was dropped by "mkv", so finding it again shows that closing the list also took
    // the filter away.
    EXPECT_TRUE(Items(*box).contains("Voice memo"));
}

TEST_F(ListFixture, EscapeClearsTheFilterFirstAndClosesTheListSecondWithoutCancelling)
{
    Open({UserCopy("mp3-320", "user-a", "Voice memo")});
    QComboBox* box = Box();
    // The full row count, headings included, to compare with once the filter is cleared.
    const int whole = box->count();
    box->setFocus();
    QTest::keyClicks(box, "voice");
    ASSERT_TRUE(PopupOpen());
    // Without this check a filter that did nothing would also pass the comparison after Escape.
    ASSERT_LT(box->count(), whole);

    QTest::keyClick(box->view(), Qt::Key_Escape);
    EXPECT_TRUE(FilterEdit()->text().isEmpty());
    EXPECT_TRUE(PopupOpen()) << "the first Escape only clears the filter";
    EXPECT_EQ(box->count(), whole);

    // With the field now empty, the same key closes the list. It must stop there: passed on to the
    // dialog, it would close that too.
    QTest::keyClick(box->view(), Qt::Key_Escape);
    DialogTest::Settle();
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(dialog->isVisible()) << "Escape in the list does not cancel the dialog";
    EXPECT_EQ(box->currentText(), BuiltInName(kStart));
}

TEST_F(ListFixture, BackspaceWidensTheFilterAgain)
{
    Open({UserCopy("mp3-320", "user-a", "Voice memo"), UserCopy("mp3-320", "user-b", "Voice over")});
    QComboBox* box = Box();
    box->setFocus();
    // "voice m" fits only Voice memo. The two Backspaces take away the m and the space, leaving
    // "voice", which fits both names.
    QTest::keyClicks(box, "voice m");
    ASSERT_TRUE(PopupOpen());
    EXPECT_FALSE(Shown().contains("Voice over"));
    // Sent to the view, not the field: editing keys must be passed on just as letters are.
    QTest::keyClick(box->view(), Qt::Key_Backspace);
    QTest::keyClick(box->view(), Qt::Key_Backspace);
    EXPECT_EQ(FilterEdit()->text(), "voice");
    EXPECT_TRUE(Shown().contains("Voice over"));
    EXPECT_TRUE(Shown().contains("Voice memo"));
    box->hidePopup();
}

} // namespace
