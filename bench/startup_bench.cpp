// Start-up benchmark: starts the Rivantix probe and the bare-window probes one after the other,
// many times, and reports for each the time from starting the process to its first frame and the
// peak resident memory, with the ratio and the difference to the bare window. The bare window
// with one line of text shows what is left once the font database is set up in both.
//   startup_bench RUNS RIVANTIX_PROBE BARE_PROBE [BARE_TEXT_PROBE]
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Sample {
  double milliseconds;
  double peakMiB;
};

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// One whole-process run; exits on any failure of the probe.
Sample Run(const char* program) {
  int out[2];
  if (pipe(out) != 0) std::exit(2);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program), nullptr};
  pid_t child = 0;
  const long long started = Now();
  if (posix_spawn(&child, program, &actions, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", program);
    std::exit(2);
  }
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  char buffer[64];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
    std::fprintf(stderr, "%s did not report its first frame\n", program);
    std::exit(2);
  }
  const long long firstFrame = std::stoll(text);
  return {(firstFrame - started) / 1e6, usage.ru_maxrss / 1024.0};
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Summary {
  double medianMs, minMs, maxMs, peakMiB;
};

Summary Summarise(const std::vector<Sample>& samples) {
  std::vector<double> times, peaks;
  for (const Sample& s : samples) {
    times.push_back(s.milliseconds);
    peaks.push_back(s.peakMiB);
  }
  return {Median(times), *std::min_element(times.begin(), times.end()),
          *std::max_element(times.begin(), times.end()), Median(peaks)};
}

void Print(const char* name, const Summary& s) {
  std::printf("%-26s %10.1f %8.1f %8.1f %16.1f\n", name, s.medianMs, s.minMs, s.maxMs, s.peakMiB);
}

void Compare(const char* baseline, const Summary& ours, const Summary& base) {
  const double ratio = ours.medianMs / base.medianMs;
  const double extra = ours.peakMiB - base.peakMiB;
  std::printf(
      "against the %s: time ratio %.2f (goal at most 1.15: %s), extra peak memory %.1f MiB "
      "(goal at most 3 MiB: %s)\n",
      baseline, ratio, ratio <= 1.15 ? "met" : "missed", extra, extra <= 3 ? "met" : "missed");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s RUNS RIVANTIX_PROBE BARE_PROBE [BARE_TEXT_PROBE]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const std::vector<const char*> programs(argv + 2, argv + argc);
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // Warm the file cache, then take turns so that drift hits all alike.
  for (int i = 0; i < 3; ++i) {
    for (const char* program : programs) Run(program);
  }
  std::vector<std::vector<Sample>> samples(programs.size());
  for (int i = 0; i < runs; ++i) {
    for (std::size_t p = 0; p < programs.size(); ++p) samples[p].push_back(Run(programs[p]));
  }
  std::vector<Summary> summaries;
  for (const auto& s : samples) summaries.push_back(Summarise(s));

  std::printf("start-up to the first frame, %d runs each, platform %s\n", runs,
              platform != nullptr ? platform : "(default)");
  std::printf("%-26s %10s %8s %8s %16s\n", "", "median ms", "min ms", "max ms", "peak RSS MiB");
  Print("bare Qt window", summaries[1]);
  if (summaries.size() > 2) Print("bare Qt window with text", summaries[2]);
  Print("Rivantix", summaries[0]);
  Compare("bare window", summaries[0], summaries[1]);
  if (summaries.size() > 2) Compare("bare window with text", summaries[0], summaries[2]);
  return 0;
}
