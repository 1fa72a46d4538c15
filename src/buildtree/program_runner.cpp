// The program runner over os::Process.
#include "buildtree/program_runner.h"

#include "platform/os/text_codec.h"

#include <limits>

namespace buildtree {

namespace {

std::vector<std::string> command_arguments(const std::string& file, const std::string& parameters)
{
    // A file that is quoted already is taken as it stands, as the start of the command line.
    std::vector<std::string> argv =
        !file.empty() && file[0] == '"' ? split_parameters(file) : std::vector<std::string>{file};
    for (std::string& a : split_parameters(parameters)) {
        argv.push_back(std::move(a));
    }
    return argv;
}

os::StreamMode stream_mode(int flags, int pipe_flag)
{
    if ((flags & LAUNCH_OPEN) && (flags & pipe_flag)) {
        return os::StreamMode::PIPE;
    }
    const bool any_pipe =
        (flags & LAUNCH_OPEN) && (flags & (LAUNCH_READ | LAUNCH_WRITE | LAUNCH_ERROR));
    // A hidden program gets a console of its own, which nobody sees.
    return (flags & LAUNCH_HIDE) && !any_pipe ? os::StreamMode::NUL : os::StreamMode::INHERIT;
}

std::unique_ptr<Program> finish_start(std::unique_ptr<os::Process> process, int flags)
{
    if (flags & LAUNCH_WAIT) {
        process->wait();
    }
    if (!(flags & LAUNCH_OPEN)) {
        process.reset(); // started and forgotten; reaped in the background
    }
    return std::make_unique<Program>(std::move(process));
}

} // namespace

std::vector<std::string> split_parameters(std::string_view parameters)
{
    std::vector<std::string> args;
    std::string current;
    bool in_argument = false;
    bool quoted = false;
    for (const char c : parameters) {
        if (c == '"') {
            quoted = !quoted;
            in_argument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (in_argument) {
                args.push_back(current);
            }
            current.clear();
            in_argument = false;
        } else {
            current += c;
            in_argument = true;
        }
    }
    if (in_argument) {
        args.push_back(current);
    }
    return args;
}

std::unique_ptr<Program> launch_program(const std::string& file, const std::string& parameters,
                                        const std::string& folder, int flags)
{
    os::StartOptions options;
    options.argv = command_arguments(file, parameters);
    options.folder = folder;
    options.in = stream_mode(flags, LAUNCH_WRITE);
    options.out = stream_mode(flags, LAUNCH_READ);
    options.err = stream_mode(flags, LAUNCH_ERROR);
    if (!options.argv.empty()) {
        if (auto process = os::Process::start(options)) {
            return finish_start(std::move(process), flags);
        }
    }
    if (flags & (LAUNCH_READ | LAUNCH_WRITE | LAUNCH_ERROR | LAUNCH_CONSOLE)) {
        return nullptr;
    }
    const std::string target = options.argv.empty() ? std::string() : options.argv[0];
    auto opener = os::open_in_desktop(target);
    return opener ? finish_start(std::move(opener), flags) : nullptr;
}

int program_is_running(Program& program)
{
    os::Process* p = program.process();
    if (!p) {
        return 0;
    }
    // The end is checked before the pipe, so output written just before the end is not lost.
    if (p->is_running()) {
        return 1;
    }
    return p->output_waiting() > 0 ? 1 : 0;
}

int program_output_waiting(Program& program)
{
    os::Process* p = program.process();
    const std::size_t waiting = p ? p->output_waiting() : 0;
    return static_cast<int>(std::min<std::size_t>(waiting, std::numeric_limits<int>::max()));
}

std::string read_program_line(Program& program)
{
    os::Process* p = program.process();
    std::string line;
    char c = 0;
    while (p && p->read_output(c) && c != '\n') {
        if (c != '\r') {
            line += c;
        }
    }
    return os::utf8_repair(line);
}

std::vector<std::string> read_program_lines(Program& program, const std::function<bool()>& go_on)
{
    // How long one wait on the pipe lasts before the program's end is looked at again.
    constexpr int END_CHECK_MS = 20;
    std::vector<std::string> lines;
    while (program_is_running(program)) {
        if (program_output_waiting(program) > 0) {
            lines.push_back(read_program_line(program));
        } else if (go_on && !go_on()) {
            break;
        } else if (program.process()->wait_for_output(go_on ? 0 : END_CHECK_MS) &&
                   program_output_waiting(program) == 0) {
            break; // the output has ended
        }
    }
    return lines;
}

void close_program(std::unique_ptr<Program>& program)
{
    program.reset();
}

} // namespace buildtree
