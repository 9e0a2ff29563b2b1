/*
 * Builds the driver's command line, reads it and runs the one command named first. main filters
 * Qt's messages, registers the five subcommands in describeCommands (each option filling its part
 * of Requests as it is read), and refuses a first argument that names neither a command nor help.
 * After CLI11 has read the whole line, the command's check function applies the rules that need
 * every argument, and only then is the command run. The sheet, critical, check and route commands
 * run inside withGui so that Qt can draw PDFs. Standard output gets the report, standard error the
 * messages, and the exit status is 0, 1, 2 or 3.
 */
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include "check_command.h"
#include "critical_command.h"
#include "design_command.h"
#include "option_parsing.h"
#include "route_command.h"
#include "sheet_command.h"
#include "utf8_output.h"

namespace {

// The top-level help's description, wrapped by the formatter set in describeCommands.
constexpr const char* kAbout =
    "Starts Varnholt without windows, opening FILE as the program would from its command line, "
    "then applies the actions in the order given and reports the design. 'varnholt-cli COMMAND "
    "--help' tells a command's options.";

// Shared by every command: the top-level footer ends with it.
constexpr const char* kOutputs =
    "Standard output holds the report, standard error every message the program shows (one a "
    "line, whatever the output form) and the reason for exit status 1 or 2. All output is "
    "UTF-8. PDFs are drawn offscreen: no display is opened.";

// The opening of every footer's exit-status sentence; each command appends its own further reasons
// for status 1 and then the usage-error clause.
constexpr const char* kStatus =
    "Exit status 0; 1 when FILE could not be read or is not a project file (no action is then "
    "applied, so nothing is written), or a --save was refused or failed";

// Shared by the footers of the commands that write with -o, so the rule they list is the same in
// each help.
constexpr const char* kOutputRule =
    "-o never names a file the command reads or saves: FILE under any name (another path, a "
    "link, a hard link), the --feh FILE or a --save PATH; nor, unless --force is given, an "
    "existing file that is not a PDF (told by its first bytes, not its name; an empty file is "
    "none); nor a name beginning with '-' (give such a file as ./-NAME). Each is a usage error, "
    "checked before anything is read or written. A folder, a device or a named pipe is refused "
    "when the PDF is written (status 1).";

// Why a command over the storm table exits 1, after kStatus.
constexpr const char* kStormRefusals =
    ", or an input the table needs is empty, a value is refused, or the --feh FILE could not be "
    "read or holds no rainfall the source can use";

// Only the critical command's footer opens with this text.
constexpr const char* kStormInputs =
    "The critical storm table of every duration the source gives (5 to 2880 minutes; FEH99 to "
    "8 days; a depth table to its last row) at the return period T years with the climate "
    "change allowance PCT. Every input starts as the project keeps it; the options change only "
    "what they name.";

// Qt Gui draws the PDFs. It never opens a display, whatever DISPLAY or QT_QPA_PLATFORM say:
// one that is named but gone would abort the run before a PDF is drawn, and nothing here is
// ever shown. It gets the program's name only: the driver's arguments are not Qt's to read.
template <typename Run>
int withGui(char* program, Run&& run) {
    // The platform plugin is chosen when QGuiApplication is constructed, so the variable must be
    // set before the next lines, and it overrides whatever the environment held.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for its whole lifetime, so both are
    // locals declared before `app` and outlive it; argv ends with the null pointer C expects.
    int argc = 1;
    char* argv[] = {program, nullptr};
    // The event loop is never entered: the application object only has to exist while `run` draws,
    // and it is destroyed when this function returns.
    QGuiApplication app(argc, argv);
    return run();
}

// The driver's standard error carries its own messages only: Qt's warnings (XDG_RUNTIME_DIR
// not set, as on every run as root) say nothing about the design. A fatal one still says why
// the driver stops.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Every other message is dropped; a fatal one is printed with the driver's prefix so the
    // reason for stopping still reaches standard error.
    if (type == QtFatalMsg)
        std::cerr << "varnholt-cli: " << varnholt::utf8Lines(text.toStdString()) << "\n";
}

// No newline is added here, so the report text must carry its own line ending.
void print(const std::string& out) {
    std::cout << varnholt::utf8Lines(out);
}

// Every message of the session reaches standard error, one a line, whatever the output form.
void printMessages(const std::string& messages) {
    // With no messages nothing is printed, not even a blank line; otherwise one newline ends the
    // last message.
    if (!messages.empty()) std::cerr << varnholt::utf8Lines(messages) << "\n";
}

// Every usage error goes through here, so its status is always 2.
int usageError(const std::string& error) {
    std::cerr << "varnholt-cli: " << varnholt::utf8Lines(error) << "\n";
    return 2;
}

// The sheet command writes a PDF and no report, so only its messages are printed.
int runSheetCommand(char* program, const varnholt::SheetRequest& request) {
    std::string messages;
    const int code = withGui(program, [&] { return varnholt::runSheet(request, messages); });
    printMessages(messages);
    return code;
}

// Shared by critical, check and route: `run` fills `out` and `messages` while the Qt application
// exists, and both are printed after it is gone, the report first.
template <typename Request, typename Run>
int runReportCommand(char* program, const Request& request, Run&& run) {
    std::string out, messages;
    const int code = withGui(program, [&] { return run(request, out, messages); });
    print(out);
    printMessages(messages);
    return code;
}

// The design command draws no PDF, so it runs without withGui and no Qt application is created for
// it.
int runDesignCommand(const varnholt::DesignRequest& request) {
    std::string report, messages;
    const int code = varnholt::runDesign(request, report, messages);
    print(report);
    printMessages(messages);
    return code;
}

// Every command's requests, filled in as the command line is read.
struct Requests {
    varnholt::DesignRequest design;
    varnholt::SheetRequest sheet;
    varnholt::CriticalRequest critical;
    varnholt::CheckRequest check;
    varnholt::RouteRequest route;
};

// Builds every subcommand with its help text and options; nothing is parsed here.
void describeCommands(CLI::App& app, Requests& r) {
    app.description(kAbout);
    app.footer(std::string(kStatus) + "; 2 on a usage error; 3 (check) when a check fails.\n\n" +
               kOutputs);
    app.formatter(varnholt::wrappingFormatter());
    // Exactly one subcommand is required, so a line without a command is a parse error.
    app.require_subcommand(1);
    app.set_help_flag("-h,--help", "print this help and exit");

    CLI::App* design = app.add_subcommand("design", "the design after the actions");
    design->footer(std::string(kStatus) + "; 2 on a usage error.");
    // True here gives the design command its --json option.
    varnholt::addDesignOptions(*design, r.design, true);

    CLI::App* sheet = app.add_subcommand("sheet", "the data sheet as a PDF");
    sheet->footer(std::string(kOutputRule) + "\n\n" + kStatus +
                  ", or a main input is empty, a value is not a number or OUT.pdf could not be "
                  "written; 2 on a usage error.");
    varnholt::addSheetOptions(*sheet, r.sheet);

    CLI::App* critical = app.add_subcommand("critical", "the critical storm table");
    critical->footer(std::string(kStormInputs) + " With -o the same as a PDF (atomically).\n\n" +
                     kOutputRule + "\n\n" + kStatus + kStormRefusals + "; 2 on a usage error.");
    varnholt::addCriticalOptions(*critical, r.critical);

    CLI::App* check = app.add_subcommand("check", "the design check of the soakaway on show");
    check->footer(
        "The design check of the soakaway on show (the trench, or the ring on the ring page): "
        "the critical storm table with the climate change and urban creep allowances; the "
        "soakaway on show at least as long (the ring as deep) as the duration that sizes it "
        "needs, one with a dimension missing being not designed; its own half-empty time from "
        "full within the limit; the factor of safety against CIRIA C753 Table 25.2 for the "
        "consequence of failure; the base's clearance above the seasonal high groundwater and "
        "the distance to the nearest building; and the trial pit tests. The events: design (the "
        "critical storm and half-empty checks above), site (no flooding on site) and buildings "
        "(no flooding of buildings): the most storage any duration the source gives needs "
        "against the storage the soakaway on show provides (not checked, where it would pass, "
        "when the longest storm needs the most). A buildings event needing more is an "
        "exceedance, the volume to hold on site away from buildings, not a failure. With the fsr "
        "source the site and buildings events are not checked.\n\n" +
        std::string(kOutputRule) + "\n\n" + kStatus + kStormRefusals +
        "; 2 on a usage error; 3 when a check or "
        "the site event fails or the soakaway is not designed, and with --strict also when a "
        "check was not made (a check without its inputs is not checked, and says so).");
    varnholt::addCheckOptions(*check, r.check);

    CLI::App* route = app.add_subcommand("route", "a storm routed through the soakaway on show");
    route->footer(
        "The storm of an event routed through the soakaway on show, step by step from the "
        "storm's start until it is empty or 7 days have passed: the duration that needs the "
        "most storage of the soakaway on show, or with --duration the storm of MIN minutes. The "
        "soil takes the water through the faces wetted at the water's level, or with "
        "--half-depth at half the depth. Prints the results (with --json the request, the "
        "results as numbers, null for a time not reached within the 7 days, and every step's "
        "sample). OUT never names a file the command reads or saves, as for the -o of the other "
        "commands. The storm, the wetted area and the step start as the project keeps them for "
        "the Design Check window's Routing page; the options change only what they name.\n\n" +
        std::string(kStatus) +
        ", or an input the table needs is empty, a value is refused, the --feh FILE could not be "
        "read or holds no rainfall the source can use, the soakaway on show is not designed, MIN "
        "is not a duration the source gives, the source gives no storm for the event, or OUT "
        "could not be written; 2 on a usage error.");
    varnholt::addRouteOptions(*route, r.route);
}

// CLI11's words for a value missing at the end of the line are the driver's own.
std::string parseErrorText(const CLI::ParseError& e, const std::vector<std::string>& args) {
    // A value missing at the end of the line shows as an ArgumentMismatch; when the last argument
    // starts with '-' it is named instead of CLI11's text, so a line ending in -o reads "-o needs
    // a value".
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) && !args.empty() &&
        args.back().rfind("-", 0) == 0)
        return args.back() + " needs a value";
    return e.what();
}

}  // namespace

// Exit status 0 on success or help, 1 or 3 from the command run, and 2 on any usage error.
int main(int argc, char** argv) {
    // Installed before any Qt object exists, so warnings raised while QGuiApplication starts are
    // filtered too.
    qInstallMessageHandler(dropQtMessages);
    // The program's name is left out, so args[0] is the first word the user typed.
    const std::vector<std::string> args(argv + 1, argv + argc);
    CLI::App app{"", "varnholt-cli"};
    Requests r;
    describeCommands(app, r);
    const auto commands = app.get_subcommands({});
    const bool known =
        !args.empty() && std::any_of(commands.begin(), commands.end(),
                                     [&](const CLI::App* c) { return c->get_name() == args[0]; });
    // Refuses an empty line or an unknown first word, such as a project file given before the
    // command, with the whole help and status 2; --help and -h fall through to CLI11, which throws
    // CallForHelp.
    if (!known && (args.empty() || (args[0] != "--help" && args[0] != "-h" && args[0] != "help"))) {
        std::cerr << "varnholt-cli: expected the command 'design', 'sheet', 'critical', 'check' "
                     "or 'route'\n\n"
                  << app.help();
        return 2;
    }
    // args cannot be empty here, because the test above returned for an empty line.
    if (args[0] == "help") {
        std::cout << app.help();
        return 0;
    }
    try {
        // Option callbacks run during this call, so a refuseArgument in any of them surfaces as
        // the ParseError caught below.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        return usageError(parseErrorText(e, args));
    }

    std::string error;
    // Only a known command name reaches this point: a help word has already returned above.
    const std::string command = args[0];
    const CLI::App& sub = *app.get_subcommand(command);
    if (command == "sheet") {
        // The check functions run after the whole line is read, so rules that relate several
        // options are judged here and not in the callbacks.
        if (!varnholt::checkSheetRequest(sub, r.sheet, error)) return usageError(error);
        return runSheetCommand(argv[0], r.sheet);
    }
    if (command == "critical") {
        if (!varnholt::checkCriticalRequest(sub, r.critical, error)) return usageError(error);
        return runReportCommand(argv[0], r.critical, varnholt::runCritical);
    }
    if (command == "check") {
        if (!varnholt::checkCheckRequest(sub, r.check, error)) return usageError(error);
        return runReportCommand(argv[0], r.check, varnholt::runCheck);
    }
    if (command == "route") {
        if (!varnholt::checkRouteRequest(sub, r.route, error)) return usageError(error);
        return runReportCommand(argv[0], r.route, varnholt::runRoute);
    }
    // Design is the only command left once the four above have returned.
    if (!varnholt::checkDesignRequest(sub, error)) return usageError(error);
    return runDesignCommand(r.design);
}
