// Golden pictures: a PNG kept beside a suite's tests, compared pixel by pixel. A golden picture
// proves only that nothing changed, so each test keeps its own independent pixel checks beside
// it. With ZOQ_UPDATE_GOLDEN=1 in the environment the picture is written there instead.
#pragma once

#include "platform/ui/picture.h"

#include <string>

namespace testenv {

// Compares `picture` with tests/<name>.png ("game/maps/golden/minimap"); 24-bit pictures are
// compared without alpha, 32-bit ones with it.
void expect_golden(const ui::Picture& picture, const std::string& name);

} // namespace testenv
