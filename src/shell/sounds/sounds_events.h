// The events the Sounds page's workers post to the loop (no data; the data waits in the page's
// state), each handled by the page's registered handler. The VGM player's own is in
// vgm_player_page.cpp.
#pragma once

namespace shell {

// The register monitor's values wait to be written into the page's lists.
constexpr int EVENT_REGISTER_VALUES = 65602;
// The track player's progress, tempo and "$A4 $A0" lines wait to be shown on the page.
constexpr int EVENT_TRACK_OUTPUT = 65620;

} // namespace shell
