// A combo box that sizes itself to its items shows each of them whole: Qt
// sizes it by the items' ink, which for some texts is a pixel narrower than
// the width they are drawn in, so that their last letter was cut.
#include "TextFit.h"
#include "WidgetLeakCheck.h"
#include "framework/WholeItemWidth.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QStandardItemModel>
#include <QStyle>
#include <gtest/gtest.h>

#include <memory>

namespace {

struct ItemRow {
    const char* name;
    const char* text; // cut by a pixel in a box Qt sized itself
    const char* longer; // what the item becomes later
};

void PrintTo(const ItemRow& row, std::ostream* out)
{
    *out << row.name;
}

class WholeItemWidth : public WidgetTest, public ::testing::WithParamInterface<std::tuple<ItemRow, int>>
{
protected:
    ~WholeItemWidth() override { QApplication::setFont(m_appFont); }

    std::unique_ptr<QComboBox> Box() const
    {
        auto box = EmptyBox();
        box->addItem(QStringLiteral("1"));
        return box;
    }

    std::unique_ptr<QComboBox> EmptyBox() const
    {
        QFont font = m_appFont;
        font.setPointSize(std::get<1>(GetParam()));
        QApplication::setFont(font);
        auto box = std::make_unique<QComboBox>();
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        Orvex::Gui::KeepItemsWhole(box.get());
        return box;
    }

private:
    const QFont m_appFont = QApplication::font();
};

TEST_P(WholeItemWidth, EveryItemIsShownWholeAsItemsComeAndChange)
{
    const ItemRow& row = std::get<0>(GetParam());
    const auto box = Box();
    box->addItem(QString::fromUtf8(row.text));
    box->show();
    EXPECT_TRUE(TextFit::AllTextsFit(box.get())) << "added";

    box->setItemText(1, QString::fromUtf8(row.longer));
    box->adjustSize();
    EXPECT_TRUE(TextFit::AllTextsFit(box.get())) << "renamed";

    QFont bigger = box->font();
    bigger.setPointSize(bigger.pointSize() + 3);
    box->setFont(bigger);
    QCoreApplication::processEvents();
    box->adjustSize();
    EXPECT_TRUE(TextFit::AllTextsFit(box.get())) << "in a bigger font";

    box->removeItem(1);
    box->adjustSize();
    const auto fresh = Box();
    fresh->setFont(bigger);
    fresh->show();
    QCoreApplication::processEvents();
    fresh->adjustSize();
    EXPECT_EQ(box->width(), fresh->width()) << "the box keeps no width for an item that is gone " << box->minimumWidth() << " " << box->sizeHint().width() << " " << fresh->minimumWidth() << " " << fresh->sizeHint().width();
}

// The box is measured as it is first shown (polished) only where that can
// change anything: a model of its own that was set in the meantime (as the
// preset list sets one) tells the box nothing it watches.
TEST_P(WholeItemWidth, ItemsOfAModelSetBeforeShowingAreShownWhole)
{
    const ItemRow& row = std::get<0>(GetParam());
    const auto box = EmptyBox();
    auto* model = new QStandardItemModel(box.get());
    model->appendRow(new QStandardItem(QString::fromUtf8(row.text)));
    box->setModel(model);
    box->show();
    QCoreApplication::processEvents();
    box->adjustSize();
    EXPECT_TRUE(TextFit::AllTextsFit(box.get()));
}

// The box's own hint counts an item's icon beside its ink: the width the
// text lacks is not read from that hint.
TEST_P(WholeItemWidth, AnItemBesideItsIconIsShownWhole)
{
    const ItemRow& row = std::get<0>(GetParam());
    const auto box = EmptyBox();
    box->addItem(box->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box.get()),
                 QString::fromUtf8(row.text));
    box->show();
    QCoreApplication::processEvents();
    box->adjustSize();
    EXPECT_TRUE(TextFit::AllTextsFit(box.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WholeItemWidth,
    ::testing::Combine(::testing::Values(ItemRow{"portuguese", "1/2 do tamanho original", "1/4 do tamanho original"},
                                         ItemRow{"russian", "Как в источнике", "Пользовательский..."},
                                         ItemRow{"polish", "Dźwięk przestrzenny 5.1", "Inteligentne dopasowanie..."},
                                         ItemRow{"japanese", "スマートフィット...", "固定ビットレート"}),
                       ::testing::Values(9, 10)),
    [](const ::testing::TestParamInfo<std::tuple<ItemRow, int>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::to_string(std::get<1>(info.param)) + "pt";
    });

} // namespace
