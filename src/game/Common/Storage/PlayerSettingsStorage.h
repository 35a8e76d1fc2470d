#pragma once

#include "game/Common/Storage/StorageBase.h"
#include "platform/prefs/PrefsValue.h"

#include <unordered_set>

namespace Quillon {

class PrefsStore;

// The store over the engine's player-settings store. Plain values go straight to it (bools as
// 1/0, longs and dates as decimal strings, string lists as compact JSON arrays); object values
// live in memory for this run and are written as envelopes, with their keys under "__objects",
// on every write-out. They are not read back at the next start.
class PlayerSettingsStorage final : public StorageBase {
public:
    explicit PlayerSettingsStorage(PrefsStore& prefs);

    void SetDontSync(const std::string& key) override {}
    bool HasKey(const std::string& key) override;

    using StorageBase::GetBool;
    using StorageBase::GetFloat;
    using StorageBase::GetInt;
    using StorageBase::GetLong;
    using StorageBase::GetString;
    using StorageBase::Save;
    bool GetBool(const std::string& key, bool defaultValue) override;
    void SetBool(const std::string& key, bool value) override;
    int GetInt(const std::string& key, int defaultValue) override;
    void SetInt(const std::string& key, int value) override;
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override;
    void SetLong(const std::string& key, std::int64_t value) override;
    float GetFloat(const std::string& key, float defaultValue) override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetStringList(const std::string& key, const std::vector<std::string>& value) override;
    std::optional<std::vector<std::string>> GetStringList(const std::string& key) override;

    // Empties the object values and deletes every key of the player-settings store, also those
    // written there directly ("qln.debugCohort"). Reaches the disk at the next write-out.
    void Clear() override;
    void Load(bool isCloudSync) override;
    // Raises Saving, writes "__objects" and one envelope per object key, then flushes to disk.
    // Throws PrefsError when the file cannot be written (the values stay in memory).
    void Save(bool immiediate) override;

private:
    // The stored string of a key that must hold one; throws StorageError naming `what` otherwise.
    std::string StoredText(const std::string& key, const char* what) const;
    // A key holding another type than it is read as reads as the default and is lost at its
    // next write: said once per key.
    void WarnIfHeldAsOtherType(const std::string& key, PrefsType readAs);

    PrefsStore& _prefs;
    std::unordered_set<std::string> _keysWarnedOfType;
};

} // namespace Quillon
