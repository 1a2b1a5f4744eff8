#include "platform/DesktopApplications.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <utility>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/UniqueFd.h"

namespace sorvane {
namespace {

// Desktop entries are small; a larger file is not one.
constexpr size_t kMaxEntryBytes = 1 << 20;
// Deeper folders below "applications" are not looked into.
constexpr int kMaxDepth = 8;

std::vector<std::string> split(std::string_view list, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(separator, start);
        if (end == std::string_view::npos) end = list.size();
        if (end > start) parts.emplace_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

void appendAbsoluteFolders(std::string_view list, std::vector<std::string>& folders) {
    for (const std::string& part : split(list, ':')) {
        if (part.front() != '/') continue;  // a relative entry would depend on the working folder
        std::string folder = normalizeLexically(part);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) {
            folders.push_back(std::move(folder));
        }
    }
}

// The value of a string key with its escapes resolved ("\s", "\n", "\t", "\r", "\\"); as a
// `list`, also split into its items at ";", where "\;" stands for ";".
std::vector<std::string> unescape(std::string_view value, bool list) {
    std::vector<std::string> items(1);
    for (size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            switch (next) {
                case 's':
                    items.back() += ' ';
                    break;
                case 'n':
                    items.back() += '\n';
                    break;
                case 't':
                    items.back() += '\t';
                    break;
                case 'r':
                    items.back() += '\r';
                    break;
                case '\\':
                    items.back() += '\\';
                    break;
                case ';':
                    items.back() += list ? ";" : "\\;";
                    break;
                default:
                    items.back() += c;
                    items.back() += next;
            }
        } else if (list && c == ';') {
            items.emplace_back();
        } else {
            items.back() += c;
        }
    }
    if (list) {
        std::erase_if(items, [](const std::string& item) { return item.empty(); });
    }
    return items;
}

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

bool sharesAny(const std::vector<std::string>& list, const std::vector<std::string>& items) {
    return std::any_of(items.begin(), items.end(),
                       [&list](const std::string& item) { return contains(list, item); });
}

// One reading of the applications folders: the ".desktop" files found, each with its ID (its
// path below the applications folder, "/" read as "-"), and every folder read so far by its
// device and inode, so that a folder reached again (through a link loop, or by a second path) is
// not read twice. What is not read is logged, once for each time it is met.
class EntryReading {
public:
    EntryReading(LogSink& log, std::string_view source) : log_(log), source_(source) {}

    // The entries of the applications folder `folder` and of the folders below it, in name order.
    void listFolder(const std::string& folder, const std::string& idPrefix, int depth) {
        // Never blocks: O_DIRECTORY refuses anything but a folder before it is opened.
        UniqueFd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC));
        if (!fd) {
            if (errno == ELOOP) skip(folder, "a link loop");
            return;
        }
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0) return;
        if (!folders_.insert({st.st_dev, st.st_ino}).second) {
            skip(folder, "a folder read already (a link loop or a second path to it)");
            return;
        }
        DIR* dir = ::fdopendir(fd.get());
        if (!dir) return;
        fd.release();
        std::vector<std::string> names;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
        }
        ::closedir(dir);
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const std::string path = folder + "/" + name;
            if (name.size() > 8 && name.ends_with(".desktop")) {
                files.emplace_back(idPrefix + name, path);
            } else if (depth < kMaxDepth) {
                struct stat child {};
                if (::stat(path.c_str(), &child) == 0) {
                    if (S_ISDIR(child.st_mode)) listFolder(path, idPrefix + name + "-", depth + 1);
                } else if (errno == ELOOP) {
                    skip(path, "a link loop");
                }
            }
        }
    }

    // The bytes of the entry at `path`: only a regular file (a link to one is followed) of at most
    // kMaxEntryBytes is read, so a FIFO or a device never blocks or floods the reading.
    std::optional<std::string> readEntry(const std::string& path) {
        // Looked at before it is opened: opening a device may act on it.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            if (errno == ELOOP) skip(path, "a link loop");
            return std::nullopt;
        }
        UniqueFd fd;
        if (S_ISREG(st.st_mode)) {
            fd.reset(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (!fd) return std::nullopt;
            // Checked again on what was opened: the name may lead elsewhere by now.
            if (::fstat(fd.get(), &st) != 0) return std::nullopt;
        }
        if (!S_ISREG(st.st_mode)) {
            skip(path, "not a regular file");
            return std::nullopt;
        }
        std::string bytes;
        if (st.st_size <= static_cast<off_t>(kMaxEntryBytes)) {
            // EFBIG: it grew while being read.
            const int error = readAll(fd.get(), kMaxEntryBytes, bytes);
            if (error == 0) return bytes;
            if (error != EFBIG) return std::nullopt;
        }
        skip(path, "larger than 1 MiB");
        return std::nullopt;
    }

    std::vector<std::pair<std::string, std::string>> files;

private:
    void skip(const std::string& path, std::string_view why) {
        log_.log("Skipped the desktop entries at " + path + ": " + std::string(why),
                 LogLevel::warning, source_);
    }

    LogSink& log_;
    std::string_view source_;
    std::set<std::pair<dev_t, ino_t>> folders_;
};

}  // namespace

DesktopSession desktopSession(const std::function<const char*(const char*)>& variable,
                              const std::string& dataHome) {
    DesktopSession session;
    if (!dataHome.empty()) session.dataFolders.push_back(dataHome);
    const char* dataDirs = variable("XDG_DATA_DIRS");
    appendAbsoluteFolders(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share",
                          session.dataFolders);
    if (const char* desktops = variable("XDG_CURRENT_DESKTOP")) {
        session.desktopNames = split(desktops, ':');
    }
    // Without $PATH, the search path of the C library.
    const char* path = variable("PATH");
    appendAbsoluteFolders(path ? path : "/bin:/usr/bin", session.programFolders);
    return session;
}

std::optional<DesktopEntry> parseDesktopEntry(std::string_view bytes) {
    DesktopEntry entry;
    bool inGroup = false;
    bool sawGroup = false;
    std::string type;
    std::vector<std::string> seen;
    for (std::string_view line : split(bytes, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        if (line.front() == '[') {
            // The group may appear once; a second one of the same name is not read.
            inGroup = line == "[Desktop Entry]" && !sawGroup;
            sawGroup = sawGroup || inGroup;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) continue;
        const std::string key(trimmed(line.substr(0, equals)));
        const std::string_view value = trimmed(line.substr(equals + 1));
        // Localized values ("Name[de]") say nothing about what starts; a repeated key is ignored.
        if (key.find('[') != std::string::npos || contains(seen, key)) continue;
        seen.push_back(key);
        if (key == "Type") {
            type = unescape(value, false).front();
        } else if (key == "Exec") {
            entry.exec = unescape(value, false).front();
        } else if (key == "TryExec") {
            entry.tryExec = unescape(value, false).front();
        } else if (key == "Categories") {
            entry.categories = unescape(value, true);
        } else if (key == "OnlyShowIn") {
            entry.onlyShowIn = unescape(value, true);
        } else if (key == "NotShowIn") {
            entry.notShowIn = unescape(value, true);
        } else if (key == "Hidden") {
            entry.hidden = value == "true";
        } else if (key == "NoDisplay") {
            entry.noDisplay = value == "true";
        } else if (key == "Terminal") {
            entry.terminal = value == "true";
        }
    }
    if (!sawGroup || type != "Application") return std::nullopt;
    return entry;
}

std::optional<std::vector<std::string>> execArguments(std::string_view exec) {
    std::vector<std::string> split;
    std::string current;
    bool inArgument = false;
    bool quoted = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted) {
            if (c == '\\' && i + 1 < exec.size() &&
                std::string_view("\"`$\\").find(exec[i + 1]) != std::string_view::npos) {
                current += exec[++i];
            } else if (c == '"') {
                quoted = false;
            } else {
                current += c;
            }
        } else if (c == ' ') {
            if (inArgument) split.push_back(std::move(current));
            current.clear();
            inArgument = false;
        } else {
            if (c == '"') {
                quoted = true;
            } else {
                current += c;
            }
            inArgument = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inArgument) split.push_back(std::move(current));

    std::vector<std::string> arguments;
    for (const std::string& argument : split) {
        // An argument that is only a field code stands for what is handed over: nothing here.
        if (argument.size() == 2 && argument[0] == '%' && argument[1] != '%') continue;
        std::string text;
        for (size_t i = 0; i < argument.size(); ++i) {
            if (argument[i] != '%') {
                text += argument[i];
            } else if (i + 1 < argument.size() && argument[++i] == '%') {
                text += '%';
            }
        }
        arguments.push_back(std::move(text));
    }
    if (arguments.empty() || arguments.front().empty()) return std::nullopt;
    return arguments;
}

const std::vector<DesktopApplications::Found>& DesktopApplications::entries() const {
    if (entries_) return *entries_;
    EntryReading reading(log_, source_);
    for (const std::string& folder : session_.dataFolders) {
        reading.listFolder(folder + "/applications", "", 0);
    }
    std::set<std::string> ids;
    std::vector<Found> found;
    for (auto& [id, path] : reading.files) {
        // The first folder that has an ID decides, also when its entry is hidden or broken.
        if (!ids.insert(id).second) continue;
        const std::optional<std::string> bytes = reading.readEntry(path);
        std::optional<DesktopEntry> entry = bytes ? parseDesktopEntry(*bytes) : std::nullopt;
        if (entry && !entry->hidden) found.push_back({std::move(id), std::move(*entry)});
    }
    return entries_.emplace(std::move(found));
}

std::optional<std::string> DesktopApplications::installed(const std::string& program) const {
    if (program.find('/') != std::string::npos) {
        if (program.front() == '/' && isExecutableFile(program)) return program;
        return std::nullopt;
    }
    for (const std::string& folder : session_.programFolders) {
        if (std::string path = folder + "/" + program; isExecutableFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::vector<std::string>> DesktopApplications::usableCommand(
    const DesktopEntry& entry) const {
    if (!entry.onlyShowIn.empty() && !sharesAny(entry.onlyShowIn, session_.desktopNames)) {
        return std::nullopt;
    }
    if (sharesAny(entry.notShowIn, session_.desktopNames)) return std::nullopt;
    if (!entry.tryExec.empty() && !installed(entry.tryExec)) return std::nullopt;
    std::optional<std::vector<std::string>> command = execArguments(entry.exec);
    if (!command) return std::nullopt;
    // The program found here is the one started, whatever the launcher's own search would find.
    std::optional<std::string> program = installed(command->front());
    if (!program) return std::nullopt;
    command->front() = std::move(*program);
    return command;
}

std::optional<std::vector<std::string>> DesktopApplications::commandFor(
    std::string_view id, const std::vector<std::string>& arguments) const {
    for (const Found& found : entries()) {
        if (found.id != id) continue;
        std::optional<std::vector<std::string>> command = usableCommand(found.entry);
        if (command) command->insert(command->end(), arguments.begin(), arguments.end());
        return command;
    }
    return std::nullopt;
}

bool DesktopApplications::isDesktopsOwn(std::string_view id) const {
    const std::vector<Found>& all = entries();
    return std::any_of(all.begin(), all.end(), [this, id](const Found& found) {
        return found.id == id && sharesAny(found.entry.categories, session_.desktopNames);
    });
}

std::optional<std::vector<std::string>> DesktopApplications::commandForCategories(
    const std::vector<std::string>& categories, bool ownOnly) const {
    std::optional<std::vector<std::string>> chosen;
    bool chosenIsOwn = false;
    // Entries come in ID order within a folder, not across folders: keep the smallest ID.
    std::string chosenId;
    for (const Found& found : entries()) {
        const DesktopEntry& entry = found.entry;
        if (entry.noDisplay || entry.terminal) continue;
        if (!std::all_of(categories.begin(), categories.end(), [&entry](const std::string& c) {
                return contains(entry.categories, c);
            })) {
            continue;
        }
        const bool own = sharesAny(entry.categories, session_.desktopNames);
        if (ownOnly && !own) continue;
        if (chosen && (chosenIsOwn > own || (chosenIsOwn == own && chosenId < found.id))) continue;
        if (std::optional<std::vector<std::string>> command = usableCommand(entry)) {
            chosen = std::move(command);
            chosenIsOwn = own;
            chosenId = found.id;
        }
    }
    return chosen;
}

}  // namespace sorvane
