/*
 * Keeps values in a map from key to a variant, so tests can inspect what was stored. Each setter
 * replaces whatever its key held, even a value of another type, and the getters fall back unless
 * the held type matches. The recorded calls are separate state: deleting or clearing keys leaves
 * the write log and the save count as they were.
 */
#pragma once

#include "game/Common/Storage/StorageBase.h"

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Quillon::Testing {

// A store that keeps everything in memory and records what reached it: every SetInt, and every
// write-out (which can be made to fail). Reading a key with another type's getter gives the default.
class InMemoryStorage final : public StorageBase {
public:
    using Plain = std::variant<bool, int, std::int64_t, float, std::string, std::vector<std::string>>;

    int saveCount = 0;
    // Writes of an unchanged value are recorded too, so a test can detect redundant sets.
    std::vector<std::pair<std::string, int>> intWrites;
    bool failSaves = false;

    void SetDontSync(const std::string&) override {}
    // Keys can also sit in the base class's _storage, so a lookup in _plain alone would miss them.
    bool HasKey(const std::string& key) override { return _plain.contains(key) || _storage.contains(key); }

    using StorageBase::GetBool;
    using StorageBase::GetFloat;
    using StorageBase::GetInt;
    using StorageBase::GetLong;
    using StorageBase::GetString;
    using StorageBase::Save;
    // Overriding one overload hides the base's others of that name, which the using declarations
    // above bring back.
    bool GetBool(const std::string& key, bool defaultValue) override { return Get(key, defaultValue); }
    void SetBool(const std::string& key, bool value) override { _plain[key] = value; }
    int GetInt(const std::string& key, int defaultValue) override { return Get(key, defaultValue); }
    void SetInt(const std::string& key, int value) override {
        intWrites.emplace_back(key, value);
        _plain[key] = value;
    }
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) override {
        return Get(key, defaultValue);
    }
    void SetLong(const std::string& key, std::int64_t value) override { _plain[key] = value; }
    float GetFloat(const std::string& key, float defaultValue) override { return Get(key, defaultValue); }
    void SetFloat(const std::string& key, float value) override { _plain[key] = value; }
    std::string GetString(const std::string& key, const std::string& defaultValue) override {
        return Get(key, defaultValue);
    }
    void SetString(const std::string& key, const std::string& value) override { _plain[key] = value; }
    void SetStringList(const std::string& key, const std::vector<std::string>& value) override {
        _plain[key] = value;
    }
    std::optional<std::vector<std::string>> GetStringList(const std::string& key) override {
        auto found = _plain.find(key);
        // A stored empty list comes back as an empty vector, whereas an absent key or another type
        // gives nullopt.
        if (found == _plain.end() || !std::holds_alternative<std::vector<std::string>>(found->second)) {
            return std::nullopt;
        }
        return std::get<std::vector<std::string>>(found->second);
    }

    void DeleteKey(const std::string& key) override {
        StorageBase::DeleteKey(key);
        _plain.erase(key);
    }
    void Clear() override {
        StorageBase::Clear();
        _plain.clear();
    }
    void Load(bool) override {}
    void Save(bool) override {
        // Counted before anything can throw, so failed attempts are included. Listeners run before
        // the forced failure, so values they set stay in _plain even when the save throws.
        ++saveCount;
        Saving().Invoke();
        if (failSaves) {
            throw std::runtime_error("InMemoryStorage: the write-out failed");
        }
    }

    // Every SetInt of `key`, in order.
    std::vector<int> IntWritesOf(const std::string& key) const {
        std::vector<int> values;
        for (const auto& [written, value] : intWrites) {
            if (written == key) {
                values.push_back(value);
            }
        }
        return values;
    }
    // A key held in both maps counts twice.
    int keyCount() const { return static_cast<int>(_plain.size() + _storage.size()); }

private:
    // T comes from the default's type and must match the stored alternative exactly, with no
    // numeric conversion: after SetInt("k", 5), GetLong("k", 7) returns 7.
    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        auto found = _plain.find(key);
        if (found == _plain.end() || !std::holds_alternative<T>(found->second)) {
            return defaultValue;
        }
        return std::get<T>(found->second);
    }

    std::map<std::string, Plain> _plain;
};

} // namespace Quillon::Testing
