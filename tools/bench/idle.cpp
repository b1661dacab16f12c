#include "bench/idle.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "bench/process.h"
#include "platform/files.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

/// Long enough for the game's title to have faded in and settled.
constexpr auto settling = 12s;
constexpr auto measuring = 10s;

/// Runs a shell command with its output thrown away. Returns its process.
pid_t start(const std::string& command, const std::vector<std::pair<std::string, std::string>>& settings) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (const auto& [name, value] : settings) setenv(name.c_str(), value.c_str(), 1);
  unsetenv("SDL_VIDEODRIVER");
  if (FILE* nowhere = std::fopen("/dev/null", "w")) {
    dup2(fileno(nowhere), STDOUT_FILENO);
    dup2(fileno(nowhere), STDERR_FILENO);
  }
  execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
  _exit(127);
}

void stop(pid_t process) {
  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
}

/// Seconds of processor time that a process has used. Unset once it has ended.
std::optional<double> processorTime(pid_t process) {
  const std::optional<std::string> stat = platform::readFile(fmt::format("/proc/{}/stat", process));
  if (!stat) return std::nullopt;
  std::string_view fields(*stat);
  fields.remove_prefix(fields.rfind(')') + 2);
  if (fields.front() == 'Z') return std::nullopt;
  // After the name come the state and ten more before the user and system times.
  for (int field = 0; field < 11; ++field) fields.remove_prefix(fields.find(' ') + 1);
  const double user = std::stod(std::string(fields.substr(0, fields.find(' '))));
  fields.remove_prefix(fields.find(' ') + 1);
  const double system = std::stod(std::string(fields.substr(0, fields.find(' '))));
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A virtual screen of its own, which the X server numbers itself.
class VirtualScreen {
 public:
  explicit VirtualScreen(rt::Size size) {
    int numbering[2];
    if (pipe(numbering) != 0) return;
    server_ = fork();
    if (server_ == 0) {
      close(numbering[0]);
      const std::string screen = fmt::format("{}x{}x24", size.width, size.height);
      const std::string answer = std::to_string(numbering[1]);
      if (FILE* nowhere = std::fopen("/dev/null", "w")) dup2(fileno(nowhere), STDERR_FILENO);
      execlp("Xvfb", "Xvfb", "-displayfd", answer.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             nullptr);
      _exit(127);
    }
    close(numbering[1]);
    char number[16] = "";
    const ssize_t length = read(numbering[0], number, sizeof number - 1);
    close(numbering[0]);
    if (length > 0) name_ = fmt::format(":{}", std::stoi(number));
  }
  VirtualScreen(const VirtualScreen&) = delete;
  VirtualScreen& operator=(const VirtualScreen&) = delete;
  ~VirtualScreen() {
    if (server_ > 0) stop(server_);
  }

  /// Empty when there is none.
  const std::string& name() const { return name_; }

 private:
  pid_t server_ = -1;
  std::string name_;
};

}  // namespace

std::optional<double> idleCores(const std::string& command, rt::Size size) {
  const VirtualScreen screen(size);
  if (screen.name().empty()) return std::nullopt;
  const ScratchFolder home;
  const pid_t program = start(
      command, {{"DISPLAY", screen.name()}, {"HOME", home.path()}, {"XDG_DATA_HOME", home.path() / "data"}});
  std::this_thread::sleep_for(settling);
  const std::optional<double> before = processorTime(program);
  std::this_thread::sleep_for(measuring);
  const std::optional<double> after = processorTime(program);
  stop(program);
  if (!before || !after) return std::nullopt;
  return (*after - *before) / std::chrono::duration<double>(measuring).count();
}

std::string gameCommand() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vornal-quibri";
}

}  // namespace bench
