// A combo box filled through its control (a list of values from a
// constraint, directly or through a proxy) is measured once per list, and
// ends up as wide as a box given the same items one by one: wide enough for
// each item as it is drawn. A list that is never finished is measured in the
// next round of the event loop.
#include "framework/PropertyComboBox.h"
#include "framework/ProxyPropertyComponent.h"
#include "framework/WholeItemWidth.h"

#include "Property.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Orvex::Core::Property;

enum class Fill { Control, Proxy, Unfinished };

struct ListRow
{
    const char* name;
    Fill fill;
};

void PrintTo(const ListRow& row, std::ostream* out)
{
    *out << row.name;
}

const std::vector<std::string> kTexts = {"1", "1/2 do tamanho original", "Как в источнике",
                                         "Dźwięk przestrzenny 5.1", "スマートフィット..."};

std::unique_ptr<QComboBox> GrowingBox()
{
    auto box = std::make_unique<QComboBox>();
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return box;
}

class ItemListWidth : public ::testing::TestWithParam<ListRow>
{
};

TEST_P(ItemListWidth, IsTheWidthOfTheSameItemsAddedOneByOne)
{
    const auto reference = GrowingBox();
    Orvex::Gui::KeepItemsWhole(reference.get());
    for (const std::string& text : kTexts)
        reference->addItem(QString::fromStdString(text));

    const auto box = GrowingBox();
    const auto control = Orvex::Gui::PropertyComboBox::Create(box.get(), "tests.framework");
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> fed = control;
    if (GetParam().fill == Fill::Proxy)
        fed = Orvex::Gui::ProxyPropertyComponent::Create(
            control, [](const Orvex::Gui::ProxyPropertyComponent::ValueList& values, int&) { return values; });
    fed->Reset();
    for (const std::string& text : kTexts)
        fed->AddValue(text, Property(std::string(), text));
    if (GetParam().fill != Fill::Unfinished)
        fed->FinishValues();
    else
        QApplication::processEvents();

    ASSERT_EQ(box->count(), int(kTexts.size()));
    EXPECT_EQ(box->minimumWidth(), reference->minimumWidth());
    EXPECT_EQ(box->sizeHint(), reference->sizeHint());
}

const ListRow kListRows[] = {
    {"ThroughItsControl", Fill::Control},
    {"ThroughAProxy", Fill::Proxy},
    {"ListNeverFinished", Fill::Unfinished},
};

// Boxes of one window share what they measured; a box in another font
// measures for itself.
TEST(ItemListWidthInAWindow, ABoxInALargerFontIsMeasuredInItsOwnFont)
{
    const auto fill = [](QComboBox* box) {
        const auto control = Orvex::Gui::PropertyComboBox::Create(box, "tests.framework");
        control->Reset();
        for (const std::string& text : kTexts)
            control->AddValue(text, Property(std::string(), text));
        control->FinishValues();
    };
    QFont large = QApplication::font();
    large.setPointSizeF(large.pointSizeF() * 1.5);

    // Alone, each in a window of its own.
    QWidget aloneWindow;
    auto* alone = GrowingBox().release();
    alone->setParent(&aloneWindow);
    alone->setFont(large);
    fill(alone);
    QWidget plainWindow;
    auto* plain = GrowingBox().release();
    plain->setParent(&plainWindow);
    fill(plain);
    ASSERT_GT(alone->minimumWidth(), 0);
    ASSERT_NE(alone->minimumWidth(), plain->minimumWidth());

    // The same two in one window, the plain one first.
    QWidget window;
    auto* first = GrowingBox().release();
    first->setParent(&window);
    fill(first);
    auto* second = GrowingBox().release();
    second->setParent(&window);
    second->setFont(large);
    fill(second);
    EXPECT_EQ(first->minimumWidth(), plain->minimumWidth());
    EXPECT_EQ(second->minimumWidth(), alone->minimumWidth());
    EXPECT_EQ(second->sizeHint(), alone->sizeHint());
}

INSTANTIATE_TEST_SUITE_P(Lists, ItemListWidth, ::testing::ValuesIn(kListRows),
                         [](const ::testing::TestParamInfo<ListRow>& info) { return std::string(info.param.name); });

} // namespace
