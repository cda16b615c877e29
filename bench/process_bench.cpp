// process_bench RUNS NAME [--first-line] COMMAND ARGS... [:: NAME [--first-line] COMMAND ...]...
//
// Times whole processes, as a user starts them: each COMMAND is started RUNS times, the commands
// taking turns so that a change in the machine's load touches them alike. A run lasts from the
// fork to the process's exit, or with --first-line to the first line it writes to standard
// output (the program's own measure of "ready"); the child's peak memory is its maximum resident
// set size. Prints one line per command: NAME, the median time in microseconds, the fastest, and
// the largest maximum resident set in KiB. Standard output of the commands goes to /dev/null
// unless --first-line reads it; standard error is kept.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Command {
  std::string name;
  bool firstLine = false;
  std::vector<std::string> argv;
  std::vector<double> micros;
  long maxRssKiB = 0;
};

// One run: the time in microseconds, or a negative value when the command failed.
double RunOnce(Command& command) {
  int pipeFds[2] = {-1, -1};
  if (command.firstLine && pipe(pipeFds) != 0) return -1;
  std::vector<char*> argv;
  for (std::string& arg : command.argv) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    const int out = command.firstLine ? pipeFds[1] : open("/dev/null", O_WRONLY);
    dup2(out, STDOUT_FILENO);
    if (command.firstLine) close(pipeFds[0]);
    execvp(argv[0], argv.data());
    std::perror(argv[0]);
    _exit(127);
  }
  auto end = start;
  if (command.firstLine) {
    close(pipeFds[1]);
    char byte = 0;
    bool seen = false;
    while (read(pipeFds[0], &byte, 1) == 1) {
      if (byte == '\n') {
        end = Clock::now();
        seen = true;
        break;
      }
    }
    close(pipeFds[0]);
    if (!seen) end = start - std::chrono::seconds(1);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return -1;
  if (!command.firstLine) end = Clock::now();
  command.maxRssKiB = std::max(command.maxRssKiB, usage.ru_maxrss);
  if (!WIFEXITED(status) || (WEXITSTATUS(status) != 0 && !command.firstLine) || end < start) return -1;
  return std::chrono::duration<double, std::micro>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: process_bench RUNS NAME [--first-line] COMMAND ARGS... [:: NAME ...]\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  std::vector<Command> commands;
  for (int i = 2; i < argc;) {
    Command command;
    command.name = argv[i++];
    if (i < argc && std::strcmp(argv[i], "--first-line") == 0) {
      command.firstLine = true;
      ++i;
    }
    while (i < argc && std::strcmp(argv[i], "::") != 0) command.argv.emplace_back(argv[i++]);
    ++i;
    if (command.argv.empty()) {
      std::fprintf(stderr, "process_bench: %s has no command\n", command.name.c_str());
      return 2;
    }
    commands.push_back(std::move(command));
  }
  // One untimed run each, so that every file is in the page cache before the first timed one.
  for (Command& command : commands) RunOnce(command);
  for (int run = 0; run < runs; ++run) {
    for (Command& command : commands) {
      const double micros = RunOnce(command);
      if (micros < 0) {
        std::fprintf(stderr, "process_bench: %s failed\n", command.name.c_str());
        return 1;
      }
      command.micros.push_back(micros);
    }
  }
  for (Command& command : commands) {
    std::sort(command.micros.begin(), command.micros.end());
    std::printf("%s %.0f %.0f %ld\n", command.name.c_str(), command.micros[command.micros.size() / 2],
                command.micros.front(), command.maxRssKiB);
  }
  return 0;
}
