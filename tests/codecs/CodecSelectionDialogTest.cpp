/*
 * Drives the codec chooser through its interface and its child widgets, and checks which codecs it
 * offers, what it reads back, when its information button shows and how it behaves around
 * destruction. Tests first put a codec factory, or none, into the CoreManager singleton through a
 * CodecFactoryScope and build the chooser after that, because it takes its factory at
 * construction. Chooser::Load then feeds it in a fixed order: reset, allowed codecs, stored
 * selection. The factory slot is shared by the whole process, so each scope puts back what it
 * found.
 */
#include "CodecFactory.h"
#include "CodecSelectionDialog.h"
#include "CodecTestSupport.h"
#include "WidgetLeakCheck.h"
#include "LogCapture.h"
#include "Preset.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

using namespace CodecTest;
using Orvex::Conf::IFormatCodec;
using Orvex::Conf::IPreset;
using Orvex::Gui::CodecSelectionDialog;

namespace {

class CodecSelectionDialogTest : public WidgetTest
{
};

const char* const kDomain = "core";
// A reference rather than a copy: binding it does not read the string, which may be constructed
// later than this file's own globals.
const std::string& kRoot = IPreset::KEY_FILTER_AUDIO_CODEC;

using Encoders = std::map<std::string, std::vector<std::string>>; // by codec id

// Answers from a fixed table; every question is recorded.
class FakeCodecFactory : public Orvex::Proc::ICodecFactory
{
    ORVEX_IMPLEMENT_REFCOUNT(m_refCount)
public:
    explicit FakeCodecFactory(Encoders encoders)
        : m_encoders(std::move(encoders))
    {
    }
    // A codec missing from the table gets an empty list, which the chooser takes as "no encoder"
    // and leaves the codec out.
    std::vector<std::string> GetEncoders(const std::string& codecId, bool onlyAvailable,
                                         bool includeHardware) const override
    {
        asked.push_back(codecId);
        EXPECT_TRUE(onlyAvailable && includeHardware) << codecId;
        const auto found = m_encoders.find(codecId);
        return found == m_encoders.end() ? std::vector<std::string>() : found->second;
    }
    // Mutable because GetEncoders is const. Repeated questions are kept in the order asked, so a
    // comparison also reveals one asked twice.
    mutable std::vector<std::string> asked;

private:
    Encoders m_encoders;
};

// Puts a codec factory (or none) in place for the chooser to find at construction.
class CodecFactoryScope
{
public:
    // The previous factory is saved in the initialiser list, before the body replaces it. A null
    // factory is a valid argument and stands for "no factory".
    explicit CodecFactoryScope(Orvex::Proc::CodecFactoryPtr factory)
        : m_previous(Orvex::Core::CoreManager::Instance().GetCodecFactory())
    {
        Orvex::Core::CoreManager::Instance().SetCodecFactory(std::move(factory));
    }
    // Scopes nest: an inner one brings back the outer one's factory, and the outer one whatever
    // was there before the test.
    ~CodecFactoryScope() { Orvex::Core::CoreManager::Instance().SetCodecFactory(m_previous); }

private:
    Orvex::Proc::CodecFactoryPtr m_previous;
};

// One list constraint under the codec id tag. The id "mp3" becomes an entry labelled
// "test.codec.mp3" with the value "mp3".
Orvex::Conf::ConstraintMap CodecChoice(const std::vector<std::string>& codecIds)
{
    std::vector<Orvex::Conf::ValueListConstraint::Entry> entries;
    for (const std::string& id : codecIds)
        entries.emplace_back("test.codec." + id, Text(id));
    return {{IFormatCodec::TAG_CODEC_ID, List(entries)}};
}

// Reads the ids from the item data instead of the visible labels, in box order.
std::vector<std::string> Offered(const QComboBox* box)
{
    std::vector<std::string> ids;
    for (int i = 0; i < box->count(); ++i)
        ids.push_back(box->itemData(i).toString().toStdString());
    return ids;
}

// The widget member is declared first because the other three are looked up from it. They are
// plain pointers into the dialog and valid only while it lives.
struct Chooser {
    Chooser() : widget(new CodecSelectionDialog(kRoot, kDomain)), form(widget.get()),
                box(Child<QComboBox>(form, "codecBox")), info(Child<QPushButton>(form, "moreCodecInfoButton"))
    {
    }
    // The list has to be there before the data, since only an entry already in the box can be
    // selected. An id that is not offered leaves the first entry selected.
    void Load(const std::vector<std::string>& codecIds, const std::string& selected)
    {
        widget->ResetControls();
        widget->SetConstraints(CodecChoice(codecIds));
        Property data(kRoot);
        data.SetChild(IFormatCodec::TAG_CODEC_ID, selected);
        widget->SetData(data);
    }
    boost::intrusive_ptr<CodecSelectionDialog> widget;
    QWidget* form;
    QComboBox* box;
    QPushButton* info;
};

// ---------------------------------------------------------------------------

struct OfferCase {
    std::string name;
    // No table differs from an empty one: without a factory no codec is dropped for want of an
    // encoder, while an empty table leaves only the automatic one.
    std::optional<Encoders> encoders; // none: no codec factory
    std::set<std::string> excluded;
    std::vector<std::string> allowed;
    // Must not be empty: the test loads its first element as the selection.
    std::vector<std::string> offered;
};

void PrintTo(const OfferCase& row, std::ostream* out)
{
    *out << row.name;
}

std::vector<OfferCase> OfferCases()
{
    const std::string& automatic = IFormatCodec::CODEC_ID_AUTO;
    const Encoders encoders = {
        {"mp3", {"libmp3lame"}}, {"aac", {"aac", "libfdk_aac"}}, {"ac3", {"ac3"}}};
    // In the first row wmav2 has no encoder in the table, so mp3, wmav2, aac, ac3 shrinks to mp3,
    // aac, ac3. In the last row there is no factory, so wmav2 stays and only the excluded aac
    // goes.
    return {
        {"codecs_without_encoder_are_dropped_in_order", encoders, {}, {"mp3", "wmav2", "aac", "ac3"}, {"mp3", "aac", "ac3"}},
        {"automatic_needs_no_encoder", encoders, {}, {automatic, "mp3", "wmav2"}, {automatic, "mp3"}},
        {"excluded_automatic_is_removed", encoders, {automatic}, {automatic, "mp3", "aac"}, {"mp3", "aac"}},
        {"excluded_codec_with_encoder_is_removed", encoders, {"aac", "unused"}, {"mp3", "aac", "ac3"}, {"mp3", "ac3"}},
        {"without_factory_only_exclusions_filter", std::nullopt, {"aac"}, {"wmav2", "aac", "mp3"}, {"wmav2", "mp3"}},
    };
}

class CodecChooserOffers : public WidgetTest, public ::testing::WithParamInterface<OfferCase>
{
};

TEST_P(CodecChooserOffers, TheAllowedCodecsThatCanBeUsed)
{
    const OfferCase& row = GetParam();
    // Stays null for a row without a table, and the scope then installs no factory.
    boost::intrusive_ptr<FakeCodecFactory> factory;
    if (row.encoders)
        factory = new FakeCodecFactory(*row.encoders);
    CodecFactoryScope scope(factory);
    Chooser chooser;
    // Set before loading, because exclusions take effect only when the next constraint arrives.
    chooser.widget->SetExcludedCodecs(row.excluded);
    chooser.Load(row.allowed, row.offered.front());
    EXPECT_EQ(Offered(chooser.box), row.offered);
    EXPECT_EQ(chooser.box->currentIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Filter, CodecChooserOffers, ::testing::ValuesIn(OfferCases()),
                         [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

TEST_F(CodecSelectionDialogTest, AsksTheFactoryOnlyOnceAtConstruction)
{
    boost::intrusive_ptr<FakeCodecFactory> first(new FakeCodecFactory(Encoders{{"mp3", {"libmp3lame"}}}));
    CodecFactoryScope scope(first);
    Chooser chooser;
    // A later factory is not seen by a chooser that already exists.
    CodecFactoryScope replaced(new FakeCodecFactory(Encoders()));
    chooser.Load({"mp3", "aac"}, "mp3");
    EXPECT_EQ(Offered(chooser.box), std::vector<std::string>{"mp3"});
    // Both questions went to the factory present at construction, one per allowed codec in list
    // order. It knows no encoder for aac, hence the single entry in the box.
    EXPECT_EQ(first->asked, (std::vector<std::string>{"mp3", "aac"}));
}

TEST_F(CodecSelectionDialogTest, ExclusionsApplyFromTheNextConstraint)
{
    CodecFactoryScope scope(nullptr);
    Chooser chooser;
    chooser.Load({"mp3", "aac", "ac3"}, "aac");
    RecordingSink sink;
    chooser.widget->AddNotificationSink(&sink);

    // Neither the list nor the selection changes at this point, and so no sink is notified.
    chooser.widget->SetExcludedCodecs({"aac"});
    EXPECT_EQ(Offered(chooser.box), (std::vector<std::string>{"mp3", "aac", "ac3"}));
    EXPECT_EQ(chooser.box->currentText().toStdString(), "test.codec.aac");
    EXPECT_TRUE(sink.paths.empty());
    chooser.widget->RemoveNotificationSink(&sink);

    chooser.Load({"mp3", "aac", "ac3"}, "aac");
    EXPECT_EQ(Offered(chooser.box), (std::vector<std::string>{"mp3", "ac3"}));
    // The stored codec is no longer offered: the first one stays selected.
    EXPECT_EQ(chooser.widget->GetData()[IFormatCodec::TAG_CODEC_ID].GetString(), "mp3");
}

TEST_F(CodecSelectionDialogTest, ReadsBackTheSelectedCodec)
{
    CodecFactoryScope scope(nullptr);
    Chooser chooser;
    chooser.Load({"mp3", "aac"}, "aac");
    Property expected(kRoot);
    expected.SetChild(IFormatCodec::TAG_CODEC_ID, "aac");
    EXPECT_EQ(chooser.widget->GetData(), expected);

    // The selection moves from aac at index 1 up to mp3 at index 0.
    QTest::keyClick(chooser.box, Qt::Key_Up);
    EXPECT_EQ(chooser.widget->GetData()[IFormatCodec::TAG_CODEC_ID].GetString(), "mp3");
}

TEST_F(CodecSelectionDialogTest, InformationButtonShownWhileAutomaticIsSelected)
{
    CodecFactoryScope scope(nullptr);
    Chooser chooser;
    // isHidden tells the button's own state, so the form need not be shown; isVisible would be
    // false throughout.
    EXPECT_TRUE(chooser.info->isHidden()) << "beside an empty list, with no codec to tell about";
    chooser.Load({"mp3", IFormatCodec::CODEC_ID_AUTO, "aac"}, "mp3");
    ASSERT_TRUE(chooser.info->isHidden());

    RecordingSink sink;
    // Filled from inside the notification, to compare the button's state at that moment with its
    // state after the key press.
    std::vector<bool> hiddenWhenHeard;
    sink.probe = [&](const std::string&) { hiddenWhenHeard.push_back(chooser.info->isHidden()); };
    chooser.widget->AddNotificationSink(&sink);
    std::vector<bool> hiddenAfter;

    QTest::keyClick(chooser.box, Qt::Key_Down); // automatic
    hiddenAfter.push_back(chooser.info->isHidden());
    QTest::keyClick(chooser.box, Qt::Key_Down); // aac
    hiddenAfter.push_back(chooser.info->isHidden());
    QTest::keyClick(chooser.box, Qt::Key_Up); // automatic again
    hiddenAfter.push_back(chooser.info->isHidden());
    chooser.widget->ResetControls(); // clearing the list
    hiddenAfter.push_back(chooser.info->isHidden());
    // The sink is a local declared after the chooser and is destroyed before it, so it is taken
    // off first.
    chooser.widget->RemoveNotificationSink(&sink);

    // Four changes: three key presses and the reset, which also counts as a change of the codec.
    EXPECT_EQ(sink.paths, std::vector<std::string>(4, Path(kRoot, IFormatCodec::TAG_CODEC_ID)));
    // Automatic shows the button, aac hides it, automatic shows it again, the cleared list hides
    // it. The sinks see the same sequence one step late, starting with the hidden state under mp3.
    EXPECT_EQ(hiddenAfter, (std::vector<bool>{false, true, false, true}));
    // Each sink heard of the change while the button still showed the previous state.
    EXPECT_EQ(hiddenWhenHeard, (std::vector<bool>{true, false, true, false}));
}

TEST_F(CodecSelectionDialogTest, InformationButtonShowsItsToolTipAtItsCorner)
{
    CodecFactoryScope scope(nullptr);
    Chooser chooser;
    chooser.form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chooser.form));
    // Qt moves a tip that would cross a screen edge to the other side of its
    // point, so the button's corner (not the form's) goes where a short tip has
    // room on even the 240 px wide screen of the minimal platform: the button
    // sits wherever the codec box's width puts it.
    // (A platform may shift a window by its frame: the corner is read back below.)
    chooser.form->move(chooser.form->pos() + QPoint(20, 40) - chooser.info->mapToGlobal(QPoint(0, 0)));
    ASSERT_FALSE(chooser.info->toolTip().isEmpty());
    chooser.info->setToolTip(QStringLiteral("Short help"));

    QTest::mouseClick(chooser.info, Qt::LeftButton);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Short help"));
    // The tip label is looked at, not whether the platform maps it: the
    // minimal platform never shows tool-tip windows.
    QWidget* tip = nullptr;
    // The tip's class is private to Qt, so it is found by class name among the top-level widgets.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel"))
            tip = top;
    }
    ASSERT_NE(tip, nullptr);
    const QPoint corner = chooser.info->mapToGlobal(QPoint(0, 0));
    // Qt offsets a tool tip a few pixels from the point it is given.
    EXPECT_LE((tip->pos() - corner).manhattanLength(), 24)
        << "tip at " << tip->x() << "," << tip->y() << ", corner at " << corner.x() << "," << corner.y();
    // The tip belongs to the application, not to the form, and is dismissed separately.
    QToolTip::hideText();
    chooser.form->hide();
}

TEST_F(CodecSelectionDialogTest, RetranslatesItsTexts)
{
    CodecFactoryScope scope(nullptr);
    Chooser chooser;
    QLabel* const label = Child<QLabel>(chooser.form, "codecLabel");
    const QString toolTip = chooser.info->toolTip();
    {
        // Marks the texts of the named context with angle brackets while it lives. The end of the
        // block removes it, and the plain texts must then return.
        MarkingTranslator translator({"CodecSelectionDialog"});
        EXPECT_EQ(label->text(), QStringLiteral("<Codec>"));
        EXPECT_EQ(chooser.info->toolTip(), "<" + toolTip + ">");
        EXPECT_EQ(chooser.info->property("styleHint").toString(), QStringLiteral("<helpButton>"));
    }
    EXPECT_EQ(label->text(), QStringLiteral("Codec"));
    EXPECT_EQ(chooser.info->property("styleHint").toString(), QStringLiteral("helpButton"));
}

TEST_F(CodecSelectionDialogTest, AlignsItsCodecLabel)
{
    CodecFactoryScope scope(nullptr);
    Chooser chooser;
    chooser.widget->SetLabelWidth(150);
    EXPECT_EQ(Child<QLabel>(chooser.form, "codecLabel")->minimumWidth(), 150);
    // Lays the form out without showing it, so that the label has a real width to compare.
    chooser.form->adjustSize();
    EXPECT_EQ(chooser.widget->GetMaxLabelWidth(), Child<QLabel>(chooser.form, "codecLabel")->width());
}

// Throws an int, which a handler for std::exception would not catch.
class ThrowingSink : public Orvex::Gui::ISettingsWidgetNotificationSink
{
public:
    void OnSettingChanged(const std::string&) override { throw 42; }
};

TEST_F(CodecSelectionDialogTest, SinkExceptionStaysInsideTheSlot)
{
    CodecFactoryScope scope(nullptr);
    Chooser chooser;
    chooser.Load({"mp3", IFormatCodec::CODEC_ID_AUTO}, "mp3");
    ThrowingSink sink;
    chooser.widget->AddNotificationSink(&sink);
    LogCapture log(50);
    EXPECT_NO_THROW(QTest::keyClick(chooser.box, Qt::Key_Down));
    chooser.widget->RemoveNotificationSink(&sink);
    // The failure is logged exactly once, naming the widget. Sinks are called before the button is
    // updated, so the button check below proves that the slot ran on after the exception.
    EXPECT_EQ(log.CountContaining("A notification sink of widget '" + IPreset::KEY_FILTER_AUDIO_CODEC + "' failed on ["), 1) << log.Dump();
    // The change itself went on.
    EXPECT_FALSE(chooser.info->isHidden());
}

TEST_F(CodecSelectionDialogTest, ControlKeptLongerThanTheChooserStaysHarmless)
{
    CodecFactoryScope scope(nullptr);
    boost::intrusive_ptr<Orvex::Conf::IConstraintConsumer> control;
    {
        Chooser chooser;
        // This reference keeps the control alive past the block, while the dialog and its combo
        // box are gone.
        control = chooser.widget->GetControl(IFormatCodec::TAG_CODEC_ID);
    }
    ASSERT_TRUE(control);
    // The temporary map lives until the end of this statement, long enough for Apply. With no box
    // left to fill, the control's value stays empty.
    CodecChoice({"mp3", "aac"}).begin()->second->Apply(control);
    EXPECT_TRUE(control->GetValue().IsEmpty());
}

TEST_F(CodecSelectionDialogTest, OutlivesItsParentWhileReferenced)
{
    CodecFactoryScope scope(nullptr);
    auto* parent = new QWidget;
    boost::intrusive_ptr<CodecSelectionDialog> chooser(new CodecSelectionDialog(kRoot, kDomain, parent));
    // Qt deletes the children a widget still has when it is destroyed. The chooser must be
    // detached by then, or the intrusive pointer would refer to a deleted object.
    delete parent;
    // Still usable: the parent let it go instead of deleting it.
    EXPECT_EQ(static_cast<QWidget*>(chooser->GetWidgetPtr())->parent(), nullptr);
    EXPECT_EQ(chooser->GetData().Name(), kRoot);
}

} // namespace
