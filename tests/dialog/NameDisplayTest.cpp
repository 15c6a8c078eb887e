// The text helpers behind the dialog's names: counting and cutting whole
// characters, eliding in the middle, a literal title, a plain tool tip.
#include "dialog/NameDisplay.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace Orvex::Gui::NameDisplay;

const QString kClapper = QString::fromUtf8("\xf0\x9f\x8e\xac");          // one character, two UTF-16 units
const QString kAccented = QString::fromUtf8("e\xcc\x81");                // e + combining acute: one character
// Five UTF-16 units (2 + 1 + 2) and three code points that must count as one; cutting by code
// point would leave a dangling joiner.
const QString kFamily = QString::fromUtf8("\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91\xa7"); // woman ZWJ girl
const QString kEllipsis(QChar(0x2026));

TEST(NameDisplay, CountsAndCutsWholeCharacters)
{
    struct Row {
        const char* name;
        QString text;
        int count;
        // May exceed the count: "ab" cut at 5 must come back whole, and an empty text stays empty.
        int cutAt;
        QString cut;
    };
    const Row rows[] = {
        {"plain letters", QStringLiteral("abc"), 3, 2, QStringLiteral("ab")},
        {"an emoji of two units", QStringLiteral("a") + kClapper + QStringLiteral("b"), 3, 2,
         QStringLiteral("a") + kClapper},
        {"a letter with a combining accent", kAccented + kAccented, 2, 1, kAccented},
        {"a joined emoji sequence", kFamily + QStringLiteral("x"), 2, 1, kFamily},
        {"a cut beyond the end keeps all", QStringLiteral("ab"), 2, 5, QStringLiteral("ab")},
        {"nothing", QString(), 0, 3, QString()},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CharacterCount(row.text), row.count) << row.name;
        EXPECT_EQ(LeftCharacters(row.text, row.cutAt), row.cut) << row.name;
    }
}

// The maximum includes the ellipsis, and the front gets the odd character. For "abcdefg" with 6,
// five letters remain beside the ellipsis: three in front, two behind. With 4, three remain: two
// and one.
TEST(NameDisplay, ElidesInTheMiddleByWholeCharacters)
{
    struct Row {
        const char* name;
        QString text;
        int max;
        QString elided;
    };
    const Row rows[] = {
        {"short enough stays", QStringLiteral("abcdef"), 6, QStringLiteral("abcdef")},
        {"one too many", QStringLiteral("abcdefg"), 6, QStringLiteral("abc") + kEllipsis + QStringLiteral("fg")},
        {"emoji are not split", kClapper.repeated(10), 5, kClapper.repeated(2) + kEllipsis + kClapper.repeated(2)},
        {"accents stay with their letter", kAccented.repeated(9), 4,
         kAccented.repeated(2) + kEllipsis + kAccented},
        {"room for the ellipsis only", QStringLiteral("abc"), 1, kEllipsis},
    };
    for (const Row& row : rows) {
        const QString elided = ElideMiddle(row.text, row.max);
        EXPECT_EQ(elided, row.elided) << row.name;
        // A lone ellipsis already counts as one character, so the bound is never below 1. It is
        // measured in whole characters, since ten clappers alone take 20 UTF-16 units.
        EXPECT_LE(CharacterCount(elided), std::max(row.max, 1)) << row.name;
    }
}

TEST(NameDisplay, TitlesKeepTheirMarksAndToolTipsShowTextAsItStands)
{
    // Qt reads a single "[*]" in a window title as the place of the modified mark and shows a
    // doubled one as literal text, hence the doubling.
    EXPECT_EQ(LiteralWindowTitle(QStringLiteral("a[*]b")), QStringLiteral("a[*][*]b"));
    EXPECT_EQ(LiteralWindowTitle(QStringLiteral("plain")), QStringLiteral("plain"));

    struct Row {
        const char* name;
        QString text;
    };
    const Row rows[] = {
        {"markup", QStringLiteral("<b>x</b> & <img src=\"file:///etc/hostname\">")},
        {"an entity", QStringLiteral("&amp; stays &amp;")},
        {"a long name", QString(300, 'w')},
        {"plain and short", QStringLiteral("MP4 - Default")},
    };
    for (const Row& row : rows) {
        const QString tip = PlainToolTip(row.text);
        // A tip may be plain or rich text. When Qt would take it for rich text it is rendered
        // first, so the comparison is with what a reader sees. Line breaks are dropped because a
        // long name may be wrapped; no row contains one itself.
        QString shown = tip;
        if (Qt::mightBeRichText(tip)) {
            QTextDocument document;
            document.setHtml(tip);
            shown = document.toPlainText().remove(QChar::LineSeparator).remove(u'\n');
        }
        EXPECT_EQ(shown, row.text) << row.name;
        // Looks at the raw tip, not the rendered text: an unescaped tag here would be live markup.
        EXPECT_FALSE(tip.contains(QStringLiteral("<img"))) << row.name;
    }
    // A name past the tool tip's length shows its start and its end.
    const QString huge = QStringLiteral("start") + QString(100000, 'w') + QStringLiteral("end");
    // The name has 100008 characters, and its tip is rendered as HTML without asking
    // mightBeRichText first.
    QTextDocument document;
    document.setHtml(PlainToolTip(huge));
    const QString shown = document.toPlainText().remove(QChar::LineSeparator).remove(u'\n');
    EXPECT_TRUE(shown.startsWith("startw"));
    EXPECT_TRUE(shown.endsWith("wend"));
    EXPECT_LE(shown.size(), 1000);
}

} // namespace
