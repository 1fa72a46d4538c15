// The question every page and tool asks before it drops the loaded map with any unsaved edits,
// and the drop itself.
#pragma once

namespace shell {

// Whether the question is asked even when no map is loaded (a reload of all data asks always).
enum class MapQuestion { ALWAYS, ONLY_WITH_A_MAP };

// Asks, titled "attention | внимание" with Yes and No, whether the loaded map and mission may be
// dropped; true on Yes. With ONLY_WITH_A_MAP, true without asking when no map is loaded.
bool map_may_be_dropped(MapQuestion when);

// Drops the loaded map (iface::LoadedMap: its canvases emptied) and forgets the remembered map
// row.
void drop_loaded_map();

} // namespace shell
