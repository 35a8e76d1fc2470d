/*
 * Passes typed values through to PrefsStore and leaves object values in the base class's _storage
 * and _objects until Save turns them into envelopes. The getters for bool, int, float and string
 * tolerate a key held as another type: they log once and let PrefsStore answer. Longs and string
 * lists travel as text, so their getters throw StorageError when that text is of another type or
 * cannot be parsed, and dates follow the long path through the base class.
 */
#include "game/Common/Storage/PlayerSettingsStorage.h"

#include "game/Common/Storage/StorageJson.h"
#include "platform/async/Log.h"
#include "platform/prefs/PrefsStore.h"

#include <charconv>

namespace Quillon {

PlayerSettingsStorage::PlayerSettingsStorage(PrefsStore& prefs) : _prefs(prefs) {
    // The base part is already built here, so the virtual call runs this class's Load; _objects is
    // still empty and there is nothing to unbox.
    Load(false);
}

bool PlayerSettingsStorage::HasKey(const std::string& key) {
    return _prefs.HasKey(key);
}

bool PlayerSettingsStorage::GetBool(const std::string& key, bool defaultValue) {
    WarnIfHeldAsOtherType(key, PrefsType::Int);
    return _prefs.GetInt(key, defaultValue ? 1 : 0) != 0;
}

void PlayerSettingsStorage::SetBool(const std::string& key, bool value) {
    _prefs.SetInt(key, value ? 1 : 0);
}

int PlayerSettingsStorage::GetInt(const std::string& key, int defaultValue) {
    WarnIfHeldAsOtherType(key, PrefsType::Int);
    return _prefs.GetInt(key, defaultValue);
}

void PlayerSettingsStorage::SetInt(const std::string& key, int value) {
    _prefs.SetInt(key, value);
}

// The default stands in only for an absent key; a present one must parse as a whole. "-42" gives
// -42, while "12x" stops at the x, leaves ptr short of end and throws, as does a number beyond 64
// bits.
std::int64_t PlayerSettingsStorage::GetLong(const std::string& key, std::int64_t defaultValue) {
    if (!_prefs.HasKey(key)) {
        return defaultValue;
    }
    const std::string text = StoredText(key, "a decimal 64-bit integer");
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value, 10);
    if (text.empty() || error != std::errc() || ptr != end) {
        throw StorageError("storage: key \"" + key + "\": stored value \"" + text +
                           "\" is not a decimal 64-bit integer");
    }
    return value;
}

void PlayerSettingsStorage::SetLong(const std::string& key, std::int64_t value) {
    _prefs.SetString(key, std::to_string(value));
}

float PlayerSettingsStorage::GetFloat(const std::string& key, float defaultValue) {
    WarnIfHeldAsOtherType(key, PrefsType::Float);
    return _prefs.GetFloat(key, defaultValue);
}

void PlayerSettingsStorage::SetFloat(const std::string& key, float value) {
    _prefs.SetFloat(key, value);
}

std::string PlayerSettingsStorage::GetString(const std::string& key, const std::string& defaultValue) {
    WarnIfHeldAsOtherType(key, PrefsType::String);
    return _prefs.GetString(key, defaultValue);
}

void PlayerSettingsStorage::SetString(const std::string& key, const std::string& value) {
    _prefs.SetString(key, value);
}

void PlayerSettingsStorage::SetStringList(const std::string& key, const std::vector<std::string>& value) {
    std::string text;
    // Encoding finishes before the store is touched, so a failure leaves the old list in place;
    // the rethrow adds the key to the message.
    try {
        text = StorageJson::EncodeStringList(value);
    } catch (const StorageError& error) {
        throw StorageError("storage: key \"" + key + "\": " + error.what());
    }
    _prefs.SetString(key, text);
}

std::optional<std::vector<std::string>> PlayerSettingsStorage::GetStringList(const std::string& key) {
    if (!_prefs.HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = StoredText(key, "a JSON array of strings");
    try {
        return StorageJson::DecodeStringList(text);
    } catch (const StorageError& error) {
        throw StorageError("storage: key \"" + key +
                           "\": stored value is not a JSON array of strings: " + error.what());
    }
}

// An absent key gives an empty string, which is why both callers test HasKey first.
std::string PlayerSettingsStorage::StoredText(const std::string& key, const char* what) const {
    std::optional<PrefsValue> stored = _prefs.Find(key);
    if (stored && TypeOf(*stored) != PrefsType::String) {
        throw StorageError("storage: key \"" + key + "\": holds a " + PrefsTypeName(TypeOf(*stored)) +
                           ", expected a string with " + what);
    }
    return stored ? std::get<std::string>(*stored) : std::string();
}

void PlayerSettingsStorage::WarnIfHeldAsOtherType(const std::string& key, PrefsType readAs) {
    std::optional<PrefsType> held = _prefs.TypeOfKey(key);
    // The insert comes last so that only a mismatched key is remembered; its second is false when
    // the key was already there, which silences repeats even if a later read asks for yet another
    // type.
    if (!held || *held == readAs || !_keysWarnedOfType.insert(key).second) {
        return;
    }
    auto withArticle = [](PrefsType type) {
        return std::string(type == PrefsType::Int ? "an " : "a ") + PrefsTypeName(type);
    };
    Log::Warning("storage: key \"" + key + "\" holds " + withArticle(*held) + " but is read as " +
                 withArticle(readAs) +
                 "; the default is used, and the stored value is replaced when the key "
                 "is next written");
}

void PlayerSettingsStorage::Clear() {
    // Both halves must go: object values left in memory would be written back by the next Save.
    StorageBase::Clear();
    _prefs.DeleteAll();
}

void PlayerSettingsStorage::Load(bool isCloudSync) {
    // Unboxing precedes the event so that Loaded callbacks find values rather than envelope text.
    UnboxObjects();
    _loadedEvent.Invoke();
}

void PlayerSettingsStorage::Save(bool immiediate) {
    // Raised before anything is written, so objects set by a callback still get into the key list
    // and the loop below.
    _savingEvent.Invoke();
    _prefs.SetString(ObjectsKey, StorageJson::EncodeStringList(_objects));
    for (const std::string& key : _objects) {
        std::any boxed = BoxObject(key, _storage, _objects);
        // BoxObject gives an empty any for a value it cannot write; the cast is then null and the
        // key is skipped.
        if (const auto* envelope = std::any_cast<std::string>(&boxed)) {
            _prefs.SetString(key, *envelope);
        }
    }
    _prefs.Save();
}

} // namespace Quillon
