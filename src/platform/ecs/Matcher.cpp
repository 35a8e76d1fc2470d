/*
 * Builds matchers and tests entities against them. A builder fills some of the three index sets on
 * a new or copied matcher and ends in Update, which brings the sets into one fixed form and
 * derives the combined index list and the hash from them. Builders that take matchers first
 * flatten them into plain indices, and throw an EcsException when the outcome would not fit the
 * three sets. Chained calls work on a copy, so the matcher they are called on stays as it was.
 */
#include "platform/ecs/Matcher.h"

#include "platform/ecs/EcsException.h"
#include "platform/ecs/Entity.h"

#include <algorithm>

namespace Quillon {

namespace {
// std::unique drops only neighbouring duplicates, so the sort has to come first: 5, 2, 5 becomes
// 2, 5.
void SortUnique(std::vector<int>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}
} // namespace

// Flattens alternatives into one list: AllOf({4}) and AnyOf({1, 2}) give 4, 1, 2. Order and
// duplicates are left for the caller's Update. `into` only names the calling builder in the error.
std::vector<int> Matcher::Alternatives(std::initializer_list<Matcher> matchers, const char* into) {
    std::vector<int> indices;
    for (const Matcher& matcher : matchers) {
        if (matcher._allOf.size() == 1 && matcher._anyOf.empty() && matcher._noneOf.empty()) {
            indices.push_back(matcher._allOf.front());
        } else if (matcher._allOf.empty() && !matcher._anyOf.empty() && matcher._noneOf.empty()) {
            indices.insert(indices.end(), matcher._anyOf.begin(), matcher._anyOf.end());
        } else {
            // Compound matchers end here because flattening would change their meaning: "1 and 2,
            // or 3" is not "1 or 2 or 3". A matcher with no sets ends here too, and as its text is
            // empty the message spells it out.
            const std::string text = matcher.ToString();
            throw EcsException(std::string("Cannot use matcher '") + (text.empty() ? "(matches all)" : text) +
                                   "' in " + into + "!\nIt is not a single component or an any-of set.",
                               "Build compound conditions as AllOf(...).AndAnyOf(...).NoneOf(...) on "
                               "component indices.");
        }
    }
    return indices;
}

// Must run after every change to the three sets. Equality compares the sets element by element and
// the hash depends on order, so without the sorting AllOf({2, 1}) and AllOf({1, 2}) would count as
// different matchers.
void Matcher::Update() {
    SortUnique(_allOf);
    SortUnique(_anyOf);
    SortUnique(_noneOf);
    _indices = _allOf;
    _indices.insert(_indices.end(), _anyOf.begin(), _anyOf.end());
    _indices.insert(_indices.end(), _noneOf.begin(), _noneOf.end());
    // One index may stand in several sets, so the joined list is made unique again: all-of 1, 3
    // with none-of 3, 7 gives 1, 3, 7.
    SortUnique(_indices);
    std::size_t hash = 0x9e3779b9u;
    auto mix = [&hash](const std::vector<int>& values, std::size_t salt) {
        // The salt goes in even for an empty set and marks where each set starts, so that
        // AllOf({3}) and AnyOf({3}) feed the hash differently.
        hash ^= salt + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
        for (int value : values) {
            hash ^= static_cast<std::size_t>(value) + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
        }
    };
    mix(_allOf, 1);
    mix(_anyOf, 2);
    mix(_noneOf, 3);
    _hash = hash;
}

Matcher Matcher::AllOf(std::initializer_list<int> indices) {
    Matcher matcher;
    matcher._allOf = indices;
    matcher.Update();
    return matcher;
}

Matcher Matcher::AllOf(std::initializer_list<Matcher> matchers) {
    // All of them: their all-ofs and none-ofs add up; an any-of of one component is an all-of,
    // and only one distinct wider any-of fits into a single matcher.
    Matcher matcher;
    // Points into the argument list, which outlives the loop; it is kept to name the earlier
    // matcher in the error.
    const Matcher* anyOfOwner = nullptr;
    for (const Matcher& part : matchers) {
        matcher._allOf.insert(matcher._allOf.end(), part._allOf.begin(), part._allOf.end());
        matcher._noneOf.insert(matcher._noneOf.end(), part._noneOf.begin(), part._noneOf.end());
        if (part._anyOf.size() == 1) {
            matcher._allOf.push_back(part._anyOf.front());
        } else if (!part._anyOf.empty()) {
            // Each part's any-of set is already sorted and unique, so a plain comparison is
            // enough: AnyOf({2, 1}) merges with AnyOf({1, 2}), while AnyOf({1, 2}) with AnyOf({2,
            // 3}) throws.
            if (anyOfOwner != nullptr && part._anyOf != matcher._anyOf) {
                throw EcsException("Cannot merge '" + anyOfOwner->ToString() + "' and '" + part.ToString() +
                                       "' in AllOf!\nTwo any-of sets cannot be expressed by one matcher.",
                                   "Give at most one of the matchers an any-of set of several components.");
            }
            anyOfOwner = &part;
            matcher._anyOf = part._anyOf;
        }
    }
    // Names come from the first matcher alone and affect just the text of ToString, not equality
    // or hash. An empty list has no first matcher to read.
    if (matchers.size() > 0) {
        matcher._componentNames = matchers.begin()->_componentNames;
    }
    matcher.Update();
    return matcher;
}

// A single index stays an any-of: AnyOf({3}) matches the same entities as AllOf({3}) but does not
// compare equal to it.
Matcher Matcher::AnyOf(std::initializer_list<int> indices) {
    Matcher matcher;
    matcher._anyOf = indices;
    matcher.Update();
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<Matcher> matchers) {
    Matcher matcher;
    matcher._anyOf = Alternatives(matchers, "AnyOf");
    if (matchers.size() > 0) {
        matcher._componentNames = matchers.begin()->_componentNames;
    }
    matcher.Update();
    return matcher;
}

// Widens the any-of set already there instead of adding a second condition: AnyOf({1,
// 2}).AndAnyOf({3}) also matches an entity that has only 3.
Matcher Matcher::AndAnyOf(std::initializer_list<int> indices) const {
    Matcher matcher = *this;
    matcher._anyOf.insert(matcher._anyOf.end(), indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::AndAnyOf(std::initializer_list<Matcher> matchers) const {
    Matcher matcher = *this;
    std::vector<int> merged = Alternatives(matchers, "AndAnyOf");
    matcher._anyOf.insert(matcher._anyOf.end(), merged.begin(), merged.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const {
    Matcher matcher = *this;
    matcher._noneOf.insert(matcher._noneOf.end(), indices.begin(), indices.end());
    matcher.Update();
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<Matcher> matchers) const {
    Matcher matcher = *this;
    // None of the alternatives: not (a or b) is none of a and none of b.
    std::vector<int> merged = Alternatives(matchers, "NoneOf");
    matcher._noneOf.insert(matcher._noneOf.end(), merged.begin(), merged.end());
    matcher.Update();
    return matcher;
}

// Each set can only rule an entity out, so a matcher with no sets matches every entity.
bool Matcher::Matches(const Entity& entity) const {
    for (int index : _allOf) {
        if (!entity.HasComponent(index)) {
            return false;
        }
    }
    // An empty any-of set means no such condition; without this test it would reject every entity.
    if (!_anyOf.empty()) {
        bool any = false;
        for (int index : _anyOf) {
            if (entity.HasComponent(index)) {
                any = true;
                break;
            }
        }
        if (!any) {
            return false;
        }
    }
    for (int index : _noneOf) {
        if (entity.HasComponent(index)) {
            return false;
        }
    }
    return true;
}

// Lists the non-empty sets joined by dots, such as "AllOf(1, 2).NoneOf(5)"; a matcher with no sets
// gives an empty string.
std::string Matcher::ToString() const {
    auto list = [this](const char* label, const std::vector<int>& values) {
        std::string text = label;
        text += "(";
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i > 0) {
                text += ", ";
            }
            int index = values[i];
            // An index beyond the name list, or any index when no names were set, is printed as
            // its number.
            if (_componentNames != nullptr && index < static_cast<int>(_componentNames->size())) {
                text += (*_componentNames)[index];
            } else {
                text += std::to_string(index);
            }
        }
        return text + ")";
    };
    std::string text;
    if (!_allOf.empty()) {
        text += list("AllOf", _allOf);
    }
    if (!_anyOf.empty()) {
        text += (text.empty() ? "" : ".") + list("AnyOf", _anyOf);
    }
    if (!_noneOf.empty()) {
        text += (text.empty() ? "" : ".") + list("NoneOf", _noneOf);
    }
    return text;
}

// The trigger holds its own copy of the matcher, so it does not depend on this one staying alive.
TriggerOnEvent Matcher::Added() const {
    return {*this, GroupEvent::Added};
}
TriggerOnEvent Matcher::Removed() const {
    return {*this, GroupEvent::Removed};
}
TriggerOnEvent Matcher::AddedOrRemoved() const {
    return {*this, GroupEvent::AddedOrRemoved};
}

} // namespace Quillon
