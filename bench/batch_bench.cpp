// Speed of the batch mode: a table of 100,000 measuring points (goal: under 2 s), computed in the
// process by RunBatch, and by the whole program `rivantix --batch IN --output OUT` (reading the
// file, the table, writing the result whole), each several times; reports the median wall time
// and the CPU time of that run, and the time per row.
//   batch_bench ROWS RUNS RIVANTIX
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/batch/batch.h"

extern char** environ;

namespace {

long long Now(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Eight kinds of points, the numbers varied from row to row: each leading quantity, both sensor
// kinds, entry mode, litres per minute, the gas state with every correction, a warning and a
// refusal, as a German spreadsheet writes them.
std::string Table(int rows) {
  std::string table =
      "Messstelle;punktuelle Betriebsgeschwindigkeit;mittlere Betriebsgeschwindigkeit;"
      "Betriebsvolumenstrom;punktuelle Normgeschwindigkeit;Normvolumenstrom;Rohrinnendurchmesser;"
      "Profilfaktor;Betriebsdruck;Betriebstemperatur;Einheit Betriebsvolumenstrom;"
      "Profilfaktor aus;Sensor;Stellen;Gas;Betriebsdruck als;Höhe [m];Luftdruck aus;"
      "relative Feuchte [%];Realgasfaktor\n";
  for (int row = 0; row < rows; ++row) {
    const std::string n = std::to_string(row % 97 + 1);
    const std::string id = "MP-" + std::to_string(row + 1);
    switch (row % 8) {
      case 0:
        table += id + ";" + n + ",5;;;;;100;;3;20;;;;;;;;;;\n";
        break;
      case 1:
        table += id + ";;;;1" + n + ";;80;;2;40;;;HD10;4;;;;;;\n";
        break;
      case 2:
        table += id + ";;3," + n + ";;;;150;0,82;1,2;15;l/min;Eingabe;;;Methan;;;;;\n";
        break;
      case 3:
        table += id + ";;;;;25" + n + ";50;;4;60;;;PW16;12;;;;;;\n";
        break;
      case 4:
        table += id + ";;;4" + n + ";;;100;;3,5;20;;;;;Methan;Überdruck;500;Höhe;60;ja\n";
        break;
      case 5:
        table += id + ";2," + n + ";;;;;200;;1;600;;;;;;;;;;\n";
        break;
      case 6:
        table += id + ";5;;;;;0;;3;20;;;;;;;;;;\n";
        break;
      default:
        table += id + ";;" + n + ";;;;100;;abc;20;;;;;;;;;;\n";
        break;
    }
  }
  return table;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: batch_bench ROWS RUNS RIVANTIX\n", stderr);
    return 2;
  }
  const int rows = std::atoi(argv[1]);
  const int runs = std::atoi(argv[2]);
  const std::string table = Table(rows);

  std::vector<double> wall;
  std::vector<double> cpu;
  std::size_t outputBytes = 0;
  for (int run = 0; run < runs; ++run) {
    const long long startWall = Now(CLOCK_MONOTONIC);
    const long long startCpu = Now(CLOCK_PROCESS_CPUTIME_ID);
    const rivantix::BatchOutcome outcome =
        rivantix::RunBatch(table, {';', ',', rivantix::BatchFormat::Csv});
    wall.push_back(static_cast<double>(Now(CLOCK_MONOTONIC) - startWall) / 1e9);
    cpu.push_back(static_cast<double>(Now(CLOCK_PROCESS_CPUTIME_ID) - startCpu) / 1e9);
    if (outcome.status != rivantix::kBatchWithMessages) {
      std::fprintf(stderr, "unexpected status %d: %s\n", outcome.status,
                   outcome.error.english.c_str());
      return 1;
    }
    outputBytes = outcome.output.size();
  }
  std::printf(
      "%d rows (%.1f MB in, %.1f MB out), RunBatch in the process, median of %d: %.3f s "
      "(CPU %.3f s), %.2f µs per row\n",
      rows, static_cast<double>(table.size()) / 1e6, static_cast<double>(outputBytes) / 1e6, runs,
      Median(wall), Median(cpu), Median(wall) / rows * 1e6);

  std::string folder =
      (std::filesystem::temp_directory_path() / "rivantix-batch-bench-XXXXXX").string();
  if (mkdtemp(folder.data()) == nullptr) return 1;
  const std::string input = std::string(folder) + "/in.csv";
  const std::string output = std::string(folder) + "/out.csv";
  std::ofstream(input, std::ios::binary) << table;
  wall.clear();
  cpu.clear();
  for (int run = 0; run < runs; ++run) {
    std::vector<std::string> arguments{argv[3],       "--batch", input,       "--output", output,
                                       "--delimiter", ";",       "--decimal", ","};
    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    const long long start = Now(CLOCK_MONOTONIC);
    pid_t child = 0;
    if (posix_spawn(&child, argv[3], nullptr, nullptr, pointers.data(), environ) != 0) return 1;
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    wall.push_back(static_cast<double>(Now(CLOCK_MONOTONIC) - start) / 1e9);
    cpu.push_back(static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) {
      std::fprintf(stderr, "rivantix --batch ended with status %d\n", WEXITSTATUS(status));
      return 1;
    }
  }
  std::remove(input.c_str());
  std::remove(output.c_str());
  rmdir(folder.c_str());
  std::printf(
      "%d rows, rivantix --batch IN --output OUT, the whole process, median of %d: %.3f s "
      "(CPU %.3f s; goal under 2 s)\n",
      rows, runs, Median(wall), Median(cpu));
  return 0;
}
