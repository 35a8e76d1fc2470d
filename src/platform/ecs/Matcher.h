#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace Quillon {

class Entity;
struct TriggerOnEvent;

// Which entities a group holds: all of some components, any of others, none of a third set.
// A value type; contexts cache one group per distinct matcher.
// Matchers given as arguments are merged by meaning: AllOf(matchers) matches what every one of
// them matches; AnyOf, AndAnyOf and NoneOf take matchers that stand for one component or one
// any-of set. What a single matcher cannot express is refused with an EcsException.
class Matcher {
public:
    Matcher() = default;

    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(std::initializer_list<Matcher> matchers);
    static Matcher AnyOf(std::initializer_list<int> indices);
    static Matcher AnyOf(std::initializer_list<Matcher> matchers);
    Matcher AndAnyOf(std::initializer_list<int> indices) const;
    Matcher AndAnyOf(std::initializer_list<Matcher> matchers) const;
    Matcher NoneOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(std::initializer_list<Matcher> matchers) const;

    bool Matches(const Entity& entity) const;

    const std::vector<int>& allOfIndices() const { return _allOf; }
    const std::vector<int>& anyOfIndices() const { return _anyOf; }
    const std::vector<int>& noneOfIndices() const { return _noneOf; }
    // Every index the matcher looks at, sorted and unique.
    const std::vector<int>& indices() const { return _indices; }

    void SetComponentNames(const std::vector<std::string>* names) { _componentNames = names; }
    std::string ToString() const;

    TriggerOnEvent Added() const;
    TriggerOnEvent Removed() const;
    TriggerOnEvent AddedOrRemoved() const;

    bool operator==(const Matcher& other) const {
        return _allOf == other._allOf && _anyOf == other._anyOf && _noneOf == other._noneOf;
    }
    std::size_t hash() const { return _hash; }

private:
    // The components a matcher stands for as alternatives, or an error when it is compound.
    static std::vector<int> Alternatives(std::initializer_list<Matcher> matchers, const char* into);
    void Update();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    std::size_t _hash = 0;
    const std::vector<std::string>* _componentNames = nullptr;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.hash(); }
};

enum class GroupEvent { Added, Removed, AddedOrRemoved };

struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent;
};

} // namespace Quillon
