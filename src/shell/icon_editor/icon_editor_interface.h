// The Icon Editor's contract with the pages that ask for it (provided through the registry).
#pragma once

#include "shell/app/page_interfaces.h"

#include <functional>

namespace shell {

enum class IconKind;       // icon_pixels.h
enum class IconRecordKind; // icon_pixels.h

namespace iface {

// The Icon Editor on a unit's or building's picture (`on_saved` shows the saved pictures on the
// page).
class IconEditor : public Interface {
public:
    virtual void open_record_icon(IconRecordKind record_kind, IconKind kind, int record,
                                  std::function<void()> on_saved) = 0;
};

} // namespace iface

} // namespace shell
