/*
 * A command-line program that reads a job, loads its homes once and writes a result file for each
 * scenario. Wrong usage is reported on standard error, later failures in the log file.
 */
#include "Csv.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char* argv[])
{
    using namespace dwellcore;

    if (argc != 3) {
        std::cerr << "A stand-in for the residential recovery engine.\n"
                     "usage: DwellcoreEngine.exe MODEL_CONFIGURATION LOG_FILE\n";
        return EXIT_FAILURE;
    }

    std::ofstream log(argv[2]);
    try {
        const Job job = ReadJob(argv[1]);
        const std::vector<Home> homes = ReadHomes(job);
        // Scenarios are written in turn, so a failure in one leaves the result files of those
        // before it.
        for (const Scenario& scenario : job.scenarios)
            WriteResults(job, scenario, homes);
        log << "INFO,the stand-in engine valued " << homes.size() << " home(s) in " << job.scenarios.size()
            << " scenario(s)\n";
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        log << "ERROR," << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
