// Every control on every gallery page is announced with a name (and any
// description in plain words) by a screen reader, and the names a widget gives in code or form follow a language change.
#include "Accessibility.h"
#include "Gallery.h"
#include "MarkingTranslator.h"
#include "TestName.h"
#include "WidgetLeakCheck.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTranslator>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string PageName(const ::testing::TestParamInfo<size_t>& info)
{
    return TestName(Gallery::Pages()[info.param].name.toStdString());
}

class GalleryAccessibleNames : public WidgetTest, public ::testing::WithParamInterface<size_t>
{
};

TEST_P(GalleryAccessibleNames, EveryControlHasAName)
{
    Gallery::UseFont(Gallery::kPointSize);
    const Gallery::ShownPage shown(Gallery::Pages()[GetParam()]);
    ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
    EXPECT_TRUE(Accessibility::AllControlsNamed(shown.Widget()));
    // A rich-text tool tip, which a screen reader reads as the description, markup and all.
    EXPECT_TRUE(Accessibility::AllDescriptionsPlain(shown.Widget()));
    EXPECT_TRUE(Accessibility::HeardAsShown(shown.Widget()));
}

// A name no label gives (the lock, help and colour buttons, the caption field)
// is a text of its own, which must change with the language of the rest.
TEST_P(GalleryAccessibleNames, GivenNamesFollowALanguageChange)
{
    Gallery::UseFont(Gallery::kPointSize);
    const Gallery::ShownPage shown(Gallery::Pages()[GetParam()]);
    ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
    std::vector<std::pair<QPointer<QWidget>, QString>> given;
    for (QWidget* control : Accessibility::InputControls(shown.Widget())) {
        if (!control->accessibleName().isEmpty())
            given.emplace_back(control, control->accessibleName());
    }
    {
        const MarkingTranslator marker;
        for (const auto& [control, english] : given) {
            ASSERT_FALSE(control.isNull()) << english.toStdString();
            // A name taken from a label follows the label's new text.
            const QString label = Accessibility::LabelWords(control);
            const std::string marked =
                label.isEmpty() ? "<" + english.toStdString() + ">" : label.toStdString();
            EXPECT_EQ(control->accessibleName().toStdString(), marked)
                << Accessibility::Describe(control).toStdString();
        }
    }
    for (const auto& [control, english] : given) {
        ASSERT_FALSE(control.isNull()) << english.toStdString();
        EXPECT_EQ(control->accessibleName(), english) << Accessibility::Describe(control).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, GalleryAccessibleNames, ::testing::Range(size_t(0), Gallery::Pages().size()),
                         PageName);

class GalleryGivenNames : public WidgetTest
{
};

TEST_F(GalleryGivenNames, SomePageGivesNamesOfItsOwn)
{
    // Otherwise the language test above would compare nothing anywhere.
    int given = 0;
    Gallery::UseFont(Gallery::kPointSize);
    for (const Gallery::Page& page : Gallery::Pages()) {
        const Gallery::ShownPage shown(page);
        ASSERT_NE(shown.Widget(), nullptr) << shown.Error().toStdString();
        for (QWidget* control : Accessibility::InputControls(shown.Widget()))
            given += control->accessibleName().isEmpty() ? 0 : 1;
    }
    EXPECT_GT(given, 0);
}

} // namespace
