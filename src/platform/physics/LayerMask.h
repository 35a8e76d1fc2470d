#pragma once

#include "platform/reflect/ValueType.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Quillon {

// A set of physics layers as a bit mask, and the layer names of the physics world (Physics). Layers
// 0, 1, 2, 4 and 5 carry their usual built-in names; the project names the others at start-up.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // The mask of the named layers; names no layer has are left out.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    template <class... Names>
    static int GetMask(const Names&... layerNames) {
        return GetMask({std::string_view(layerNames)...});
    }

    // Names (or, with an empty name, unnames) a layer. Throws std::out_of_range for a layer outside 0..31.
    static void SetLayerName(int layer, std::string name);
};

// A layer mask field reads and writes as a plain integer.
template <>
struct ValueTraits<LayerMask> {
    class Type final : public NumberType {
    public:
        Type() : NumberType(ValueKind::Int, typeid(LayerMask)) {}
        void Copy(void* destination, const void* source) const override {
            *static_cast<LayerMask*>(destination) = *static_cast<const LayerMask*>(source);
        }
        double Get(const void* value) const override { return static_cast<const LayerMask*>(value)->value; }
        void Set(void* value, double number) const override {
            static_cast<LayerMask*>(value)->value = static_cast<int>(static_cast<long long>(number));
        }
        // Signed or unsigned 32 bits: 4294967295 and -1 are both every layer.
        bool Holds(double number) const override {
            return std::floor(number) == number && number >= -2147483648.0 && number <= 4294967295.0;
        }
        std::string Range() const override { return "-2147483648..4294967295"; }
    };
    static const ValueType& Get() {
        static const Type type;
        return type;
    }
};

} // namespace Quillon
