// The clipped-text check of tests/support: it must fail on each kind of text a
// user would see cut and pass on the same widgets given their room.
#include "TextFit.h"
#include "WidgetLeakCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Shows widgets of several kinds at chosen sizes and compares what TextFit reports with the text
// known to be cut. Builders create a widget inside a given window, and Clipped() sizes it, shows
// it and returns the findings, so the tests using it vary only the width. The later tests lay out
// their own pages for causes that width alone can't produce: wrapping, a window that cuts off its
// content, and hidden widgets. This text is the long one in the builders, and failure messages are
// searched for it.
const QString kLong = QStringLiteral("Windows Media Audio 2");

// Builds one widget in the window; returns the widget whose width a case sets.
using Build = std::function<QWidget*(QWidget* window)>;

struct Kind {
    const char* name;
    Build build;
};

QWidget* Combo(QWidget* window)
{
    auto* box = new QComboBox(window);
    // The long text sits at index 1, the zero-based number that the combo box test expects in the
    // message.
    box->addItems({QStringLiteral("AAC"), kLong, QStringLiteral("MP3")});
    box->setCurrentIndex(0); // the long item is not the one shown
    return box;
}

QWidget* ToolButton(QWidget* window)
{
    auto* button = new QToolButton(window);
    button->setText(kLong);
    return button;
}

QWidget* TabBar(QWidget* window)
{
    auto* bar = new QTabBar(window);
    bar->addTab(QStringLiteral("Video"));
    // At half width exactly one finding is expected, for this tab; the short one before it must
    // still fit.
    bar->addTab(kLong);
    return bar;
}

const Kind kKinds[] = {
    {"label", [](QWidget* w) -> QWidget* { return new QLabel(kLong, w); }},
    {"push button", [](QWidget* w) -> QWidget* { return new QPushButton(kLong, w); }},
    {"tool button", ToolButton},
    {"check box", [](QWidget* w) -> QWidget* { return new QCheckBox(kLong, w); }},
    {"radio button", [](QWidget* w) -> QWidget* { return new QRadioButton(kLong, w); }},
    {"combo box, every item", Combo},
    {"tab bar", TabBar},
};

class TextFitTest : public WidgetTest
{
protected:
    // Shows the widget in a window of its own, at the given width.
    std::vector<std::string> Clipped(const Build& build, std::function<int(QWidget*)> width)
    {
        // Replacing the window destroys the one from the previous call with its widgets, so no
        // pointer into it may be kept across calls.
        window = std::make_unique<QWidget>();
        QWidget* widget = build(window.get());
        // Polishing applies the style and font first; a hint taken earlier could differ from the
        // one the shown widget has.
        widget->ensurePolished();
        const QSize hint = widget->sizeHint();
        // The height stays at the hint, so a finding can only come from the width.
        widget->setGeometry(0, 0, width(widget), hint.height());
        // The window gets the widget's size, otherwise its edge could cut the text off and be
        // reported instead.
        window->resize(widget->size());
        window->show();
        // Delivers the pending show and layout events before anything is measured.
        QApplication::processEvents();
        return TextFit::FindClippedTexts(window.get());
    }

    // Outlives Clipped() because the tests still query the window for messages and size hints. As
    // a member of the derived class it is destroyed before the WidgetTest base, so it is gone when
    // the base's destructor runs.
    std::unique_ptr<QWidget> window;
};

TEST_F(TextFitTest, EveryKindFitsAtItsSizeHintAndFailsAtHalfOfIt)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_TRUE(Clipped(kind.build, [](QWidget* w) { return w->sizeHint().width(); }).empty())
            << TextFit::AllTextsFit(window.get()).message();

        // Builds a fresh widget rather than shrinking the first, so both widths start from the
        // same state.
        const std::vector<std::string> clipped =
            Clipped(kind.build, [](QWidget* w) { return w->sizeHint().width() / 2; });
        ASSERT_EQ(clipped.size(), 1u) << TextFit::AllTextsFit(window.get()).message();
        EXPECT_NE(clipped[0].find(kLong.toStdString()), std::string::npos) << clipped[0];
    }
}

TEST_F(TextFitTest, ComboBoxNamesTheItemThatDoesNotFit)
{
    const std::vector<std::string> clipped = Clipped(Combo, [](QWidget* w) { return w->sizeHint().width() / 2; });
    ASSERT_EQ(clipped.size(), 1u);
    // Item 0 is the current one, so naming item 1 proves that items not on display are measured
    // too.
    EXPECT_EQ(clipped[0].rfind("QComboBox item 1 \"Windows Media Audio 2\": needs ", 0), 0u) << clipped[0];
}

TEST_F(TextFitTest, LabelOnePixelShortOfItsTextFails)
{
    const auto label = [](QWidget* w) -> QWidget* {
        auto* l = new QLabel(kLong, w);
        l->setObjectName(QStringLiteral("codecLabel"));
        return l;
    };
    EXPECT_TRUE(Clipped(label, [](QWidget* w) { return w->sizeHint().width(); }).empty());
    // One pixel is the smallest possible shortfall, which pins the limit exactly: the hint's width
    // passes and one less fails.
    const std::vector<std::string> clipped = Clipped(label, [](QWidget* w) { return w->sizeHint().width() - 1; });
    ASSERT_EQ(clipped.size(), 1u);
    // The label's own size hint is what its text needs.
    const QSize needed = window->findChild<QLabel*>()->sizeHint();
    // QString::arg fills every place of the lowest marker left, so the height is passed once for
    // both %3 places. Needed and present height are equal here; only the widths differ, by 1.
    EXPECT_EQ(clipped[0], QStringLiteral("QLabel 'codecLabel' text \"%1\": needs %2 x %3 px, has %4 x %3 px")
                              .arg(kLong)
                              .arg(needed.width())
                              .arg(needed.height())
                              .arg(needed.width() - 1)
                              .toStdString());
}

TEST_F(TextFitTest, WrappedLabelFitsWhenItsLinesHaveTheHeight)
{
    const QString text = QStringLiteral("A wrapped label fits when all its lines fit its height");
    QWidget page;
    auto* label = new QLabel(text, &page);
    label->setWordWrap(true);
    // heightForWidth(120) is the height of the text wrapped at 120 px, so width and height must be
    // set as a pair.
    label->setFixedSize(120, label->heightForWidth(120));
    page.show();
    QApplication::processEvents();
    EXPECT_TRUE(TextFit::AllTextsFit(&page));

    // The width stays 120, so the text wraps as before and only the height falls short.
    label->setFixedHeight(label->fontMetrics().height()); // one line of several
    const std::vector<std::string> clipped = TextFit::FindClippedTexts(&page);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_NE(clipped[0].find("needs"), std::string::npos) << clipped[0];
}

TEST_F(TextFitTest, TextCutOffByAFixedSizeWindowFails)
{
    // The label has its room, but the fixed-width window shows only part of it.
    QWidget page;
    page.setObjectName(QStringLiteral("page"));
    auto* frame = new QWidget(&page);
    frame->setObjectName(QStringLiteral("frame"));
    auto* label = new QLabel(kLong, frame);
    label->resize(label->sizeHint());
    // The frame is as wide as the label but starts at x = 20 in a page of that same width, so the
    // last 20 px fall outside the page. The frame cuts nothing itself, which is why the message
    // must name the page.
    frame->setGeometry(20, 0, label->width(), label->height());
    page.setFixedSize(label->width(), label->height());
    page.show();
    QApplication::processEvents();

    const std::vector<std::string> clipped = TextFit::FindClippedTexts(&page);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_NE(clipped[0].find("cut off by QWidget 'page'"), std::string::npos) << clipped[0];
}

TEST_F(TextFitTest, HiddenWidgetsAreNotMeasuredButAHiddenRootFails)
{
    QWidget page;
    auto* label = new QLabel(kLong, &page);
    // At 10 px the text would surely be reported if the label were measured.
    label->setFixedWidth(10);
    // An explicit hide() persists when the parent is shown, so page.show() doesn't bring the label
    // back.
    label->hide();
    page.show();
    QApplication::processEvents();
    EXPECT_TRUE(TextFit::AllTextsFit(&page));

    // A hidden root must give a finding, not an empty list; otherwise a test that forgot show()
    // would pass without measuring anything.
    page.hide();
    const std::vector<std::string> clipped = TextFit::FindClippedTexts(&page);
    ASSERT_EQ(clipped.size(), 1u);
    EXPECT_NE(clipped[0].find("is not shown"), std::string::npos) << clipped[0];
}

} // namespace
