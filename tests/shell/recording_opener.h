// A stand-in for the desktop's opener, for tests of the pages that hand it a folder: it only
// records the folders, in order.
#pragma once

#include "shell/app/page_interfaces.h"
#include "shell/app/registry.h"

#include <memory>
#include <string>
#include <vector>

namespace shelltest {

class RecordingOpener final : public shell::iface::DesktopOpener {
public:
    explicit RecordingOpener(std::vector<std::string>& opened) : m_opened(opened) {}
    void open_folder(const std::string& folder) override { m_opened.push_back(folder); }

    // Provides one recording into `opened` in place of the real opener.
    static void provide(shell::Registry& registry, std::vector<std::string>& opened)
    {
        registry.stand_in<shell::iface::DesktopOpener>(std::make_unique<RecordingOpener>(opened));
    }

private:
    std::vector<std::string>& m_opened;
};

} // namespace shelltest
