// The resize widget's lock drawn from its pictures in every state a person
// brings it into (the mouse over it, pressed, clicked, disabled), each in the
// middle of a 16 x 16 box (the part that takes a click) whatever the font.
#include "app/SettingsStores.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct LockCase
{
    const char* name;
    bool locked;
    bool underMouse;
    bool pressed;
    bool enabled;
    const char* picture;
};

void PrintTo(const LockCase& row, std::ostream* out)
{
    *out << row.name;
}

// What the box shows: its picture in its middle, over the window's background.
QImage Expected(const QCheckBox& box, const char* picture)
{
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(box.palette().color(QPalette::Window));
    QPainter painter(&image);
    const QImage drawn(QStringLiteral(":/SettingsWidgetVideoResize/") + QString::fromLatin1(picture));
    painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, drawn.size(), box.rect()).topLeft(), drawn);
    return image;
}

QImage Shown(QCheckBox& box)
{
    return box.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class LockPictures : public ::testing::TestWithParam<LockCase>
{
protected:
    void SetUp() override
    {
        m_widget = new Orvex::Gui::SettingsWidgetVideoResize(m_settings, "tests.filters");
        m_holder = m_widget;
        m_widget->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_widget));
        m_lock = m_widget->findChild<QCheckBox*>(QStringLiteral("keepRatioCheckBox"));
        ASSERT_NE(m_lock, nullptr);
    }
    void TearDown() override
    {
        if (m_lock && m_lock->isDown())
            QTest::mouseRelease(m_lock, Qt::LeftButton);
    }

    Orvex::App::SettingsManagerPtr m_settings = Orvex::Platform::CreateMemorySettingsManager();
    Orvex::Gui::SettingsWidgetVideoResize* m_widget = nullptr;
    boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> m_holder;
    QCheckBox* m_lock = nullptr;
};

TEST_P(LockPictures, ShowsThePictureOfItsState)
{
    const LockCase& row = GetParam();
    if (m_lock->isChecked() != row.locked)
        QTest::mouseClick(m_lock, Qt::LeftButton);
    ASSERT_EQ(m_lock->isChecked(), row.locked);
    m_lock->setEnabled(row.enabled);
    // Through the window, as the platform delivers it: a widget's mouseMove
    // moves the cursor, which not every platform plugin can (minimal cannot).
    QWindow* window = m_widget->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    // Away first, so that the click above leaves no hover behind; the first
    // move a fresh window gets under the minimal plugin only enters the window.
    QTest::mouseMove(window, QPoint(1, 1));
    QTest::mouseMove(window, QPoint(0, 0));
    if (row.underMouse)
        QTest::mouseMove(window, m_lock->mapTo(m_widget->window(), m_lock->rect().center()));
    if (row.pressed)
        QTest::mousePress(m_lock, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(m_lock->underMouse(), row.underMouse);

    EXPECT_EQ(m_lock->size(), QSize(16, 16));
    EXPECT_EQ(Shown(*m_lock), Expected(*m_lock, row.picture)) << "expected " << row.picture;
}

const LockCase kLockCases[] = {
    {"Unlocked", false, false, false, true, "unlock-normal.png"},
    {"Locked", true, false, false, true, "lock-normal.png"},
    {"UnlockedUnderTheMouse", false, true, false, true, "unlock-hovered.png"},
    {"LockedUnderTheMouse", true, true, false, true, "lock-hovered.png"},
    {"LockedPressed", true, true, true, true, "lock-normal.png"},
    {"UnlockedPressed", false, true, true, true, "unlock-normal.png"},
    {"DisabledUnderTheMouseIsNotHovered", true, true, false, false, "lock-normal.png"},
};

INSTANTIATE_TEST_SUITE_P(States, LockPictures, ::testing::ValuesIn(kLockCases),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

// The lock takes a click on 16 x 16 px around its 7 x 16 picture, not the
// size of a check box in the font.
TEST(LockSize, IsSixteenBySixteenAtEveryFontSize)
{
    const QFont original = QApplication::font();
    for (int pointSize : {7, 12, 24}) {
        QFont font = original;
        font.setPointSize(pointSize);
        QApplication::setFont(font);
        auto* widget = new Orvex::Gui::SettingsWidgetVideoResize(Orvex::Platform::CreateMemorySettingsManager(),
                                                                 "tests.filters");
        boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> holder(widget);
        auto* lock = widget->findChild<QCheckBox*>(QStringLiteral("keepRatioCheckBox"));
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->sizeHint(), QSize(16, 16)) << pointSize << " pt";
    }
    QApplication::setFont(original);
}

} // namespace
