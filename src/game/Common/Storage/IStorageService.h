#pragma once

#include "game/Common/Storage/DateTime.h"
#include "game/Common/Storage/StorageError.h"
#include "game/Common/Utilities/BetterEvent.h"

#include <any>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Quillon {

// Everything the game keeps between launches: typed values under string keys. Each key is read
// with the getter of the type it was written with; the store keeps no type of plain values.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    // Raised at the start of every write-out; its callbacks may still put values in.
    virtual BetterEvent<>& Saving() = 0;
    // Raised at the end of Load.
    virtual BetterEvent<>& Loaded() = 0;

    // A key a synchronising store must not synchronise.
    virtual void SetDontSync(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) = 0;

    virtual bool GetBool(const std::string& key) = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual int GetInt(const std::string& key) = 0;
    virtual int GetInt(const std::string& key, int defaultValue) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::int64_t GetLong(const std::string& key) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue) = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual float GetFloat(const std::string& key) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetStringList(const std::string& key, const std::vector<std::string>& value) = 0;
    // No list (nullopt) when the key is absent; a stored empty array gives an empty list.
    virtual std::optional<std::vector<std::string>> GetStringList(const std::string& key) = 0;
    virtual void SetDate(const std::string& key, DateTime date) = 0;
    // Tick 0 (0001-01-01 00:00:00) when the key is absent.
    virtual DateTime GetDate(const std::string& key) = 0;

    // Object values: held in memory for this run and written as envelopes on a write-out. The
    // type must be registered in StorageTypeRegistry for the write to name it.
    template <class T>
    void SetObject(const std::string& key, T value) {
        SetObjectValue(key, std::any(std::move(value)));
    }
    template <class T>
    T GetObject(const std::string& key) {
        return GetObject<T>(key, T{});
    }
    // The held value converted to T (numbers and strings convert into each other); the default
    // when nothing is held or the conversion fails, as does a number outside T's range. A held
    // empty value gives T{}.
    template <class T>
    T GetObject(const std::string& key, T defaultValue);

    virtual void DeleteKey(const std::string& key) = 0;
    virtual void Clear() = 0;
    virtual void SaveImmiediate() = 0;
    virtual void Save() = 0;
    virtual void Load(bool isCloudSync) = 0;

protected:
    virtual void SetObjectValue(const std::string& key, std::any value) = 0;
    // The held value, or null when the key holds none. Throws StorageError for an object whose
    // stored envelope could not be read back.
    virtual const std::any* FindObjectValue(const std::string& key) = 0;

private:
    template <class T>
    static std::optional<T> Convert(const std::any& held);
    template <class T, class U>
    static bool TryConvertFrom(const std::any& held, std::optional<T>& out);
    template <class T, class U>
    static bool FitsIn(U value);
};

template <class T>
T IStorageService::GetObject(const std::string& key, T defaultValue) {
    const std::any* held = FindObjectValue(key);
    if (held == nullptr) {
        return defaultValue;
    }
    if (!held->has_value()) {
        return T{};
    }
    std::optional<T> converted = Convert<T>(*held);
    return converted ? std::move(*converted) : std::move(defaultValue);
}

template <class T, class U>
bool IStorageService::TryConvertFrom(const std::any& held, std::optional<T>& out) {
    const U* value = std::any_cast<U>(&held);
    if (value == nullptr) {
        return false;
    }
    if constexpr (std::is_same_v<T, std::string>) {
        if constexpr (std::is_same_v<U, bool>) {
            out = *value ? "True" : "False";
        } else {
            out = std::to_string(*value);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        out = *value != U{};
    } else if (FitsIn<T>(*value)) {
        out = static_cast<T>(*value);
    }
    return true;
}

// Whether a number converts to T without leaving T's range: a narrowing cast would wrap or be
// undefined. A fraction is cut; NaN fits no integer.
template <class T, class U>
bool IStorageService::FitsIn(U value) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_integral_v<U>) {
        if constexpr (std::is_signed_v<U> && !std::is_signed_v<T>) {
            return value >= 0 && static_cast<std::make_unsigned_t<U>>(value) <= Limits::max();
        } else if constexpr (!std::is_signed_v<U> && std::is_signed_v<T>) {
            return value <= static_cast<std::make_unsigned_t<T>>(Limits::max());
        } else {
            return value >= Limits::min() && value <= Limits::max();
        }
    } else if constexpr (std::is_integral_v<T>) {
        // T's range is [-2^digits, 2^digits) or [0, 2^digits), bounds a long double holds exactly.
        const long double bound = std::ldexp(1.0L, Limits::digits);
        const long double whole = std::trunc(static_cast<long double>(value));
        return whole < bound && (std::is_signed_v<T> ? whole >= -bound : whole >= 0);
    } else if constexpr (std::is_floating_point_v<U>) {
        // Infinities and NaN carry over; a finite value beyond T's range does not.
        return !std::isfinite(value) || std::abs(static_cast<long double>(value)) <= Limits::max();
    } else {
        return true; // every integer is within a floating type's range
    }
}

template <class T>
std::optional<T> IStorageService::Convert(const std::any& held) {
    if (const T* exact = std::any_cast<T>(&held)) {
        return *exact;
    }
    std::optional<T> out;
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        if (TryConvertFrom<T, bool>(held, out) || TryConvertFrom<T, int>(held, out) ||
            TryConvertFrom<T, unsigned>(held, out) || TryConvertFrom<T, std::int64_t>(held, out) ||
            TryConvertFrom<T, std::uint64_t>(held, out) || TryConvertFrom<T, float>(held, out) ||
            TryConvertFrom<T, double>(held, out)) {
            return out;
        }
    }
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (const std::string* text = std::any_cast<std::string>(&held)) {
            T value{};
            const char* end = text->data() + text->size();
            auto [ptr, error] = std::from_chars(text->data(), end, value);
            if (error == std::errc() && ptr == end) {
                return value;
            }
        }
    }
    return std::nullopt;
}

} // namespace Quillon
