/*
 * Reads the command line, prepares the workspace and prints the table by running the chosen rows.
 * The order matters: the workspace changes the current directory, which the rows then work in.
 */
#include "Rows.h"
#include "Table.h"
#include "Workspace.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace bench;

/// A missed target is no failure: the times depend on what else the machine is doing.
int main(int argc, char** argv)
try {
    std::vector<std::string> names;
    for (const Row& row : AllRows())
        names.emplace_back(row.name);

    std::vector<std::string> chosen;
    std::string folderToKeep;
    Size size;
    CLI::App app("Measures the library's speed and memory against its targets.", "./check bench");
    app.add_option("rows", chosen, "What to measure; everything by default")->check(CLI::IsMember(names));
    app.add_option("--keep", folderToKeep, "Keep the deals in FOLDER/work, and use those already there")
        ->type_name("FOLDER");
    app.add_flag("--tiny", size.tiny, "Only show that the benchmark runs; the figures mean nothing");
    // Returns from main on a wrong option or a request for help, before any folder is made.
    CLI11_PARSE(app, argc, argv);

    const Workspace workspace(folderToKeep);
    PrintHeading();
    // Rows run in the table's order, whatever the order on the command line, and a name given
    // twice still runs once.
    for (const Row& row : AllRows())
        if (chosen.empty() || std::ranges::count(chosen, row.name) > 0)
            row.measure(size);
    // The workspace is destroyed on leaving the try block, so after an exception a temporary
    // folder is cleared before the message is printed.
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    std::cerr << "bench: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
