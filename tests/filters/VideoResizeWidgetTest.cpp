// The video resize widget driven as a user drives it: entries chosen in the
// popup, sizes typed key by key, the lock clicked.
#include "FilterTestSupport.h"
#include "LogCapture.h"
#include "WidgetLeakCheck.h"

#include "FormatConstants.h"
#include "ProcConstants.h"
#include "Exception.h"
#include "app/SettingsStores.h"
#include "filters/SettingsWidgetVideoResize.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QApplication>
#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>
#include <algorithm>
#include <stdexcept>

using namespace FilterTests;
using Orvex::Conf::IFormatCodecVideo;
using Orvex::Gui::SettingsWidgetVideoResize;
using Orvex::Proc::IFilterResize;
using Orvex::Proc::IResize;

namespace {

const std::string kDomain = "tests.filters";

// Path of a resize setting inside the widget's data. The filter's own id is left out because the
// root that GetData returns already is the filter. Constraint keys, GetControl and ChildByPath
// take this form.
std::string Tag(const std::string& key)
{
    return IResize::CLASS_ID + Property::SEPARATOR + key;
}

// Path as the notification sinks hear it: the one from Tag with the filter's id in front. Mixing
// up the two forms makes a sink count come out as zero.
std::string FullPath(const std::string& key)
{
    return IFilterResize::CLASS_ID + Property::SEPARATOR + Tag(key);
}

// A frame-size list value that carries its own width and height, unlike the modes stored as text.
// One such value among the constraints is what makes the widget drop its built-in list.
Property ConcreteSize(int64_t width, int64_t height)
{
    return Size(width, height, IFormatCodecVideo::TAG_WIDTH, IFormatCodecVideo::TAG_HEIGHT);
}

// Builds the tree a preset stores for this filter: the filter at the root, one resize child, and
// the five settings below it. The quality is fixed to bicubic, which StandardConstraints offers
// second, so a test can change it to the first.
Property ResizeData(const std::string& frameSize, int64_t width, int64_t height,
                    const std::string& mode = IResize::MODE_LETTERBOX)
{
    Property data(IFilterResize::CLASS_ID);
    // A reference into data, so the settings written through it land in the tree that is returned.
    Property& resize = data.SetChild(IResize::CLASS_ID);
    resize.SetChild(IResize::FRAME_SIZE_MODE, frameSize);
    resize.SetChild(IFormatCodecVideo::TAG_WIDTH, width);
    resize.SetChild(IFormatCodecVideo::TAG_HEIGHT, height);
    resize.SetChild(IResize::METHOD, std::string("bicubic"));
    resize.SetChild(IResize::MODE, mode);
    return data;
}

// What the catalog offers for a resize filter: the stored frame-size modes
// (which the widget replaces by its own list), two qualities, the modes.
Orvex::Conf::ConstraintMap StandardConstraints()
{
    // The keys on the left are what the boxes show when there is no translation, hence the tests
    // pick "quality.bilinear" by that text. Only two modes are offered here, yet the tests expect
    // the four of FourModes in the box.
    return {
        {Tag(IResize::FRAME_SIZE_MODE), List({{"original", Text(IResize::FRAME_SIZE_ORIGINAL)},
                                              {"half", Text(IResize::FRAME_SIZE_HALF_ORIGINAL)},
                                              {"quarter", Text(IResize::FRAME_SIZE_QUARTER_ORIGINAL)},
                                              {"custom", Text(IResize::FRAME_SIZE_CUSTOM)}})},
        {Tag(IResize::METHOD), List({{"quality.bilinear", Text("bilinear")}, {"quality.bicubic", Text("bicubic")}})},
        {Tag(IResize::MODE),
         List({{"mode.letterbox", Text(IResize::MODE_LETTERBOX)}, {"mode.crop", Text(IResize::MODE_CROP)}})},
    };
}

// Converted to the same pixel format as in Shown, because images in different formats do not
// compare equal even when they look alike.
QImage Picture(const QString& mode)
{
    return QImage(QStringLiteral(":/SettingsWidgetVideoResize/mode_%1.png").arg(mode))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage Shown(const QLabel* label)
{
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The values behind the entries in list order, not their texts, so the comparison does not depend
// on labels.
std::vector<std::string> ItemValues(const QComboBox* box)
{
    std::vector<std::string> values;
    for (int i = 0; i < box->count(); ++i)
        values.push_back(box->itemData(i).toString().toStdString());
    return values;
}

// The modes of every entry except "Smart fit..." and "Up to size...", which have a list of one.
// The order counts: letterbox comes first and is what a rebuilt list falls back to.
const std::vector<std::string>& FourModes()
{
    static const std::vector<std::string> modes
        = {IResize::MODE_LETTERBOX, IResize::MODE_STRETCH, IResize::MODE_CROP, IResize::MODE_AUTO};
    return modes;
}

// Gives each test a shown widget over a settings store of its own. Nothing is loaded yet: a test
// calls Load itself, usually after setting the lock. The store lives as long as the fixture, so a
// second Create within a test sees what the first widget saved there.
class ResizeWidget : public WidgetTest
{
protected:
    void SetUp() override { Create(); }

    void Create()
    {
        // Lets go of the old widget before the new one is made, so that the two never share the
        // store at the same time. m_raw must not be used between here and the next line.
        m_widget.reset();
        m_raw = new SettingsWidgetVideoResize(m_settings, kDomain);
        m_widget = m_raw;
        // Clicks and popups need a widget on screen; Choose asserts that the popup is visible.
        m_raw->show();
    }

    // Loads in the dialog's order: clear, then the constraints that fill the lists, then the data
    // that selects entries in them. Data set before the lists would find nothing to select.
    void Load(const Property& data, const Orvex::Conf::ConstraintMap& constraints = StandardConstraints())
    {
        m_widget->ResetControls();
        m_widget->SetConstraints(constraints);
        m_widget->SetData(data);
    }

    template <class T>
    T* Child(const char* name) const
    {
        // Searches the whole widget tree. A missing child is reported with EXPECT since ASSERT
        // cannot be used in a function that returns a value; the caller then gets null.
        T* child = m_raw->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    QComboBox* FrameSizeBox() const { return Child<QComboBox>("frameSizeBox"); }
    QLineEdit* WidthEdit() const { return Child<QLineEdit>("widthEdit"); }
    QLineEdit* HeightEdit() const { return Child<QLineEdit>("heightEdit"); }
    QCheckBox* Lock() const { return Child<QCheckBox>("keepRatioCheckBox"); }

    // Clicks only when the state differs, since a click toggles and would otherwise switch a
    // correct lock the wrong way. The click also runs the slot that saves the state, as a user's
    // does. A failed ASSERT here leaves this helper, not the calling test.
    void SetLock(bool on)
    {
        if (Lock()->isChecked() != on)
            QTest::mouseClick(Lock(), Qt::LeftButton);
        ASSERT_EQ(Lock()->isChecked(), on);
    }

    // Reads through GetData, so it returns what a preset would save and not what a control
    // displays.
    Property Stored(const std::string& key) { return m_widget->GetData().ChildByPath(Tag(key)); }

    // Declared before m_widget and so destroyed after it: the widget goes while its store still
    // exists.
    Orvex::App::SettingsManagerPtr m_settings = Orvex::Platform::CreateMemorySettingsManager();
    // The same object as m_widget under its concrete type, without a reference of its own; it is
    // valid only while m_widget holds the widget.
    SettingsWidgetVideoResize* m_raw = nullptr;
    boost::intrusive_ptr<Orvex::Gui::ISettingsWidget> m_widget;
};

} // namespace

TEST_F(ResizeWidget, BuiltInListHasSixFixedEntriesThenTheFifteenPresets)
{
    Load(ResizeData(IResize::FRAME_SIZE_ORIGINAL, 640, 480));
    EXPECT_EQ(Texts(FrameSizeBox()), QStringList({"Same as input",
                                                  "Custom...",
                                                  "Smart fit...",
                                                  "Up to size...",
                                                  "1/2 of original size",
                                                  "1/4 of original size",
                                                  "3840 x 2160",
                                                  "2560 x 1440",
                                                  "1920 x 1080",
                                                  "1280 x 800",
                                                  "1280 x 720",
                                                  "960 x 540",
                                                  "854 x 480",
                                                  "800 x 480",
                                                  "720 x 576",
                                                  "720 x 480",
                                                  "640 x 480",
                                                  "640 x 360",
                                                  "480 x 320",
                                                  "320 x 240",
                                                  "240 x 180"}));
    // The stored size 640 x 480 is also a preset, but the stored mode "original" decides the entry
    // and the size is not looked at.
    EXPECT_EQ(FrameSizeBox()->currentText(), "Same as input");
}

TEST_F(ResizeWidget, ConstraintSizesReplaceTheWholeListAndOtherValuesAreDropped)
{
    Orvex::Conf::ConstraintMap constraints = StandardConstraints();
    // Two sizes with a text value between them: the sizes make up the list and "custom" must
    // vanish from it.
    constraints[Tag(IResize::FRAME_SIZE_MODE)] = List({{"size.pal", ConcreteSize(720, 576)},
                                                       {"custom", Text(IResize::FRAME_SIZE_CUSTOM)},
                                                       {"size.ntsc", ConcreteSize(720, 480)}});
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 720, 480), constraints);

    EXPECT_EQ(Texts(FrameSizeBox()), QStringList({"size.pal", "size.ntsc"}));
    EXPECT_EQ(FrameSizeBox()->currentText(), "size.ntsc");
    // A size from the constraints is fixed, so the fields are locked, unlike with a built-in
    // preset, whose size can still be edited. The fit method remains a free choice.
    EXPECT_FALSE(Child<QFrame>("resizeFrame")->isEnabled());
    EXPECT_TRUE(Child<QFrame>("resizeMethodFrame")->isEnabled());

    Choose(FrameSizeBox(), "size.pal");
    EXPECT_EQ(WidthEdit()->text(), "720");
    EXPECT_EQ(HeightEdit()->text(), "576");
    // The chosen entry is not stored as such: it reads back as "custom" plus its width and height,
    // the same form that was loaded.
    EXPECT_EQ(Stored(IResize::FRAME_SIZE_MODE), Text(IResize::FRAME_SIZE_CUSTOM));
    EXPECT_EQ(Stored(IFormatCodecVideo::TAG_WIDTH), Integer(720));
    EXPECT_EQ(Stored(IFormatCodecVideo::TAG_HEIGHT), Integer(576));

    // Loading the data again shows the size it names.
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 720, 480), constraints);
    EXPECT_EQ(FrameSizeBox()->currentText(), "size.ntsc");
}

TEST_F(ResizeWidget, StoredCustomValueSelectsTheConstraintSizeOfTheLastData)
{
    Orvex::Conf::ConstraintMap constraints = StandardConstraints();
    constraints[Tag(IResize::FRAME_SIZE_MODE)]
        = List({{"size.pal", ConcreteSize(720, 576)}, {"size.ntsc", ConcreteSize(720, 480)}});
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 720, 480), constraints);
    // Moves the box and the size fields to 720 x 576, away from the loaded 720 x 480, so that the
    // two possible sources of the size differ below.
    Choose(FrameSizeBox(), "size.pal");

    // What a rule does when it restores the stored value of the frame-size mode.
    m_widget->GetControl(Tag(IResize::FRAME_SIZE_MODE))->SetValue(Text(IResize::FRAME_SIZE_CUSTOM));
    // The text "custom" names no size. The entry is found by the size of the last SetData, 720 x
    // 480; had the current fields been used, "size.pal" would have stayed.
    EXPECT_EQ(FrameSizeBox()->currentText(), "size.ntsc");
}

// One entry of the frame-size box and everything that choosing it decides in the widget and in the
// stored data.
struct EntryRow {
    const char* name;
    QString entry;
    bool sizeFields;
    bool methodFrame;
    // Values of the method box in list order, expected even where the frame around the box is
    // disabled.
    std::vector<std::string> modes;
    const char* help; // a phrase of the help tooltip, or null when the button is hidden
    // Whether the quality can be chosen: off for "Same as input" alone, where nothing is scaled.
    bool quality;
    QString preview; // the picture shown right of the arrow
    // Presets, "Smart fit..." and "Up to size..." are all stored as "custom"; for the last two it
    // is storedMode that tells them apart.
    std::string storedFrameSize;
    std::string storedMode;
};

// Found by GoogleTest through the argument's namespace; without it a failing row would be printed
// as raw bytes.
void PrintTo(const EntryRow& row, std::ostream* os)
{
    *os << row.name;
}

class ResizeEntry : public ResizeWidget, public ::testing::WithParamInterface<EntryRow>
{};

TEST_P(ResizeEntry, DecidesEnabledStatesModesHelpAndPreview)
{
    const EntryRow& row = GetParam();
    SetLock(false);
    // 1000 x 700 matches no preset, so the box starts at "Custom...". The row that chooses
    // "Custom..." therefore leaves the index unchanged and checks the state that loading produced.
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 1000, 700));
    ASSERT_EQ(FrameSizeBox()->currentText(), "Custom...");
    Choose(FrameSizeBox(), row.entry);

    EXPECT_EQ(Child<QFrame>("resizeFrame")->isEnabled(), row.sizeFields);
    EXPECT_EQ(Child<QFrame>("resizeMethodFrame")->isEnabled(), row.methodFrame);
    EXPECT_EQ(ItemValues(Child<QComboBox>("resizeMethodBox")), row.modes);
    auto* help = Child<QPushButton>("moreFrameSizeInfoButton");
    // Asks whether the button would be seen once its ancestors are shown, so the answer reflects
    // the button's own hidden flag and not the state of the window.
    EXPECT_EQ(help->isVisibleTo(m_raw), row.help != nullptr);
    if (row.help) {
        EXPECT_TRUE(help->toolTip().contains(QString::fromLatin1(row.help))) << help->toolTip().toStdString();
    }
    EXPECT_EQ(Child<QFrame>("resizeQualityFrame")->isEnabled(), row.quality);
    // The left picture shows the source and stays the same for every entry; only the right one
    // follows the choice.
    EXPECT_EQ(Shown(Child<QLabel>("image1")), Picture("original"));
    EXPECT_EQ(Shown(Child<QLabel>("image2")), Picture(row.preview)) << "expected mode_" << row.preview.toStdString();

    EXPECT_EQ(Stored(IResize::FRAME_SIZE_MODE), Text(row.storedFrameSize));
    EXPECT_EQ(Stored(IResize::MODE), Text(row.storedMode));

    // On a page as wide as its layout prefers, as the dialog sizes itself from
    // its panels, nothing is cut off: every shown part of the widget (the help
    // button, the boxes, the pictures) lies inside the page at the width it
    // asks for, up to its maximum (a squeezed box or picture is cut too).
    QWidget page;
    auto* layout = new QVBoxLayout(&page);
    // Without margins the page's preferred width is the widget's own, so no spare pixels can hide
    // a part that is cut off.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_raw);
    page.show();
    // Delivers the pending layout requests now, without running the event loop. The size hint read
    // next would otherwise still be that of the layout before the entry was chosen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    page.resize(layout->totalSizeHint().width(), page.height());
    // A second pass, because the resize can cause new layout requests and the geometry below must
    // be final.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const QWidget* child : m_raw->findChildren<QWidget*>()) {
        if (child->window() != &page || !child->isVisibleTo(&page))
            continue; // the combo boxes' popups are windows of their own
        const QRect where(child->mapTo(&page, QPoint(0, 0)), child->size());
        // A hint above the maximum can never be met, so the maximum wins: a hint of 120 under a
        // maximum of 100 asks for 100.
        const int asked = std::min(child->sizeHint().width(), child->maximumWidth());
        EXPECT_TRUE(page.rect().contains(where) && where.width() >= asked)
            << child->objectName().toStdString() << " at " << where.x() << "," << where.y() << " " << where.width()
            << "x" << where.height() << " (asks for " << asked << ") on a page of " << page.width() << "x"
            << page.height();
    }
    EXPECT_EQ(help->isVisibleTo(&page), row.help != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ResizeEntry,
    ::testing::Values(EntryRow{"same_as_input", "Same as input", false, false, FourModes(), nullptr, false, "original",
                               IResize::FRAME_SIZE_ORIGINAL, IResize::MODE_LETTERBOX},
                      EntryRow{"half", "1/2 of original size", false, false, FourModes(), nullptr, true, "original",
                               IResize::FRAME_SIZE_HALF_ORIGINAL, IResize::MODE_LETTERBOX},
                      EntryRow{"quarter", "1/4 of original size", false, false, FourModes(), nullptr, true, "original",
                               IResize::FRAME_SIZE_QUARTER_ORIGINAL, IResize::MODE_LETTERBOX},
                      EntryRow{"custom", "Custom...", true, true, FourModes(), nullptr, true, "letterbox",
                               IResize::FRAME_SIZE_CUSTOM, IResize::MODE_LETTERBOX},
                      EntryRow{"preset", "1280 x 720", true, true, FourModes(), nullptr, true, "letterbox",
                               IResize::FRAME_SIZE_CUSTOM, IResize::MODE_LETTERBOX},
                      EntryRow{"smart_fit",
                               "Smart fit...",
                               true,
                               false,
                               {IResize::MODE_SMART_FIT},
                               "Scales the original video",
                               true,
                               "smartFit",
                               IResize::FRAME_SIZE_CUSTOM,
                               IResize::MODE_SMART_FIT},
                      EntryRow{"up_to",
                               "Up to size...",
                               true,
                               false,
                               {IResize::MODE_UP_TO},
                               "set a maximum frame size",
                               true,
                               "upToSize",
                               IResize::FRAME_SIZE_CUSTOM,
                               IResize::MODE_UP_TO}),
    [](const ::testing::TestParamInfo<EntryRow>& info) { return std::string(info.param.name); });

// The mode list follows the kind of entry. A change that keeps the list keeps
// the chosen mode and tells the sinks of the frame size only: the mode did not
// change. A change that replaces the list tells them of the mode as well.
// The preview follows the entry either way.
TEST_F(ResizeWidget, AFrameSizeChangeKeepsTheModeAndTellsTheSinksWhatChanged)
{
    SetLock(false);
    // Starts with crop, which is not the first mode of the list, so that a mode that was kept can
    // be told from one that was reset.
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 1000, 700, IResize::MODE_CROP));
    ASSERT_EQ(Stored(IResize::MODE), Text(IResize::MODE_CROP));
    struct Step {
        const char* entry;
        // Whether the sinks must hear of the mode, which is the case when the entry brings another
        // mode list.
        bool modeHeard;
        std::string mode;
        QString preview;
    };
    // The steps build on each other, so their order matters. Crop survives the first three because
    // the list of four stays. "Smart fit..." and "Up to size..." each bring a list of one. Going
    // back to "Custom..." rebuilds the four and selects the first, letterbox: the earlier crop is
    // not remembered.
    const std::vector<Step> steps = {
        {"1/2 of original size", false, IResize::MODE_CROP, "original"},
        {"Custom...", false, IResize::MODE_CROP, "crop"},
        {"1280 x 720", false, IResize::MODE_CROP, "crop"},
        {"Smart fit...", true, IResize::MODE_SMART_FIT, "smartFit"},
        {"Up to size...", true, IResize::MODE_UP_TO, "upToSize"},
        {"Custom...", true, IResize::MODE_LETTERBOX, "letterbox"},
        {"1/4 of original size", false, IResize::MODE_LETTERBOX, "original"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.entry);
        // A new sink per step, so the counts cover one change. It must be removed before it goes
        // out of scope, since the widget lives on and was given its address.
        RecordingSink sink;
        m_widget->AddNotificationSink(&sink);
        Choose(FrameSizeBox(), QString::fromLatin1(step.entry));
        m_widget->RemoveNotificationSink(&sink);

        ASSERT_FALSE(sink.paths.empty());
        // The frame size is announced last, after any notice of the mode, so a sink that reads the
        // data on this path already finds the new mode.
        EXPECT_EQ(sink.paths.back(), FullPath(IResize::FRAME_SIZE_MODE));
        EXPECT_EQ(sink.Count(FullPath(IResize::FRAME_SIZE_MODE)), 1);
        EXPECT_EQ(sink.Count(FullPath(IResize::MODE)) > 0, step.modeHeard);
        // Nothing besides these two paths may be heard. The "1280 x 720" step also fills in width
        // and height, and that must stay silent.
        EXPECT_EQ(static_cast<int>(sink.paths.size()), 1 + sink.Count(FullPath(IResize::MODE)));
        EXPECT_EQ(Stored(IResize::MODE), Text(step.mode));
        EXPECT_EQ(Shown(Child<QLabel>("image2")), Picture(step.preview)) << "expected mode_" << step.preview.toStdString();
    }
}

TEST_F(ResizeWidget, ChoosingAPresetFillsTheSizeAndReadsBackAsCustom)
{
    SetLock(false);
    Load(ResizeData(IResize::FRAME_SIZE_ORIGINAL, 640, 480));
    RecordingSink sink;
    m_widget->AddNotificationSink(&sink);
    Choose(FrameSizeBox(), "1280 x 720");
    m_widget->RemoveNotificationSink(&sink);

    EXPECT_EQ(WidthEdit()->text(), "1280");
    EXPECT_EQ(HeightEdit()->text(), "720");
    EXPECT_EQ(sink.Count(FullPath(IResize::FRAME_SIZE_MODE)), 1);
    const Property resize = m_widget->GetData()[IResize::CLASS_ID];
    EXPECT_EQ(resize[IResize::FRAME_SIZE_MODE], Text(IResize::FRAME_SIZE_CUSTOM));
    EXPECT_EQ(resize[IFormatCodecVideo::TAG_WIDTH], Integer(1280));
    EXPECT_EQ(resize[IFormatCodecVideo::TAG_HEIGHT], Integer(720));
}

TEST_F(ResizeWidget, TypedSizeMovesOntoAMatchingPresetAndBackToCustom)
{
    // With the lock on, typing 1920 over 1000 x 700 would scale the height to 1344 and the test
    // could not set the two sizes apart.
    SetLock(false);
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 1000, 700));
    ASSERT_EQ(FrameSizeBox()->currentText(), "Custom...");

    TypeInto(WidthEdit(), "1920");
    // The size is now 1920 x 700, which no preset has. The height completes the match, and only at
    // its last digit: 1920 x 108 is no preset either.
    EXPECT_EQ(FrameSizeBox()->currentText(), "Custom...");
    TypeInto(HeightEdit(), "1080");
    EXPECT_EQ(FrameSizeBox()->currentText(), "1920 x 1080");
    TypeInto(WidthEdit(), "1921");
    EXPECT_EQ(FrameSizeBox()->currentText(), "Custom...");
    // Leaving the preset changes the entry only; the other dimension keeps its value.
    EXPECT_EQ(HeightEdit()->text(), "1080");

    const Property resize = m_widget->GetData()[IResize::CLASS_ID];
    EXPECT_EQ(resize[IResize::FRAME_SIZE_MODE], Text(IResize::FRAME_SIZE_CUSTOM));
    EXPECT_EQ(resize[IFormatCodecVideo::TAG_WIDTH], Integer(1921));
    EXPECT_EQ(resize[IFormatCodecVideo::TAG_HEIGHT], Integer(1080));
}

TEST_F(ResizeWidget, CustomDataMatchingAPresetShowsThePreset)
{
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 854, 480));
    EXPECT_EQ(FrameSizeBox()->currentText(), "854 x 480");
    // A built-in preset can be edited further, in contrast to a size that came from the
    // constraints.
    EXPECT_TRUE(Child<QFrame>("resizeFrame")->isEnabled());
}

// An entry that is stored as "custom" and can be recognized on loading by its mode alone.
struct RoundTripRow {
    const char* name;
    std::string mode;
    QString entry;
};

void PrintTo(const RoundTripRow& row, std::ostream* os)
{
    *os << row.name;
}

class ResizeModeRoundTrip : public ResizeWidget, public ::testing::WithParamInterface<RoundTripRow>
{};

TEST_P(ResizeModeRoundTrip, DataShowsTheEntryAndReadsBackAsCustomWithTheMode)
{
    const RoundTripRow& row = GetParam();
    Load(ResizeData(IResize::FRAME_SIZE_ORIGINAL, 640, 480));
    Choose(FrameSizeBox(), row.entry);
    const Property written = m_widget->GetData();
    EXPECT_EQ(written.ChildByPath(Tag(IResize::FRAME_SIZE_MODE)), Text(IResize::FRAME_SIZE_CUSTOM));
    EXPECT_EQ(written.ChildByPath(Tag(IResize::MODE)), Text(row.mode));

    // Without a new widget the entry could still be current from the choice above, and the loading
    // would prove nothing. written is a copy and outlives the old widget.
    Create(); // a fresh widget, as the dialog makes when it loads the preset again
    Load(written);
    EXPECT_EQ(FrameSizeBox()->currentText(), row.entry);
    EXPECT_EQ(ItemValues(Child<QComboBox>("resizeMethodBox")), std::vector<std::string>{row.mode});
    // Compares the whole tree, so loading and reading back may neither add, drop nor alter a
    // setting.
    EXPECT_EQ(m_widget->GetData(), written);
}

INSTANTIATE_TEST_SUITE_P(Rows, ResizeModeRoundTrip,
                         ::testing::Values(RoundTripRow{"smart_fit", IResize::MODE_SMART_FIT, "Smart fit..."},
                                           RoundTripRow{"up_to", IResize::MODE_UP_TO, "Up to size..."}),
                         [](const ::testing::TestParamInfo<RoundTripRow>& info) {
                             return std::string(info.param.name);
                         });

struct ProportionRow {
    const char* name;
    // Width and height as loaded; together they give the ratio that the lock holds.
    int64_t width;
    int64_t height;
    bool lockAfterLoading; // switch the lock on only after the data is shown
    bool typeWidth;        // else the height
    QString typed;
    QString expectedOther;
};

void PrintTo(const ProportionRow& row, std::ostream* os)
{
    *os << row.name;
}

class ResizeProportion : public ResizeWidget, public ::testing::WithParamInterface<ProportionRow>
{};

TEST_P(ResizeProportion, TypingOneDimensionScalesTheOtherSilently)
{
    const ProportionRow& row = GetParam();
    // Rows without lockAfterLoading have the lock on while the data arrives, and the second
    // SetLock then does nothing. The others load unlocked, so the ratio has to be picked up when
    // the lock is switched on.
    SetLock(!row.lockAfterLoading);
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, row.width, row.height));
    SetLock(true);

    RecordingSink sink;
    m_widget->AddNotificationSink(&sink);
    // The number arrives digit by digit and passes through tiny values: of 1280, the first "1"
    // scales to about 0.56. The ratio must therefore come from the size before the typing; taken
    // from the fields after each key it would be lost to rounding.
    TypeInto(row.typeWidth ? WidthEdit() : HeightEdit(), row.typed);
    m_widget->RemoveNotificationSink(&sink);

    QLineEdit* other = row.typeWidth ? HeightEdit() : WidthEdit();
    EXPECT_EQ(other->text(), row.expectedOther);
    const std::string& edited = row.typeWidth ? IFormatCodecVideo::TAG_WIDTH : IFormatCodecVideo::TAG_HEIGHT;
    const std::string& scaled = row.typeWidth ? IFormatCodecVideo::TAG_HEIGHT : IFormatCodecVideo::TAG_WIDTH;
    // One notice per key: four for "1280", three for "540". The first key replaces the selected
    // old text in a single edit.
    EXPECT_EQ(sink.Count(FullPath(edited)), row.typed.size());
    // The scaled field changes without a notice, so a sink that needs it has to read the data
    // again; the next check shows that the new value is stored.
    EXPECT_EQ(sink.Count(FullPath(scaled)), 0);
    EXPECT_EQ(Stored(scaled), Integer(other->text().toLongLong()));
}

// The result is typed x other / own, cut to a whole number: 1000 x 1080 / 1920 = 562.5 gives 562.
// A loaded zero counts as 1, which avoids a division by zero: 0 x 360 becomes 1 x 360 and a height
// of 720 gives 2; 640 x 0 becomes 640 x 1 and a width of 1280 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Rows, ResizeProportion,
    ::testing::Values(ProportionRow{"width_1280_of_16_9_gives_720", 1920, 1080, false, true, "1280", "720"},
                      ProportionRow{"width_1000_truncates_562_5", 1920, 1080, false, true, "1000", "562"},
                      ProportionRow{"height_540_gives_960", 1920, 1080, false, false, "540", "960"},
                      ProportionRow{"zero_width_counts_as_one", 0, 360, true, false, "720", "2"},
                      ProportionRow{"zero_height_counts_as_one", 640, 0, true, true, "1280", "2"}),
    [](const ::testing::TestParamInfo<ProportionRow>& info) { return std::string(info.param.name); });

TEST_F(ResizeWidget, UnacceptableTextScalesNothingButIsStillNotified)
{
    Orvex::Conf::ConstraintMap constraints = StandardConstraints();
    constraints[Tag(IFormatCodecVideo::TAG_WIDTH)] = Orvex::Conf::IntRangeConstraint::Create(16, 4096, 2);
    constraints[Tag(IFormatCodecVideo::TAG_HEIGHT)] = Orvex::Conf::IntRangeConstraint::Create(16, 4096, 2);
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 1920, 1080), constraints);
    // The store is new, so the lock is on by default. Without it the unchanged height below would
    // prove nothing.
    ASSERT_TRUE(Lock()->isChecked());

    RecordingSink sink;
    m_widget->AddNotificationSink(&sink);
    TypeInto(WidthEdit(), "5"); // below the minimum: not acceptable while typed
    m_widget->RemoveNotificationSink(&sink);
    // Had the 5 been used for scaling, the height would now be 2 (5 x 1080 / 1920 = 2.8).
    EXPECT_EQ(HeightEdit()->text(), "1080");
    EXPECT_EQ(sink.Count(FullPath(IFormatCodecVideo::TAG_WIDTH)), 1);
}

TEST_F(ResizeWidget, LockStateIsKeptInTheSettingsStore)
{
    EXPECT_TRUE(Lock()->isChecked()) << "the lock is on when the store has no entry";
    QTest::mouseClick(Lock(), Qt::LeftButton);
    EXPECT_FALSE(Lock()->isChecked());
    // The fallback is the opposite of the expected value, here and at the end of the test, so a
    // missing entry fails instead of passing by default.
    EXPECT_FALSE(m_settings->ReadBool("keepRatioState", true));

    // A second widget over the same store, as when the dialog is opened again.
    Create();
    EXPECT_FALSE(Lock()->isChecked()) << "a new widget shows the stored state";
    QTest::mouseClick(Lock(), Qt::LeftButton);
    EXPECT_TRUE(m_settings->ReadBool("keepRatioState", false));
}

TEST_F(ResizeWidget, EveryControlAnnouncesItsFullPath)
{
    SetLock(false);
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 1000, 700));
    struct Step {
        const char* name;
        std::function<void()> act;
        std::string key;
    };
    // The order matters: half size leaves the quality enabled but disables the size fields and the
    // method box, so the list returns to "Custom..." before those are used. Width and height get a
    // single key, because each key is one notice and exactly one is expected.
    const std::vector<Step> steps = {
        {"frame size", [&] { Choose(FrameSizeBox(), "1/2 of original size"); }, IResize::FRAME_SIZE_MODE},
        {"quality", [&] { Choose(Child<QComboBox>("resizeQualityBox"), "quality.bilinear"); }, IResize::METHOD},
        {"back to custom", [&] { Choose(FrameSizeBox(), "Custom..."); }, IResize::FRAME_SIZE_MODE},
        {"method", [&] { Choose(Child<QComboBox>("resizeMethodBox"), QString::fromStdString(IResize::MODE_CROP)); },
         IResize::MODE},
        {"width", [&] { TypeInto(WidthEdit(), "7"); }, IFormatCodecVideo::TAG_WIDTH},
        {"height", [&] { TypeInto(HeightEdit(), "9"); }, IFormatCodecVideo::TAG_HEIGHT},
    };
    for (const Step& step : steps) {
        RecordingSink sink;
        m_widget->AddNotificationSink(&sink);
        step.act();
        m_widget->RemoveNotificationSink(&sink);
        EXPECT_EQ(sink.Count(FullPath(step.key)), 1) << step.name;
    }
    EXPECT_EQ(Stored(IResize::METHOD), Text("bilinear"));
    EXPECT_EQ(Stored(IResize::MODE), Text(IResize::MODE_CROP));
}

// Records the text of every tool tip shown: some headless platforms hide a
// tip again at once (its window takes the activation from the widget's).
class ToolTipWatch : public QObject
{
public:
    // A filter on the application sees the events of its widgets, so the tip's label is caught
    // although Qt creates it on its own.
    ToolTipWatch() { qApp->installEventFilter(this); }
    ~ToolTipWatch() override { qApp->removeEventFilter(this); }
    QStringList shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // The object name Qt gives to the label that draws its tool tips.
        if (event->type() == QEvent::Show && object->objectName() == QLatin1String("qtooltip_label"))
            if (auto* label = qobject_cast<QLabel*>(object))
                shown << label->text();
        // Only watches: the event goes on to its receiver.
        return false;
    }
};

TEST_F(ResizeWidget, HelpButtonShowsItsTooltip)
{
    Load(ResizeData(IResize::FRAME_SIZE_ORIGINAL, 640, 480));
    Choose(FrameSizeBox(), "Up to size...");
    auto* help = Child<QPushButton>("moreFrameSizeInfoButton");
    // Must be in place before the click, as the tip can appear and vanish while the click is still
    // being handled.
    ToolTipWatch watch;
    QTest::mouseClick(help, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !watch.shown.isEmpty(); }, 2000)); // a fading tip shows later
    EXPECT_EQ(watch.shown, QStringList{help->toolTip()});
    // Takes the tip down, so that it is not left on screen for the next test.
    QToolTip::hideText();
}

// The state between construction and the first SetConstraints, when the frame-size box has no
// entries. Reading then leaves the key out instead of storing an empty value.
TEST_F(ResizeWidget, ReadingBeforeAnyListHasNoFrameSize)
{
    Property data;
    ASSERT_NO_THROW(data = m_widget->GetData()); // an empty frame-size box is no internal error
    EXPECT_EQ(data.Name(), IFilterResize::CLASS_ID);
    EXPECT_FALSE(data.ChildExistsByPath(Tag(IResize::FRAME_SIZE_MODE)));
}

TEST_F(ResizeWidget, DataWithoutTheSizeIsRefusedToTheCaller)
{
    Property data = ResizeData(IResize::FRAME_SIZE_CUSTOM, 640, 480);
    data[IResize::CLASS_ID].RemoveChild(IFormatCodecVideo::TAG_HEIGHT);
    // The steps of Load written out, so that only SetData stands inside the check and an exception
    // from the other two would not pass for the expected one.
    m_widget->ResetControls();
    m_widget->SetConstraints(StandardConstraints());
    EXPECT_THROW(m_widget->SetData(data), Orvex::Core::ChildNameIsNotFound);
}

// An entry of a kind the widget never builds (here put in by other code)
// is an internal error: the slot logs it instead of letting it reach Qt's
// event loop, and reading the data reports it to the caller.
TEST_F(ResizeWidget, ImpossibleFrameSizeValueIsLoggedInSlotsAndThrownFromGetData)
{
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 1000, 700));
    // An integer is neither a mode text nor a size, the two kinds of value the widget puts in this
    // box.
    FrameSizeBox()->addItem(QStringLiteral("foreign"), QVariant(qlonglong(7)));

    // Every slot that reads the frame-size entry meets the error and logs it.
    struct Step {
        const char* slot;
        std::function<void()> act;
    };
    // The first step makes the foreign entry current, and the later ones fail only because it
    // still is. One key per field keeps each slot to a single run and so to a single log line.
    const std::vector<Step> steps = {
        {"onFrameSizeBoxCurrentIndexChanged", [&] { Choose(FrameSizeBox(), "foreign"); }},
        {"onWidthEditValueEdited", [&] { TypeInto(WidthEdit(), "8"); }},
        {"onHeightEditValueEdited", [&] { TypeInto(HeightEdit(), "6"); }},
        {"onResizeMethodBoxCurrentIndexChanged",
         [&] { Choose(Child<QComboBox>("resizeMethodBox"), QString::fromStdString(IResize::MODE_STRETCH)); }},
    };
    for (const Step& step : steps) {
        // A new capture per step, so the counts of one belong to that slot alone.
        LogCapture log;
        step.act();
        EXPECT_EQ(log.CountContaining(std::string(step.slot) + " failed"), 1) << log.Dump();
        EXPECT_EQ(log.CountContaining("Ugly"), 1) << log.Dump();
    }

    // Caught by hand because the details attached to the exception are checked too, not just its
    // type.
    try {
        m_widget->GetData();
        ADD_FAILURE() << "GetData accepted an integer frame size";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Ugly");
        // Points to the function name recorded where the exception was thrown, or is null when
        // none was attached. The name is a full signature whose form varies by compiler, hence the
        // search for a part of it.
        const char* const* function = boost::get_error_info<boost::throw_function>(error);
        ASSERT_NE(function, nullptr);
        EXPECT_NE(std::string(*function).find("ModeGetValue"), std::string::npos) << *function;
    }

    Choose(FrameSizeBox(), "640 x 480"); // the widget goes on working
    EXPECT_EQ(Stored(IFormatCodecVideo::TAG_WIDTH), Integer(640));
}

namespace {

// The lock's picture is narrow (7 px); the part that takes a click is not:
// a click at any corner of a 16 x 16 square on it toggles it.
TEST_F(ResizeWidget, TheLockTakesClicksOnSixteenBySixteenPixels)
{
    Load(ResizeData(IResize::FRAME_SIZE_CUSTOM, 640, 480));
    QCheckBox* lock = Lock();
    // Lets the layout give the lock its final size before the size is read.
    QApplication::processEvents();
    ASSERT_GE(lock->width(), 16);
    ASSERT_GE(lock->height(), 16);
    // Centred in the lock: at a width of 16 the square starts at 0, at 20 it starts at 2. QRect's
    // right and bottom corners lie on the last pixel inside, 15 for a square at 0, so each click
    // falls within the 16 pixels.
    const QRect target((lock->width() - 16) / 2, (lock->height() - 16) / 2, 16, 16);
    for (const QPoint& corner : {target.topLeft(), target.topRight(), target.bottomLeft(), target.bottomRight()}) {
        // Each click that lands toggles the lock, so the state is compared with the one just
        // before it and not with a fixed value.
        const bool before = lock->isChecked();
        QTest::mouseClick(lock, Qt::LeftButton, Qt::NoModifier, corner);
        EXPECT_NE(lock->isChecked(), before) << "a click at " << corner.x() << "," << corner.y() << " of a "
                                             << lock->width() << "x" << lock->height() << " lock missed it";
    }
}

} // namespace
