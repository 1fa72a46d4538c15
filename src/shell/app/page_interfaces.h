// What one page asks of another: one small interface per job, declared beside the page (or
// window) that provides it when it registers (<folder>/<name>_interface.h), and asked for by the
// others through the registry (`provide<I>` and `need<I>`, registry.h). Here the base they share
// and what the core itself asks of a page.
#pragma once

#include <string>

namespace shell {

namespace iface {

// The base of every interface: asked for by reference, never copied or deleted through it.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

// A tool window run in its own modal loop, the main window disabled while it is open.
class ToolWindow : public Interface {
public:
    virtual void run() = 0;
};

// The tool window `open_and_run` opens and runs to its end (what that gives back is not used).
template <class Window, auto open_and_run> class ToolWindowRun final : public Window {
public:
    void run() override { open_and_run(); }
};

// The GEMS playback the pages share (item_browser.h) has a GEMS project compiled into the four
// banks (true when compiled).
class GemsCompiler : public Interface {
public:
    virtual bool compile_gems_project(const std::string& project) = 0;
};

// The loaded map, which the core's map question asks about (the Map Editor provides it): whether
// a map is loaded (its edits could be lost); the loaded map dropped.
class LoadedMap : public Interface {
public:
    virtual bool holds_map() const = 0;
    virtual void drop_map() = 0;
};

} // namespace iface

} // namespace shell
