#pragma once
#ifndef QUILLON_MODULE_ANIMATION_INTERNAL
#error "animation/internal/JsonChecks.h is private to the animation module; use its public headers"
#endif

// Private to the animation module: reading designer JSON while collecting every problem with its
// place ("<file>: <where><problem>") instead of stopping at the first.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillon::animation {

std::string Quote(std::string_view text);
// "\"ten\"", "2.5", "true", "an object", "an array"
std::string Describe(const nlohmann::json& value);
// "0", "0.5", "1e+06"
std::string Number(float value);
// "field "<key>": "
std::string Field(std::string_view key);
// "a, b or c"
std::string Join(std::initializer_list<const char*> names);

class JsonChecks {
public:
    JsonChecks(const std::string& file, std::vector<std::string>& errors)
        : _file(file), _errors(errors), _first(errors.size()) {}

    const std::string& file() const { return _file; }
    bool failed() const { return _errors.size() > _first; }
    void Fail(const std::string& where, const std::string& problem);

    // Reports every key of `object` that is not in `allowed`.
    void CheckKeys(const nlohmann::json& object, std::initializer_list<std::string_view> allowed,
                   const std::string& where);
    bool IsObject(const nlohmann::json& value, const std::string& where);
    // False (reported) when present and not an array, or required and absent; false when absent.
    bool IsArray(const nlohmann::json& object, const char* key, const std::string& where, bool required);
    std::optional<std::string> String(const nlohmann::json& object, const char* key, const std::string& where,
                                      bool required);
    // `fallback` when absent or wrong; at least `minimum` (above it when `above`) when given.
    float Number(const nlohmann::json& object, const char* key, const std::string& where, float fallback,
                 std::optional<float> minimum = std::nullopt, bool above = false);
    bool Bool(const nlohmann::json& object, const char* key, const std::string& where, bool fallback);

private:
    const std::string& _file;
    std::vector<std::string>& _errors;
    std::size_t _first;
};

} // namespace Quillon::animation
