// Gallery pages of the effect panels: the captions widget alone, and the effect
// panel hosting it.
#include "Gallery.h"

#include "EffectGuiCaptions.h"
#include "EffectSetupWidget.h"

namespace {

using Orvex::Gui::EffectGuiCaptions;
using Orvex::Gui::EffectGuiPtr;
using Orvex::Gui::EffectSetupWidget;

Orvex::Core::Property SampleCaptions()
{
    Orvex::Core::Property data("");
    data.SetChild(EffectGuiCaptions::TAG_TEXT, "Caption shown over the video");
    data.SetChild(EffectGuiCaptions::TAG_TRANSPARENCY, int64_t(35));
    return data;
}

// The gallery sizes its top-level pictures to at most two thirds of an 800 px
// screen; these forms are wider, and in a host they sit inside a wider window.
QWidget* AtNaturalWidth(QWidget* widget)
{
    widget->setMinimumWidth(widget->sizeHint().width());
    return widget;
}

GALLERY_PAGE("effect-captions", "captions effect settings: text, font, transparency 35 %, colour",
             [](std::shared_ptr<void>& keep) -> QWidget* {
                 EffectGuiPtr gui(new EffectGuiCaptions);
                 gui->SetData(SampleCaptions());
                 keep = std::make_shared<EffectGuiPtr>(gui);
                 return AtNaturalWidth(static_cast<QWidget*>(gui->GetWidgetPtr()));
             });

GALLERY_PAGE("effect-panel-captions", "effect panel hosting the captions widget, with Reset, Cancel and Apply",
             [](std::shared_ptr<void>& keep) -> QWidget* {
                 // The panel and its widget go together when the page is done:
                 // the panel hands the widget back before its reference goes.
                 struct Held {
                     boost::intrusive_ptr<EffectSetupWidget> panel;
                     EffectGuiPtr gui;
                 };
                 auto held = std::make_shared<Held>();
                 held->panel.reset(new EffectSetupWidget);
                 held->gui = EffectGuiCaptions::CreateSettingsWidget(held->panel.get());
                 held->gui->SetData(SampleCaptions());
                 held->panel->SetEffectWidget(held->gui);
                 keep = held;
                 return AtNaturalWidth(held->panel.get());
             });

} // namespace
