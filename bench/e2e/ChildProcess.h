#pragma once
// Runs a program as a child process, as a user starts it, and reads the operating system's own
// accounting of the finished run (wait4): wall time and peak resident memory.
#include <map>
#include <string>
#include <vector>

namespace bench {

struct TChildRun {
    int ExitCode = -1;        // -1 when it could not start or ended by a signal
    double Seconds = 0;       // wall clock, start to reaped
    double PeakMebibytes = 0; // the child's largest resident set
};

// command[0] is looked up in PATH; standard output and error go to /dev/null; environment is
// added to the benchmark's own.
TChildRun RunChild(const std::vector<std::string>& command,
                   const std::map<std::string, std::string>& environment = {});

} // namespace bench
