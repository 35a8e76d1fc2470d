/*
 * Keeps object values in _storage and their keys, in order of first insertion, in _objects, and
 * converts between live values and envelope text. On the way out BoxObject finds the type's entry
 * in StorageTypeRegistry and wraps its JSON; on the way in UnboxObjects looks the name up and
 * replaces the text with the value. An envelope that cannot be read becomes an UnreadObject, which
 * makes reads of that key throw while BoxObject hands back its original text.
 */
#include "game/Common/Storage/StorageBase.h"

#include "game/Common/Storage/StorageJson.h"
#include "game/Common/Storage/StorageTypeRegistry.h"
#include "platform/async/Log.h"
#include "platform/di/TypeName.h"

#include <algorithm>

namespace Quillon {

namespace {
constexpr int kEventCapacity = 10;
}

std::string StorageBase::ObjectEntry::ToJson() const {
    return StorageJson::EncodeStringObject({{"type", type}, {"json", json}});
}

// Members may come in either order and unknown names are ignored, but both "type" and "json" must
// be present.
std::optional<StorageBase::ObjectEntry> StorageBase::ObjectEntry::FromJson(const std::string& text) {
    auto members = StorageJson::TryDecodeStringObject(text);
    if (!members) {
        return std::nullopt;
    }
    std::optional<std::string> type;
    std::optional<std::string> json;
    for (auto& [name, value] : *members) {
        if (name == "type") {
            type = std::move(value);
        } else if (name == "json") {
            json = std::move(value);
        }
    }
    if (!type || !json) {
        return std::nullopt;
    }
    return ObjectEntry{std::move(*type), std::move(*json)};
}

StorageBase::StorageBase() : _savingEvent(kEventCapacity), _loadedEvent(kEventCapacity) {}

bool StorageBase::IsObjectKey(const std::string& key) const {
    return std::find(_objects.begin(), _objects.end(), key) != _objects.end();
}

void StorageBase::SetObjectValue(const std::string& key, std::any value) {
    // A key is listed once, so setting it again replaces the value, an UnreadObject included, and
    // keeps its place in the write order.
    if (!IsObjectKey(key)) {
        _objects.push_back(key);
    }
    _storage[key] = std::move(value);
}

// The pointer leads into _storage: it survives the insertion of other keys, but not the deletion
// of this one or a Clear.
const std::any* StorageBase::FindObjectValue(const std::string& key) {
    auto it = _storage.find(key);
    if (it == _storage.end()) {
        return nullptr;
    }
    if (const auto* unread = std::any_cast<UnreadObject>(&it->second)) {
        throw StorageError(unread->problem);
    }
    return &it->second;
}

void StorageBase::DeleteKey(const std::string& key) {
    // Map and list are changed together, otherwise the key would still be listed as an object with
    // no value behind it.
    _storage.erase(key);
    std::erase(_objects, key);
}

void StorageBase::Clear() {
    _storage.clear();
    _objects.clear();
}

std::vector<std::string> StorageBase::UnreadObjectKeys() const {
    std::vector<std::string> keys;
    for (const std::string& key : _objects) {
        auto it = _storage.find(key);
        if (it != _storage.end() && std::any_cast<UnreadObject>(&it->second) != nullptr) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::any StorageBase::BoxObject(const std::string& key,
                                const std::unordered_map<std::string, std::any>& storage,
                                const std::vector<std::string>& objects) {
    auto it = storage.find(key);
    const bool isObject = std::find(objects.begin(), objects.end(), key) != objects.end();
    if (!isObject) {
        return it == storage.end() ? std::any() : it->second;
    }
    if (it == storage.end() || !it->second.has_value()) {
        return {};
    }
    const std::any& value = it->second;
    // Tested before the registry lookup, since UnreadObject is a private wrapper and the text to
    // write is the one it kept.
    if (const auto* unread = std::any_cast<UnreadObject>(&value)) {
        return unread->envelope;
    }
    const StorageTypeRegistry::Entry* type = StorageTypeRegistry::Instance().FindByType(value.type());
    if (type == nullptr) {
        Log::Warning("storage: key \"" + key + "\": not written: " + TypeName(value.type()) +
                     " is not a registered storage type");
        return {};
    }
    try {
        return ObjectEntry{type->name, type->toJson(value)}.ToJson();
    } catch (const std::exception& error) {
        // The exception stops here, so one value that fails to serialise does not keep a caller's
        // loop from boxing the rest.
        Log::Warning("storage: key \"" + key + "\": not written: " + error.what());
        return {};
    }
}

void StorageBase::UnboxObjects() {
    for (const std::string& key : _objects) {
        auto it = _storage.find(key);
        if (it == _storage.end()) {
            continue;
        }
        const auto* text = std::any_cast<std::string>(&it->second);
        // Values that are already live, and UnreadObject entries from an earlier pass, are not
        // strings and are left alone, so a repeated call does not decode them again.
        if (text == nullptr) {
            continue;
        }
        std::optional<ObjectEntry> entry = ObjectEntry::FromJson(*text);
        if (!entry) {
            continue;
        }
        std::string problem;
        const StorageTypeRegistry::Entry* type = StorageTypeRegistry::Instance().FindByName(entry->type);
        if (type == nullptr) {
            problem = "storage: key \"" + key + "\": the stored object has type \"" + entry->type +
                      "\", which is not a registered storage type; the stored value is kept unread";
        } else {
            try {
                // The assignment destroys the string that text points to, hence the immediate
                // continue. If fromJson throws, the assignment has not happened and text is still
                // valid below.
                it->second = type->fromJson(entry->json);
                continue;
            } catch (const std::exception& error) {
                problem = "storage: key \"" + key + "\": the stored " + entry->type + " could not be read (" +
                          error.what() + "); the stored value is kept unread";
            }
        }
        Log::Error(problem);
        // The new UnreadObject copies *text before the assignment replaces the string it points
        // to; the problem is logged first because it is moved from here.
        it->second = UnreadObject{std::move(*entry), *text, std::move(problem)};
    }
}

} // namespace Quillon
