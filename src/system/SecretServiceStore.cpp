#include "system/SecretServiceStore.h"

#include <charconv>
#include <cstring>

#include "platform/ProgramFiles.h"

namespace sorvane {
namespace {

// How long the pipe is read after the reader has exited.
constexpr std::chrono::milliseconds kReaderPipeGrace{250};

// One record of the reader's answer (SecretServiceModule.h).
struct ReaderRecord {
    char kind = kSecretReaderAbsent;
    std::string bytes;  // the value, or the error's message
};

// The `count` records of `answer`; none when it holds anything else (fewer or more records, a
// record of another kind, a length that overruns the answer).
std::optional<std::vector<ReaderRecord>> parseReaderAnswer(std::string_view answer, size_t count) {
    std::vector<ReaderRecord> records;
    while (records.size() < count && !answer.empty()) {
        ReaderRecord record{answer.front(), {}};
        answer.remove_prefix(1);
        const size_t end = answer.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view header = answer.substr(0, end);
        answer.remove_prefix(end + 1);
        if (record.kind == kSecretReaderAbsent) {
            if (!header.empty()) return std::nullopt;
        } else if (record.kind == kSecretReaderValue || record.kind == kSecretReaderError) {
            size_t length = 0;
            const auto [last, failure] =
                std::from_chars(header.data(), header.data() + header.size(), length);
            if (header.empty() || failure != std::errc() || last != header.data() + header.size() ||
                length > answer.size())
                return std::nullopt;
            record.bytes = answer.substr(0, length);
            answer.remove_prefix(length);
        } else {
            return std::nullopt;
        }
        records.push_back(std::move(record));
    }
    if (records.size() != count || !answer.empty()) return std::nullopt;
    return records;
}

// Why the reader gave no answer that can be used; empty when it did.
std::string readerFailure(const ProcessResult& result, const std::string& path) {
    using Outcome = ProcessResult::Outcome;
    switch (result.outcome) {
        case Outcome::exited:
            return result.exitStatus == 0
                       ? ""
                       : path + " ended with status " + std::to_string(result.exitStatus);
        case Outcome::signaled:
            return path + " ended by signal " + std::to_string(result.signal);
        case Outcome::failedToStart:
            return path + " could not be started: " + std::strerror(result.launchError);
        case Outcome::outputLimitExceeded:
            return path + " answered more than a sign-in identity can hold";
        case Outcome::timedOut:
        case Outcome::cancelled:
            break;
    }
    return path + " was stopped";
}

}  // namespace

const SecretServiceModule* SecretServiceStore::module() {
    const SecretServiceModule* secrets = module_.table();
    if (!secrets && onFailure_) onFailure_(module_.failure());
    return secrets;
}

// Failures are silent by design: the error is never shown, only handed to the observer.
bool SecretServiceStore::succeeded(bool noError, std::string_view message) const {
    if (!noError && onFailure_) onFailure_(message);
    return noError;
}

std::optional<std::string> SecretServiceStore::read(const std::string& service,
                                                    const std::string& account) {
    const SecretServiceModule* secrets = module();
    if (!secrets) return std::nullopt;
    std::optional<std::string> value;
    std::string error;
    const bool noError = secrets->read(service, account, value, error);
    return succeeded(noError, error) ? value : std::nullopt;
}

bool SecretServiceStore::write(const std::string& service, const std::string& account,
                               std::string_view value) {
    const SecretServiceModule* secrets = module();
    if (!secrets) return false;
    bool stored = false;
    std::string error;
    const bool noError = secrets->write(service, account, value, stored, error);
    return succeeded(noError, error) && stored;
}

bool SecretServiceStore::remove(const std::string& service, const std::string& account) {
    const SecretServiceModule* secrets = module();
    if (!secrets) return false;
    bool removed = false;
    std::string error;
    const bool noError = secrets->remove(service, account, removed, error);
    return succeeded(noError, error) && removed;
}

SecretStore::Items SecretServiceStore::readItems(const std::string& service,
                                                 const std::vector<std::string>& accounts,
                                                 std::stop_token stop) {
    Items items;
    for (const std::string& account : accounts) items[account] = std::nullopt;
    ProcessRequest request;
    request.executable = programModulePath(readerFile_);
    request.arguments.push_back(service);
    request.arguments.insert(request.arguments.end(), accounts.begin(), accounts.end());
    // Far more than three small items; a reader that floods the pipe is not believed. No time
    // limit, as for a read in this process: the Secret Service may be waiting for the user to
    // unlock the keyring.
    request.outputLimit = 1 << 20;
    // The answer is complete when the reader exits: a descendant that inherited its output may
    // keep the pipe open for good.
    request.pipeGraceAfterExit = kReaderPipeGrace;
    // Whoever stops the read (the program at its end) does not wait for the reader: it is killed
    // outright and its pipes let go at once.
    request.stop = std::move(stop);
    request.killAfter = std::chrono::milliseconds(0);
    request.finishAfter = std::chrono::milliseconds(0);
    const ProcessResult result = processes_.run(request);
    if (result.outcome == ProcessResult::Outcome::cancelled) return items;
    std::string failure = readerFailure(result, request.executable);
    std::optional<std::vector<ReaderRecord>> records;
    if (failure.empty()) {
        records = parseReaderAnswer(result.standardOutput, accounts.size());
        if (!records) failure = request.executable + " gave an answer that cannot be read";
    }
    if (!failure.empty()) {
        if (onFailure_) onFailure_(failure);
        return items;
    }
    for (size_t i = 0; i < accounts.size(); ++i) {
        ReaderRecord& record = (*records)[i];
        if (record.kind == kSecretReaderValue)
            items[accounts[i]] = std::move(record.bytes);
        else if (record.kind == kSecretReaderError)
            succeeded(false, record.bytes);
    }
    return items;
}

}  // namespace sorvane
