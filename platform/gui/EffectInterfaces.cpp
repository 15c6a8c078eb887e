#include "EffectGui.h"

namespace Orvex {
namespace Gui {

// Out of line so that the interfaces' type information lives in this library only.
IEffectGui::~IEffectGui() = default;
IEffectPanelSink::~IEffectPanelSink() = default;
IEffectPanel::~IEffectPanel() = default;

} // namespace Gui
} // namespace Orvex
