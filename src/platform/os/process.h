// Outside programs: started from an argument vector (never a shell command line), with optional
// pipes for their standard streams; Windows executables run through wine; folders and web
// addresses opened with the desktop's opener.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace os {

// Where one standard stream of a started program goes.
enum class StreamMode {
    INHERIT, // the caller's own stream
    PIPE,    // a pipe whose other end the Process holds
    NUL,     // /dev/null
};

struct StartOptions {
    std::vector<std::string> argv; // argv[0]: a path (with "/") or a name looked up on PATH
    std::filesystem::path folder;  // working folder; empty: the caller's current folder
    StreamMode in = StreamMode::INHERIT;
    StreamMode out = StreamMode::INHERIT;
    StreamMode err = StreamMode::INHERIT;
};

// A started program. Ending the object closes the caller's pipe ends; a program still running
// goes on and is reaped in the background.
class Process {
public:
    // Starts the program. A Windows executable (MZ header, whatever its mode) is run as
    // "wine <file> args..." and a batch file (.bat, .cmd) as "wine cmd /c <file> args..." when
    // wine is on PATH. Returns null when it cannot be started (see start_refusal).
    static std::unique_ptr<Process> start(const StartOptions& options);

    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return m_pid; }

    // True until the program has ended.
    bool is_running();

    // Waits for the end; returns the exit status (128 + signal when killed by one).
    int wait();

    // Bytes of standard output read from the pipe but not yet taken plus those still in the pipe;
    // 0 without an output pipe.
    std::size_t output_waiting();

    // Waits up to `timeout_ms` for output; true when some waits or the output has ended, false
    // when the time ran out (or without an output pipe).
    bool wait_for_output(int timeout_ms);

    // Takes the next output byte, blocking until there is one. False at the end of the output
    // (or without an output pipe).
    bool read_output(char& byte);

private:
    Process() = default;
    void remember_status(int status);

    pid_t m_pid = -1;
    bool m_ended = false;
    int m_exit_status = -1;
    int m_in = -1; // the caller's ends of the pipes
    int m_out = -1;
    int m_err = -1;
    std::string m_buffer; // output read ahead of the caller
    std::size_t m_taken = 0;
};

// The full path of `name` found on PATH (a name containing "/" is returned as it stands when it
// is an executable file, or a Windows executable or batch file of any mode); "" when not found.
std::string find_program(std::string_view name);

// True for a .bat or .cmd file name (any case).
bool is_batch_file(const std::filesystem::path& file);

// How a file is started: itself, through wine, or through wine's command interpreter.
enum class StartKind { NATIVE, WINE, WINE_CMD };

// WINE for an MZ image, WINE_CMD for a batch file (unless it starts with "#!"), else NATIVE.
StartKind start_kind(const std::filesystem::path& file);

// Why Process::start would refuse `name` (as argv[0]), in words for a message: a missing file,
// one without the execute bit, or a Windows program or batch file without wine; "" when it can
// be started.
std::string start_refusal(std::string_view name);

// True for an http:// or https:// address (scheme in any case) or an existing folder (not a
// link to one): the only targets handed to the desktop's opener.
bool may_open_in_desktop(std::string_view target);

// Hands `target` to xdg-open as one argument, when may_open_in_desktop allows it. Returns the
// opener's process, or null when refused or when it cannot be started.
std::unique_ptr<Process> open_in_desktop(std::string_view target);

} // namespace os
