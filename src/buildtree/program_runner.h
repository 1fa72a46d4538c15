// Starting outside programs: run a tool and read its output line by line, run one hidden and wait
// for it, or start something and forget it. Programs are started from an argument vector, never
// through a shell; only folders and web addresses go to the desktop's opener.
#pragma once

#include "platform/os/process.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace buildtree {

// Flags of launch_program (combinable).
constexpr int LAUNCH_WAIT = 1;   // return only after the program has ended
constexpr int LAUNCH_HIDE = 2;   // no visible console: unredirected streams go to /dev/null
constexpr int LAUNCH_OPEN = 4;   // give back a program for the companion operations
constexpr int LAUNCH_READ = 8;   // standard output into a pipe read by read_program_line
constexpr int LAUNCH_WRITE = 16; // standard input from a pipe
constexpr int LAUNCH_ERROR = 32; // standard error into a pipe
constexpr int LAUNCH_CONSOLE = 64;

// A started program. Without LAUNCH_OPEN it only records that the start succeeded.
class Program {
public:
    explicit Program(std::unique_ptr<os::Process> process) : m_process(std::move(process)) {}
    os::Process* process() { return m_process.get(); }

private:
    std::unique_ptr<os::Process> m_process;
};

// Starts `file` with `parameters` (split by split_parameters) in `folder` (empty: the current
// folder). A `file` that begins with a double quote is taken as a command line of its own and
// split too. Returns null when nothing could be started; otherwise a Program, which can be
// followed with the companions below when LAUNCH_OPEN was given. When the program cannot be
// started and no pipe was asked for, a folder or an http(s) address in `file` is handed to the
// desktop's opener instead (the parameters are not passed on).
std::unique_ptr<Program> launch_program(const std::string& file, const std::string& parameters,
                                        const std::string& folder, int flags);

// 1 while the program runs; after its end 1 as long as unread output is waiting, else 0.
int program_is_running(Program& program);

// The number of output bytes waiting to be read (0 without an output pipe).
int program_output_waiting(Program& program);

// The next output line without its line end (carriage returns are dropped wherever they are),
// as UTF-8 with malformed bytes replaced; blocks until a line feed or the end of the output.
std::string read_program_line(Program& program);

// Every output line (read_program_line) until the program has ended and its output is drained.
// Waits on the output, waking at least every few milliseconds to see whether the program has
// ended, so a pipe a child of it keeps open ends nothing early nor holds the caller forever.
// With `go_on`, it is asked instead of each wait (it does the waiting): false stops the reading
// with the lines read so far, and the program goes on.
std::vector<std::string> read_program_lines(Program& program,
                                            const std::function<bool()>& go_on = {});

// Closes the pipe ends and forgets the program (a program still running goes on).
void close_program(std::unique_ptr<Program>& program);

// Splits a parameter text into arguments without any shell: blanks and tabs separate them, a
// double quote starts or ends a group in which blanks are kept (the quote itself is dropped),
// "" gives an empty argument, and backslashes are ordinary characters (Windows paths).
std::vector<std::string> split_parameters(std::string_view parameters);

} // namespace buildtree
