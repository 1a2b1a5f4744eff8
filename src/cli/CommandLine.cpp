/*
 * Implements the command-line commands: runCLI chooses one by its first argument, and each command
 * writes to env.out, with errors on env.err. scan narrows the default categories to one by
 * comparing lower-cased, space-free names. It runs each scan on its own thread, which appends its
 * row under a mutex, and prints JSON or a table once every thread has joined. Text from outside,
 * such as the category filter and application names, is escaped before it is printed.
 */
#include "cli/CommandLine.h"

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <mutex>
#include <ostream>
#include <thread>

#include "cli/TerminalText.h"
#include "cli/TextColumns.h"
#include "core/AppInfoFetcher.h"
#include "core/ScanEngine.h"
#include "platform/AsciiText.h"
#include "platform/ByteCount.h"
#include "platform/EscapedText.h"
#include "platform/Saturating.h"
#include "sorvane/Version.h"

namespace sorvane {
namespace {

// The form in which a category filter and a display name are compared: lower case, no spaces.
std::string categoryKey(const std::string& text) {
    std::string lowered;
    // The root locale keeps lower-casing independent of the user's language; "Log Files" becomes
    // "logfiles" after the space removal below.
    icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lowered);
    // Only U+0020 spaces are removed; tabs and other blanks stay.
    lowered.erase(std::remove(lowered.begin(), lowered.end(), ' '), lowered.end());
    return lowered;
}

std::string joinedCategoryNames() {
    std::vector<std::string> names;
    for (CleaningCategory category : defaultScanCategories())
        names.push_back(displayName(category));
    return joinedText(names, ", ");
}

}  // namespace

// The set is built once, on the first call.
const std::unordered_set<std::string>& cliCommandWords() {
    static const std::unordered_set<std::string> kWords = {
        "scan", "disk-info", "list", "help", "--help", "-h", "version", "--version", "-v"};
    return kWords;
}

bool isCommandLineInvocation(const std::vector<std::string>& arguments) {
    // Index 1 because index 0 is the executable, so a lone executable path never selects the
    // command-line mode.
    return arguments.size() >= 2 && cliCommandWords().count(arguments[1]) > 0;
}

int runCLI(const std::vector<std::string>& arguments, CliEnvironment& env) {
    // No command at all prints the usage and succeeds.
    if (arguments.empty()) {
        printUsage(env.out);
        return 0;
    }
    const std::string& command = arguments.front();
    std::vector<std::string> options(arguments.begin() + 1, arguments.end());
    if (command == "scan") return cliScan(options, env);
    if (command == "disk-info") {
        printDiskInfo(env);
        return 0;
    }
    if (command == "list") {
        printInstalledApps(env);
        return 0;
    }
    if (command == "help" || command == "--help" || command == "-h") {
        printUsage(env.out);
        return 0;
    }
    if (command == "version" || command == "--version" || command == "-v") {
        printVersion(env.out);
        return 0;
    }
    // An unknown command prints the error on the error stream and the usage on standard output,
    // and exits with 1.
    printCLIError("Unknown command: " + command, env.err);
    printUsage(env.out);
    return 1;
}

int cliScan(const std::vector<std::string>& options, CliEnvironment& env) {
    // "--json" counts anywhere among the options; a "--category" given as the last option has no
    // value, so every category is scanned.
    const bool json = std::find(options.begin(), options.end(), "--json") != options.end();
    std::vector<CleaningCategory> categories = defaultScanCategories();
    if (std::optional<std::string> filter = cliOptionValue("--category", options)) {
        const std::string key = categoryKey(*filter);
        auto match = std::find_if(categories.begin(), categories.end(), [&](CleaningCategory c) {
            return categoryKey(displayName(c)) == key;
        });
        if (match == categories.end()) {
            // Shown as the window shows outside text: an escape sequence in it never reaches
            // the terminal.
            printCLIError("Unknown category: " + escapedForDisplay(*filter), env.err);
            env.out << "Available: " << joinedCategoryNames() << '\n';
            return 1;
        }
        // A match leaves exactly one category to scan.
        categories = {*match};
    }

    ScanEngine engine(env.context);
    std::mutex rowsMutex;  // rows are appended one at a time, in the order the scans finish
    std::vector<ScanRow> rows;
    {
        // Each jthread joins in its destructor when this block ends; reserving keeps the vector
        // from reallocating while threads are added.
        std::vector<std::jthread> scans;
        scans.reserve(categories.size());
        for (CleaningCategory category : categories) {
            // The category is captured by value because the loop variable changes before the
            // thread reads it.
            scans.emplace_back([&engine, &rowsMutex, &rows, category] {
                CategoryResult result = engine.scan(category);
                std::lock_guard lock(rowsMutex);
                // Rows land in the order the threads take the lock, which can differ from run to
                // run.
                rows.push_back({displayName(category), static_cast<int64_t>(result.items.size()),
                                result.totalSize});
            });
        }
    }  // every scan has finished here: the threads are joined without a time limit

    if (json)
        printScanJSON(rows, env.out);
    else
        printScanTable(rows, env.out);
    return 0;
}

void printScanJSON(const std::vector<ScanRow>& rows, std::ostream& out) {
    std::string text = "[\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        text += fmt::format("    {{\"category\": {}, \"items\": {}, \"bytes\": {}}}",
                            jsonQuoted(rows[i].category), rows[i].items, rows[i].bytes);
        // Every row but the last ends with a comma; no rows give "[\n]\n".
        text += i + 1 < rows.size() ? ",\n" : "\n";
    }
    text += "]\n";
    out << text;
}

void printScanTable(const std::vector<ScanRow>& rows, std::ostream& out) {
    const std::string rule = "----------------------  -----     --------\n";
    std::string text = "Category                Items     Size\n" + rule;
    int64_t totalItems = 0;
    int64_t totalBytes = 0;
    for (const ScanRow& row : rows) {
        // fmt pads the category to 22 and the count to 5 but never cuts, so a longer value pushes
        // the following columns right.
        text += fmt::format("{:<22}  {:<5}     {}\n", row.category, row.items,
                            formatByteCount(row.bytes));
        // Saturating sums keep a total at the int64 maximum instead of wrapping.
        totalItems = saturatingAdd(totalItems, row.items);
        totalBytes = saturatingAdd(totalBytes, row.bytes);
    }
    text += rule;
    text += fmt::format("Total                   {:<5}     {}\n", totalItems,
                        formatByteCount(totalBytes));
    out << text;
}

void printDiskInfo(CliEnvironment& env) {
    ScanEngine engine(env.context);
    DiskInfo info;
    // The caller waits for the joined thread, so info is filled before it is read.
    std::jthread([&] { info = engine.getDiskInfo(); }).join();
    std::string text = "Disk Usage:\n";
    text += "  Total:     " + formatByteCount(info.totalSpace) + "\n";
    text += "  Used:      " + formatByteCount(info.usedSpace) + "\n";
    text += "  Free:      " + formatByteCount(info.freeSpace) + "\n";
    // The purgeable line appears only when that figure is positive.
    if (info.purgeableSpace > 0)
        text += "  Purgeable: " + formatByteCount(info.purgeableSpace) + "\n";
    env.out << text;
}

void printInstalledApps(CliEnvironment& env) {
    std::vector<InstalledApp> apps = AppInfoFetcher(env.context).fetchInstalledApps();
    std::string text = fmt::format("Installed Apps ({}):\n", apps.size());
    // Names and identifiers come from bundles any program of the user can write: escaped, and
    // the column measured on the escaped text.
    for (const InstalledApp& app : apps) {
        // The name is fitted to 35 characters and the size to 12; the identifier is the last
        // column and is left unpadded.
        text += "  " + paddedOrCut(escapedForDisplay(app.appName), 35) + " " +
                paddedOrCut(formatByteCount(app.size), 12) + " " +
                escapedForDisplay(app.bundleIdentifier) + "\n";
    }
    env.out << text;
}

void printUsage(std::ostream& out) {
    out << "Sorvane CLI\n"
           "\n"
           "Usage: sorvane <command> [options]\n"
           "\n"
           "Commands:\n"
           "  scan                    Scan all categories\n"
           "  scan --category <name>  Scan a specific category\n"
           "  scan --json             Output as JSON\n"
           "  disk-info               Show disk usage\n"
           "  list                    List installed apps\n"
           "  version                 Show version\n"
           "  help                    Show this help\n"
           "\n"
           "Categories:\n"
           "  "
        << joinedCategoryNames() << '\n';
}

void printVersion(std::ostream& out) { out << "Velvoro " << kVersion << '\n'; }

void printCLIError(const std::string& message, std::ostream& err) {
    // The flush makes the error line reach its stream at once, even when that stream is buffered.
    err << "Error: " << message << '\n';
    err.flush();
}

std::optional<std::string> cliOptionValue(const std::string& flag,
                                          const std::vector<std::string>& options) {
    auto it = std::find(options.begin(), options.end(), flag);
    // The value is taken as it stands, so "--category --json" makes "--json" the filter.
    if (it == options.end() || it + 1 == options.end()) return std::nullopt;
    return *(it + 1);
}

}  // namespace sorvane
