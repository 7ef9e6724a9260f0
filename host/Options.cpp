/*
 * Turns the command line into a set of options, or into an exit status once help, the version or a
 * usage error has been printed. The subcommands are bound by reference to one Options and one
 * HelpRequest, which CLI11 fills during the parse, so both must outlive it. CLI11 throws for help
 * and the version as well as for errors, and Stopped maps these to the program's own statuses.
 * Paths are completed and the bundled home is looked up after a successful parse, so help works
 * even where no home can be found.
 */
#include "Options.h"

#include "ExitStatus.h"

#include <CLI/CLI.hpp>

#include <iomanip>
#include <iostream>
#include <sstream>

namespace vireo {
namespace {

namespace fs = std::filesystem;

bool IsHome(const fs::path& folder)
{
    return fs::is_directory(folder / "StaticData");
}

/// Found from the executable, so that a build tree or an installation may be moved.
fs::path BundledHome()
{
    // Linux keeps this link to the running executable, so the answer depends neither on the
    // working directory nor on PATH.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    // The first candidate with a StaticData folder wins, so the build tree goes before the
    // installed layout.
    for (const char* relative : {VIREO_HOME_IN_BUILD_TREE, VIREO_HOME_WHEN_INSTALLED})
        if (IsHome(programFolder / relative))
            return programFolder / relative;
    // Thrown after the parse, outside the handler for CLI11's errors, so it reaches main and ends
    // in kFailure instead of kUsageError.
    throw std::runtime_error("cannot find the bundled reference data; name a folder with --home");
}

// As a CLI11 check it returns an empty text for a good value and otherwise the message to show.
std::string CheckHome(const std::string& folder)
{
    return IsHome(folder) ? "" : "there is no StaticData folder in " + folder;
}

std::string CheckOutput(const std::string& name)
{
    // The comparison is case-sensitive, so "a.XML" is refused. The library adds ".xml" itself, and
    // the caller strips it first.
    if (fs::path(name).extension() != ".xml")
        return "the name must end in .xml: " + name;
    // Made absolute first, because a bare "out.xml" has an empty parent path, which would not pass
    // as a folder.
    const fs::path folder = fs::absolute(name).parent_path();
    return fs::is_directory(folder) ? "" : "there is no folder " + folder.string();
}

std::string ExitStatusList()
{
    constexpr int kStatusWidth = 5;
    std::ostringstream text;
    text << "Exit status:\n";
    for (const auto& [status, meaning] : kExitStatuses)
        text << "  " << std::left << std::setw(kStatusWidth) << status << meaning << '\n';
    return text.str();
}

CLI::App& AddCommand(CLI::App& app, Options& options, Command command, const char* name, const char* purpose)
{
    // The app owns the subcommand, so the returned reference is good for as long as the app lives.
    CLI::App& sub = *app.add_subcommand(name, purpose);
    sub.footer(ExitStatusList());
    // The command is captured by value, since the parameter is gone by the time the parse runs
    // this.
    sub.callback([&options, command] { options.command = command; });
    sub.add_option("deal", options.deal, "The deal")
        ->type_name("DEAL.xml")
        ->required()
        ->check(CLI::ExistingFile.description(""));
    sub.add_option("-o,--output", options.output,
                   "The deal with its results (default: DEAL.out.xml beside the deal);\n"
                   "the log and aResult.csv go beside it")
        ->type_name("OUT.xml")
        ->check(CheckOutput);
    sub.add_option("--home", options.home,
                   "The folder with StaticData/ and the recovery engine (default: the bundled one)")
        ->type_name("DIR")
        ->check(CheckHome);
    return sub;
}

void AddRunCommand(CLI::App& app, Options& options, Command command, const char* name, const char* purpose)
{
    AddCommand(app, options, command, name, purpose)
        .add_flag("--pf", options.projectFinance, "Use the project-finance reference data");
}

void AddInterpolateCommand(CLI::App& app, Options& options)
{
    CLI::App& sub = AddCommand(app, options, Command::Interpolate, "interpolate",
                               "Restate a simulated deal's rates over grids (default: the deal's own)");
    sub.add_flag("--run", options.runFirst, "Simulate the deal first");
    // With the delimiter, "25,30,35" gives three values. The range is not checked here; the
    // library passes over values outside it.
    sub.add_option("--warf", options.warfs, "Weighted-average rating factors, 25 to 50")->delimiter(',');
    sub.add_option("--warr", options.warrs, "Weighted-average recovery rates, 0 to 1")->delimiter(',');
}

struct HelpRequest {
    bool wanted = false;
    /// A subcommand, or empty for the program.
    std::string topic;
};

/// "vireo help" and "vireo help simulate" are "vireo --help" and "vireo simulate --help".
void AddHelpCommand(CLI::App& app, HelpRequest& request)
{
    CLI::App& sub = *app.add_subcommand("help", "Show this help, or that of one subcommand");
    sub.callback([&request] { request.wanted = true; });
    sub.add_option("subcommand", request.topic, "The subcommand");
}

int UnknownSubcommand(const std::string& word)
{
    std::cerr << "vireo: '" << word << "' is not a subcommand; see vireo --help\n";
    return kUsageError;
}

int PrintHelp(const CLI::App& app, const std::string& topic)
{
    // Asked of the program, the help would be that of the subcommand "help".
    const auto formatter = app.get_formatter();
    if (topic.empty()) {
        std::cout << formatter->make_help(&app, app.get_name(), CLI::AppFormatMode::Normal);
        return kSuccess;
    }
    // The empty filter asks for every subcommand; without an argument the call would give those
    // that were parsed, here "help" itself.
    for (const CLI::App* sub : app.get_subcommands({}))
        if (sub->get_name() == topic) {
            std::cout << formatter->make_help(sub, app.get_name() + " " + topic, CLI::AppFormatMode::Normal);
            return kSuccess;
        }
    return UnknownSubcommand(topic);
}

/// Help and the version count as stops too, with status 0.
int Stopped(const CLI::App& app, const CLI::ParseError& stop)
{
    const std::vector<std::string> unparsed = app.remaining();
    // In "vireo simulat a.xml" no subcommand matches and "simulat" is left over, so it is named. A
    // leftover that starts with a dash is an option and gets CLI11's message.
    if (stop.get_exit_code() != 0 && app.get_subcommands().empty() && !unparsed.empty() &&
        !unparsed.front().starts_with('-'))
        return UnknownSubcommand(unparsed.front());
    // CLI11 prints the text and has a code for each kind of error; all but 0 become kUsageError.
    return app.exit(stop) == 0 ? kSuccess : kUsageError;
}

Options WithAbsolutePaths(Options options)
{
    // This must come before the run changes the working directory, or relative names would point
    // elsewhere.
    options.deal = fs::absolute(options.deal);
    // The deal is absolute by now, so the default is too: "/d/a.xml" gives "/d/a.out.xml". The
    // copy keeps options.deal as it is.
    options.output = options.output.empty() ? fs::path(options.deal).replace_extension(".out.xml")
                                            : fs::absolute(options.output);
    options.home = fs::canonical(options.home.empty() ? BundledHome() : options.home);
    return options;
}

} // namespace

std::variant<Options, int> ParseCommandLine(int argc, char** argv)
{
    Options options;
    HelpRequest help;
    CLI::App app("Simulates the defaults of a credit portfolio.", "vireo");
    // Exactly one subcommand is required, and "help" counts as one.
    app.require_subcommand(1);
    app.set_version_flag("--version", "vireo " VIREO_VERSION "\nmodel " VIREO_MODEL_VERSION);
    app.footer(ExitStatusList());
    AddRunCommand(app, options, Command::Simulate, "simulate", "Simulate a deal and print its risk measures");
    AddRunCommand(app, options, Command::Stats, "stats", "Write a deal's portfolio statistics only");
    AddInterpolateCommand(app, options);
    AddHelpCommand(app, help);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& stop) {
        return Stopped(app, stop);
    }
    if (help.wanted)
        return PrintHelp(app, help.topic);
    return WithAbsolutePaths(std::move(options));
}

} // namespace vireo
