#pragma once

#include "game/Common/Storage/IStorageService.h"

#include <any>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quillon {

// The shared part of stores: the in-memory map of object values, the list of object keys, the
// Saving and Loaded events and the envelopes object values are written in.
class StorageBase : public IStorageService {
public:
    static constexpr const char* ObjectsKey = "__objects";

    // One object value as written: the registered name of its type and the value as JSON text.
    struct ObjectEntry {
        std::string type;
        std::string json;

        // {"type":"...","json":"..."}
        std::string ToJson() const;
        // Null when the text is not such an envelope.
        static std::optional<ObjectEntry> FromJson(const std::string& text);
    };

    StorageBase();

    BetterEvent<>& Saving() override { return _savingEvent; }
    BetterEvent<>& Loaded() override { return _loadedEvent; }

    using IStorageService::GetBool;
    using IStorageService::GetFloat;
    using IStorageService::GetInt;
    using IStorageService::GetLong;
    using IStorageService::GetString;
    bool GetBool(const std::string& key) override { return GetBool(key, false); }
    int GetInt(const std::string& key) override { return GetInt(key, 0); }
    std::int64_t GetLong(const std::string& key) override { return GetLong(key, 0); }
    float GetFloat(const std::string& key) override { return GetFloat(key, 0.0f); }
    std::string GetString(const std::string& key) override { return GetString(key, std::string()); }

    void SetDate(const std::string& key, DateTime date) override { SetLong(key, date.Ticks()); }
    DateTime GetDate(const std::string& key) override { return DateTime(GetLong(key)); }

    void DeleteKey(const std::string& key) override;
    void Clear() override;
    void SaveImmiediate() override { Save(true); }
    void Save() override { Save(false); }
    virtual void Save(bool immiediate) = 0;

    // The held value when it is a T, `defaultValue` when the key holds nothing, otherwise null.
    template <class T>
    T* GetClassObject(const std::string& key, T* defaultValue) {
        auto it = _storage.find(key);
        if (it == _storage.end()) {
            return defaultValue;
        }
        return std::any_cast<T>(&it->second);
    }

    // Object keys whose stored envelope could not be read back (unknown type, unreadable value),
    // in the order found; their raw envelopes are kept and written again unchanged.
    std::vector<std::string> UnreadObjectKeys() const;

    // What to write under `key`: the held value unchanged when it is not an object key, the
    // envelope text (a std::string) when it is; empty when there is nothing to write or the value
    // cannot be boxed (its type is not registered, or its serialiser threw).
    static std::any BoxObject(const std::string& key,
                              const std::unordered_map<std::string, std::any>& storage,
                              const std::vector<std::string>& objects);

protected:
    void SetObjectValue(const std::string& key, std::any value) override;
    const std::any* FindObjectValue(const std::string& key) override;

    // Every object key that holds an envelope string gets the value it describes, resolved through
    // StorageTypeRegistry. A string that is no envelope stays; an envelope of an unknown type or
    // an unreadable value is kept as it is and reported.
    void UnboxObjects();

    bool IsObjectKey(const std::string& key) const;

    std::unordered_map<std::string, std::any> _storage;
    std::vector<std::string> _objects; // insertion order: the order they are written in
    BetterEvent<> _savingEvent;
    BetterEvent<> _loadedEvent;

private:
    // An envelope read back but not understood: kept whole so a write-out does not lose it.
    struct UnreadObject {
        ObjectEntry entry;
        std::string envelope;
        std::string problem;
    };
};

} // namespace Quillon
