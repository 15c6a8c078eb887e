#pragma once
// Small helpers shared by the codec widget tests: a sink that records what it
// hears, value-list constraints and form look-ups by object name.
#include "FormatConstants.h"
#include "Property.h"
#include "SettingsWidget.h"
#include "conf/Constraints.h"
#include "MarkingTranslator.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QWidget>
#include <functional>
#include <set>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace CodecTest {

using Orvex::Core::Property;

// Records every announced path; probe (if set) runs at the moment of the call,
// so a test can look at the widget as the sink sees it.
class RecordingSink : public Orvex::Gui::ISettingsWidgetNotificationSink
{
public:
    void OnSettingChanged(const std::string& fullPath) override
    {
        paths.push_back(fullPath);
        if (probe)
            probe(fullPath);
    }
    std::vector<std::string> paths;
    std::function<void(const std::string&)> probe;
};

inline Property Text(const std::string& text)
{
    return Property("", text);
}

inline Property Number(int64_t value)
{
    return Property("", value);
}

inline Orvex::Conf::ConstraintPtr List(std::vector<Orvex::Conf::ValueListConstraint::Entry> entries)
{
    return Orvex::Conf::ValueListConstraint::Create(std::move(entries));
}

inline Orvex::Conf::ConstraintPtr Range(int64_t minimum, int64_t maximum, int64_t step = 1)
{
    return Orvex::Conf::IntRangeConstraint::Create(minimum, maximum, step);
}

// The three bitrate modes, labelled by text keys, in the order the catalog lists them.
inline Orvex::Conf::ConstraintPtr AllModes()
{
    using Orvex::Conf::IFormatCodec;
    return List({{"bitrate.mode.cbr", Text(IFormatCodec::TAG_BITRATE_MODE_CBR)},
                 {"bitrate.mode.auto", Text(IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO)},
                 {"bitrate.mode.vbr", Text(IFormatCodec::TAG_BITRATE_MODE_VBR)}});
}

inline std::string Path(const std::string& root, const std::string& tag)
{
    return root + Property::SEPARATOR + tag;
}

inline std::string EncodingOption(const std::string& option)
{
    return Orvex::Conf::IFormatCodec::TAG_CODEC_OPTIONS_ENCODE + Property::SEPARATOR + option;
}

// A form widget by object name; fails the test (and returns null) when missing.
template <class T>
T* Child(const QWidget* parent, const char* name)
{
    T* const child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << "no " << name << " in " << parent->objectName().toStdString();
    return child;
}

inline QWidget* WidgetOf(Orvex::Gui::ISettingsWidget& widget)
{
    return static_cast<QWidget*>(widget.GetWidgetPtr());
}

} // namespace CodecTest
