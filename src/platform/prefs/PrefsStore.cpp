/*
 * Keeps typed settings in a sorted map in memory and moves them to and from one JSON file. The
 * constructor loads the file once; after that reads and changes touch only the map, and changes
 * raise a dirty flag that Save checks and clears. A missing file means an empty store, damaged
 * contents are renamed out of the way with a warning, and a read failure throws so that good data
 * is not mistaken for damage. Text is checked as UTF-8 on the way into the map.
 */
#include "platform/prefs/PrefsStore.h"

#include "platform/prefs/PrefsError.h"
#include "platform/prefs/internal/AtomicFile.h"
#include "platform/prefs/internal/PrefsFormat.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Quillon {

namespace {

namespace fs = std::filesystem;

// JSON holds only UTF-8 text, so anything else is refused when set rather than found
// unsavable at the next Save.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte give the sequence length; 0 marks a stray continuation
        // byte or a value that cannot start a sequence.
        std::size_t length = byte < 0x80           ? 1
                             : (byte >> 5) == 0x6  ? 2
                             : (byte >> 4) == 0xE  ? 3
                             : (byte >> 3) == 0x1E ? 4
                                                   : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        // The shifted mask keeps just the payload bits of the first byte: 0x1F, 0x0F or 0x07 for
        // lengths 2, 3 and 4. For the bytes C3 A9 this leaves 3, and the loop then makes 3 * 64 +
        // 0x29 = 0xE9.
        std::uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next >> 6) != 0x2) {
                return false;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length, the smallest code that needs that many bytes. It refuses overlong
        // forms: C0 80 decodes to 0, which is below 0x80. Surrogates and codes past 0x10FFFF are
        // refused as well.
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

void RequireUtf8(std::string_view what, std::string_view key, std::string_view text) {
    if (!IsValidUtf8(text)) {
        throw PrefsError("prefs: " + std::string(what) + " of key \"" + std::string(key) +
                         "\" is not valid UTF-8");
    }
}

// Finds the first free numbered name, so earlier damaged files are kept: with ".corrupt-1" taken
// the result ends in ".corrupt-2". symlink_status does not follow links, so even a dangling link
// counts as taken. A failed lookup counts as free, which ends the loop and leaves the rename in
// Load to meet the error.
fs::path AsideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file;
        candidate += ".corrupt-" + std::to_string(n);
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error))) {
            return candidate;
        }
    }
}

[[noreturn]] void FailToRead(const fs::path& file, int error) {
    throw PrefsError("prefs: cannot read \"" + file.string() + "\": " + std::strerror(error) +
                     "; the file is left as it is");
}

// The store file's bytes; nullopt when there is none. A file that is there but cannot be read
// is no sign of corruption and must not be discarded: that throws PrefsError. Something that
// is not a regular file gets `problem` set and empty bytes.
std::optional<std::string> ReadStoreFile(const fs::path& file, std::string& problem) {
    // Non-blocking, so a FIFO in its place does not hang the start.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // ENOTDIR means a parent in the path is not a directory, so no store file can exist there
        // either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return std::nullopt;
        }
        FailToRead(file, errno);
    }
    // Closes the descriptor on every way out, including the throws from FailToRead.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    // Checking the open descriptor rather than the path ensures that the thing inspected is the
    // thing read.
    if (::fstat(fd, &info) != 0) {
        FailToRead(file, errno);
    }
    // Opening a directory read-only succeeds, so it has to be recognised here, before read fails
    // on it.
    if (S_ISDIR(info.st_mode)) {
        problem = "it is a directory";
        return std::string();
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "it is not a regular file";
        return std::string();
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            FailToRead(file, errno);
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

// Load runs in the body, once the directory and the sink are set, because it uses both. The sink
// may therefore be called before the constructor returns.
PrefsStore::PrefsStore(std::filesystem::path directory, WarningSink warnings)
    : _directory(std::move(directory)), _warnings(std::move(warnings)) {
    Load();
}

std::filesystem::path PrefsStore::defaultDirectory() {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/') {
        return fs::path(dataHome) / "quillon";
    }
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset, and the user database is asked for the home directory
    // instead.
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0') {
        throw PrefsError("prefs: no data directory: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
    }
    return fs::path(home) / ".local" / "share" / "quillon";
}

void PrefsStore::Load() {
    const fs::path file = filePath();
    std::string problem;
    std::optional<std::string> text = ReadStoreFile(file, problem);
    if (!text) {
        return;
    }
    if (problem.empty()) {
        // Parse returns a reason when it rejects the text and nothing when it succeeds. It is
        // skipped when reading already found a problem, as the text is then just an empty
        // placeholder.
        if (auto reason = PrefsFormat::Parse(*text, _values)) {
            problem = *reason;
        }
    }
    if (problem.empty()) {
        return;
    }

    fs::path aside = AsideName(file);
    std::error_code moveError;
    // A failed move does not stop the store from opening; it only changes the wording of the
    // warning. Loading leaves the dirty flag down, so Save writes nothing until a setting is
    // changed.
    fs::rename(file, aside, moveError);
    std::string outcome = moveError ? "could not move it aside (" + moveError.message() + ")"
                                    : "moved it to \"" + aside.string() + "\"";
    Warn("prefs: \"" + file.string() + "\" is corrupt (" + problem + "); " + outcome +
         "; starting from defaults");
}

void PrefsStore::Warn(const std::string& warning) {
    // Recorded even when a sink takes the message, so loadWarning can report it later.
    _loadWarning = warning;
    if (_warnings) {
        _warnings(warning);
    } else {
        std::cerr << warning << '\n';
    }
}

template <class T, class Default>
T PrefsStore::Get(std::string_view key, const Default& defaultValue) const {
    auto found = _values.find(key);
    // get_if gives null when the entry holds another type, which merges that case with an absent
    // key. After SetInt stores 3, GetFloat with a default of 0.5 returns 0.5, not 3.
    const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T(defaultValue);
}

std::int32_t PrefsStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return Get<std::int32_t>(key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, defaultValue);
}

void PrefsStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    RequireUtf8("the value", key, value);
    // The text is copied into a std::string because the view's storage belongs to the caller.
    Set(key, std::string(value));
}

// The common path of the typed setters. The name is checked before the map is touched, so a throw
// leaves the store as it was. Assigning to an existing entry also replaces its type, and the dirty
// flag goes up even if the value is the same.
void PrefsStore::Set(std::string_view key, PrefsValue value) {
    RequireUtf8("the name", key, key);
    auto found = _values.find(key);
    if (found == _values.end()) {
        _values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    _dirty = true;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

std::optional<PrefsType> PrefsStore::TypeOfKey(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional<PrefsType>(TypeOf(found->second));
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto found = _values.find(key);
    // Deleting an absent key changes nothing and so causes no write, whereas DeleteAll marks the
    // store dirty even when it was already empty.
    if (found != _values.end()) {
        _values.erase(found);
        _dirty = true;
    }
}

void PrefsStore::DeleteAll() {
    _values.clear();
    _dirty = true;
}

void PrefsStore::Save() {
    if (!_dirty) {
        return;
    }
    std::error_code error;
    // The folder must exist first, because the atomic write creates its temp file beside the
    // target.
    fs::create_directories(_directory, error);
    if (error) {
        throw PrefsError("prefs: cannot create directory \"" + _directory.string() +
                         "\": " + error.message());
    }
    WriteFileAtomically(filePath(), PrefsFormat::Serialize(_values));
    // Reached only if the write did not throw, so after a failure the flag stays up and the next
    // Save writes again.
    _dirty = false;
}

std::vector<std::string> PrefsStore::keys() const {
    std::vector<std::string> keys;
    keys.reserve(_values.size());
    for (const auto& entry : _values) {
        keys.push_back(entry.first);
    }
    return keys;
}

// Returns a copy, so the result stays valid after the entry is changed or deleted.
std::optional<PrefsValue> PrefsStore::Find(std::string_view key) const {
    auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional<PrefsValue>(found->second);
}

} // namespace Quillon
