#pragma once

#include "platform/prefs/PrefsValue.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon {

// The persistent player-settings store: int32, float and string values under string keys,
// kept in memory and written to one JSON file by Save().
//
// Reading a key with the getter of another type gives the default, as if the key were absent.
// Save() replaces the file atomically (temp file, fsync, rename, fsync of the directory), so
// a crash leaves either the previous file or the new one. A corrupt file found on opening is
// moved aside to "prefs.json.corrupt-<n>" with one warning, and the store starts empty; a file
// that cannot be read (permissions, I/O) is left alone and opening throws PrefsError.
//
// Two stores writing one folder at once each leave a whole file, but one's changes are lost:
// the game holds a DataFolderLock so that only one instance opens a folder.
class PrefsStore {
public:
    using WarningSink = std::function<void(const std::string& warning)>;

    static constexpr const char* kFileName = "prefs.json";
    static constexpr int kFormatVersion = 1;

    // Opens the store kept in `directory`, which is created by the first Save(). Warnings go to
    // `warnings`, or to stderr when none is given. Throws PrefsError when the file is there
    // but cannot be read.
    explicit PrefsStore(std::filesystem::path directory, WarningSink warnings = {});
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // $XDG_DATA_HOME/quillon, else ~/.local/share/quillon. Throws PrefsError when neither
    // can be found.
    static std::filesystem::path defaultDirectory();

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    // The type the key holds; nullopt when absent.
    std::optional<PrefsType> TypeOfKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file if anything changed since it was read or last written. Throws PrefsError
    // when it cannot; the values stay in memory and the next Save() tries again.
    void Save();
    bool hasUnsavedChanges() const { return _dirty; }

    // Every key in sorted order, and the typed value of one (for dumps).
    std::vector<std::string> keys() const;
    std::optional<PrefsValue> Find(std::string_view key) const;

    const std::filesystem::path& directory() const { return _directory; }
    std::filesystem::path filePath() const { return _directory / kFileName; }
    // The warning given when the file was found corrupt on opening, if it was.
    const std::optional<std::string>& loadWarning() const { return _loadWarning; }

private:
    // The value under `key` when it holds a T; the default when it is absent or holds another type.
    template <class T, class Default>
    T Get(std::string_view key, const Default& defaultValue) const;
    void Load();
    void Set(std::string_view key, PrefsValue value);
    void Warn(const std::string& warning);

    std::filesystem::path _directory;
    WarningSink _warnings;
    PrefsEntries _values;
    std::optional<std::string> _loadWarning;
    bool _dirty = false;
};

} // namespace Quillon
