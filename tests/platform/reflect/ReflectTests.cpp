/*
 * Registers a few small types with the reflection system and then uses them only through it:
 * looked up by name, read and written field by field, filled from JSON and written back. One class
 * holds a field of every kind the tests cover, so most tests load a short JSON text into it and
 * compare its members or the exact error message. The parser and the Euler angle conversion are
 * also tested on their own. The registry is shared by the whole process, so a change one test
 * makes there is still in place for the tests that run after it.
 */
#include "platform/reflect/ConfigAsset.h"
#include "platform/reflect/Euler.h"
#include "platform/reflect/Reflect.h"
#include "platform/reflect/ValueRef.h"
#include "platform/reflect/internal/JsonIO.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace Quillon {
namespace ReflectTests {

// The gap matters: 2 lies between the smallest and largest value but names no member, so a check
// of the range alone would let it through.
enum class Ease { Linear, InQuad, OutQuad = 5 };

// A plain struct without a base class, used both as a list element and as a direct member. Its own
// list makes error paths with two indexes possible, such as "waves[0].eases[1]".
struct Wave {
    int count = 0;
    float delay = 0;
    std::vector<Ease> eases;
};

// Deriving from ConfigAsset is what sets its category to Config; ReflectBase below, which derives
// from Reflectable directly, is reported as a Component.
class Everything : public ConfigAsset {
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    double precise = 0;
    std::string label;
    Ease ease = Ease::Linear;
    glm::vec2 v2{0};
    glm::ivec2 range{0};
    glm::vec3 v3{0};
    glm::vec4 v4{0};
    // The glm constructor takes w first, so this is the rotation that turns nothing.
    glm::quat rotation{1, 0, 0, 0};
    Color tint;
    std::vector<int> numbers;
    std::vector<Wave> waves;
    Wave first;
};

// With ReflectDerived this forms a pair that shows how inherited fields are listed and reached.
class ReflectBase : public Reflectable {
public:
    int health = 10;
};

class ReflectDerived : public ReflectBase {
public:
    float armour = 0.5f;
};

} // namespace ReflectTests

using namespace ReflectTests;

// Registration takes the field names as strings, and these are the names JSON and FieldOf use.
// ReflectDerived names its base here; its list holds only its own field, and the inherited
// "health" comes in through base.
QUILLON_REFLECT_ENUM(ReflectTests::Ease, Linear, InQuad, OutQuad)
QUILLON_REFLECT_STRUCT(Wave, field("count", &Wave::count), field("delay", &Wave::delay),
                       field("eases", &Wave::eases))
QUILLON_REFLECT(Everything, field("flag", &Everything::flag), field("count", &Everything::count),
                field("speed", &Everything::speed), field("precise", &Everything::precise),
                field("label", &Everything::label), field("ease", &Everything::ease),
                field("v2", &Everything::v2), field("range", &Everything::range),
                field("v3", &Everything::v3), field("v4", &Everything::v4),
                field("rotation", &Everything::rotation), field("tint", &Everything::tint),
                field("numbers", &Everything::numbers), field("waves", &Everything::waves),
                field("first", &Everything::first))
QUILLON_REFLECT(ReflectBase, executionOrder(-50), field("health", &ReflectBase::health))
QUILLON_REFLECT(ReflectDerived, base<ReflectBase>(), field("armour", &ReflectDerived::armour))

namespace {

// The reference is to the base class only, so the type is looked up from the object itself. Fields
// the JSON does not mention keep their value, which lets the tests pass only the ones they need.
void Load(Reflectable& object, const std::string& json) {
    const TypeInfo& type = *TypeInfoOf(object);
    internal::JsonReadContext context;
    internal::ReadFields(type, type.Self(object), internal::ParseJson(json, "test"), context, {"type"});
}

// Each call loads into a new object, so cases cannot affect each other. An empty result means the
// load went through, which fails a comparison with any expected message.
std::string LoadError(const std::string& json) {
    Everything target;
    try {
        Load(target, json);
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

TEST(TypeRegistry, FindsRegisteredTypesByNameAndByCppType) {
    const TypeInfo& everything = TypeRegistry::instance().Get("Everything");
    // Compares addresses: both lookups must lead to the same TypeInfo and not to two equal ones.
    EXPECT_EQ(&everything, TypeOf<Everything>());
    EXPECT_EQ(everything.category(), TypeCategory::Config);
    EXPECT_EQ(TypeOf<Wave>()->category(), TypeCategory::Struct);
    EXPECT_EQ(TypeOf<Ease>()->category(), TypeCategory::Enum);
    EXPECT_EQ(TypeOf<ReflectBase>()->category(), TypeCategory::Component);
    EXPECT_EQ(TypeOf<ReflectBase>()->executionOrder(), -50);
    EXPECT_THROW(TypeRegistry::instance().Get("Nope"), std::runtime_error);

    // Create returns a pointer to the base class; the cast proves that the object behind it really
    // is an Everything.
    std::unique_ptr<Reflectable> made = everything.Create();
    EXPECT_NE(dynamic_cast<Everything*>(made.get()), nullptr);
}

TEST(TypeRegistry, ListsFieldsInRegistrationOrderWithTheBaseFirst) {
    std::vector<std::string> names;
    for (const FieldInfo& field : TypeOf<ReflectDerived>()->fields()) {
        names.push_back(field.name());
    }
    // The base comes first although only ReflectDerived was asked for its fields. IsA then holds
    // in one direction only, from the derived type to its base.
    EXPECT_EQ(names, (std::vector<std::string>{"health", "armour"}));
    EXPECT_TRUE(TypeOf<ReflectDerived>()->IsA(*TypeOf<ReflectBase>()));
    EXPECT_FALSE(TypeOf<ReflectBase>()->IsA(*TypeOf<ReflectDerived>()));

    ReflectDerived derived;
    FieldOf(derived, "health").value(25);
    EXPECT_EQ(derived.health, 25);
}

TEST(TypeRegistry, TheExecutionOrderIsARegistrySetting) {
    // The new order stays in the registry after this test. No other test here reads the order of
    // ReflectDerived; one that did would depend on which runs first.
    TypeRegistry::instance().SetExecutionOrder("ReflectDerived", 7);
    EXPECT_EQ(TypeOf<ReflectDerived>()->executionOrder(), 7);
    EXPECT_THROW(TypeRegistry::instance().SetExecutionOrder("Nope", 1), std::runtime_error);
}

TEST(ValueRef, ReadsAndWritesFieldsByNameWithTheirTypes) {
    Everything target;
    // The template type is taken from the argument and has to be the field's own, hence 2.5f and
    // an explicit std::string. A literal without them would pass a double or a character pointer.
    // Reading the float as int throws for the same reason.
    FieldOf(target, "speed").value(2.5f);
    FieldOf(target, "label").value(std::string("hello"));
    EXPECT_EQ(target.speed, 2.5f);
    EXPECT_EQ(FieldOf(target, "label").value<std::string>(), "hello");
    EXPECT_THROW(FieldOf(target, "speed").value<int>(), std::logic_error);
    EXPECT_THROW(FieldOf(target, "nope"), std::invalid_argument);

    // number() goes through double and fits itself to the field, so the same call serves an int
    // and a double. 0.125 is exact in binary, which allows the comparison by equality.
    FieldOf(target, "count").number(4);
    FieldOf(target, "precise").number(0.125);
    EXPECT_EQ(target.count, 4);
    EXPECT_EQ(FieldOf(target, "precise").number(), 0.125);

    ValueRef ease = FieldOf(target, "ease");
    ease.enumName("OutQuad");
    EXPECT_EQ(target.ease, Ease::OutQuad);
    EXPECT_EQ(ease.enumName(), "OutQuad");
    EXPECT_THROW(ease.enumName("Bounce"), std::invalid_argument);

    ValueRef waves = FieldOf(target, "waves");
    waves.ResizeList(2);
    // Each step gives a reference into the object, so the chain ends in target.waves[1].count
    // itself. With two elements the valid indexes are 0 and 1, and index 2 throws.
    waves.ListElement(1).Field("count").value(9);
    EXPECT_EQ(target.waves[1].count, 9);
    EXPECT_THROW(waves.ListElement(2), std::out_of_range);

    FieldOf(target, "v3").FromJson("[1, 2, 3]");
    EXPECT_EQ(target.v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(FieldOf(target, "numbers").ToJson(), "[]");
}

TEST(JsonReading, FillsEveryFieldKind) {
    Everything target;
    // Covers the looser forms too: a whole number for a double, a colour as hex text, and enum
    // values given by name or by number within one list.
    Load(target, R"({
        "flag": true, "count": 3, "speed": 1.5, "precise": 2, "label": "x", "ease": "InQuad",
        "v2": [1, 2], "range": [3, 7], "v3": [1, 2, 3], "v4": [1, 2, 3, 4], "rotation": [0, 90, 0], "tint": "#FF000080",
        "numbers": [4, 5], "waves": [{"count": 2, "delay": 0.5, "eases": ["OutQuad", 0]}],
        "first": {"count": 1}
    })");
    EXPECT_TRUE(target.flag);
    EXPECT_EQ(target.count, 3);
    EXPECT_EQ(target.speed, 1.5f);
    EXPECT_EQ(target.precise, 2.0);
    EXPECT_EQ(target.label, "x");
    EXPECT_EQ(target.ease, Ease::InQuad);
    EXPECT_EQ(target.range, glm::ivec2(3, 7));
    EXPECT_EQ(target.v4, glm::vec4(1, 2, 3, 4));
    // The three numbers are angles in degrees. A turn of 90 about Y takes +Z to +X, so the result
    // is close to (1, 0, 0).
    const glm::vec3 forward = target.rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(forward.x, 1, 1e-5);
    EXPECT_NEAR(forward.z, 0, 1e-5);
    EXPECT_EQ(target.tint.r, 1.0f);
    // The last hex pair is alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(target.tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(target.numbers, (std::vector<int>{4, 5}));
    ASSERT_EQ(target.waves.size(), 1u);
    EXPECT_EQ(target.waves[0].eases, (std::vector<Ease>{Ease::OutQuad, Ease::Linear}));
    EXPECT_EQ(target.first.count, 1);
}

// Messages are compared whole. The field is given by its full path from the top object, with list
// indexes from 0, so in the list of two waves the misspelt member is "waves[1].cont". Unknown
// names are refused and not skipped.
TEST(JsonReading, NamesTheFieldAndTheProblem) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (auto [json, message] : {
             Case{R"({"count": "ten"})", R"(field "count": expected a number, got "ten")"},
             Case{R"({"count": 2.5})", R"(field "count": expected a whole number, got 2.5)"},
             Case{R"({"flag": 1})", R"(field "flag": expected true or false, got 1)"},
             Case{R"({"label": 5})", R"(field "label": expected a string, got 5)"},
             Case{R"({"v3": [1, 2]})", R"(field "v3": expected an array of 3 numbers, got [1,2])"},
             Case{R"({"range": [1, 2.5]})",
                  R"(field "range": expected an array of 2 whole numbers, got [1,2.5])"},
             Case{R"({"ease": "Bounce"})",
                  R"(field "ease": expected one of Linear, InQuad, OutQuad (or its number), got "Bounce")"},
             Case{R"({"numbers": [1, "x"]})", R"(field "numbers[1]": expected a number, got "x")"},
             Case{R"({"waves": [{"count": 1}, {"cont": 1}]})", R"(unknown field "waves[1].cont")"},
             Case{R"({"first": 3})", R"(field "first": expected an object, got 3)"},
             Case{R"({"tint": "red"})",
                  R"(field "tint": expected a colour ([r, g, b], [r, g, b, a] or "#RRGGBB[AA]"), got "red")"},
             Case{R"({"colour": [1, 1, 1]})", R"(unknown field "colour")"},
         }) {
        EXPECT_EQ(LoadError(json), message) << json;
    }
}

// Here the value has the right kind but not the right size, and the message adds the allowed
// range. Enums list their names instead.
TEST(JsonReading, RefusesNumbersTheFieldCannotHold) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (
        auto [json, message] : {
            // Some of these catch careless conversions: 9223372036854775808 is one more than a
            // signed 64-bit integer holds, and 18446744073709551615 would turn into -1 if cast to
            // one. The value -1e20 arrives as a floating point number although it is whole.
            Case{R"({"count": 3000000000})",
                 R"(field "count": expected a whole number in -2147483648..2147483647, got 3000000000)"},
            Case{
                R"({"count": 9223372036854775808})",
                R"(field "count": expected a whole number in -2147483648..2147483647, got 9223372036854775808)"},
            Case{R"({"count": -1e20})",
                 R"(field "count": expected a whole number in -2147483648..2147483647, got -1e+20)"},
            Case{R"({"speed": 1e300})",
                 R"(field "speed": expected a number in -3.40282e+38..3.40282e+38, got 1e+300)"},
            Case{
                R"({"v3": [0, -1e39, 0]})",
                R"(field "v3": expected an array of 3 numbers in -3.40282e+38..3.40282e+38, got [0,-1e+39,0])"},
            Case{
                R"({"tint": [1, 1, 1e300]})",
                R"(field "tint": expected a colour ([r, g, b], [r, g, b, a] or "#RRGGBB[AA]") in -3.40282e+38..3.40282e+38, got [1,1,1e+300])"},
            Case{
                R"({"range": [0, 3000000000]})",
                R"(field "range": expected an array of 2 whole numbers in -2147483648..2147483647, got [0,3000000000])"},
            Case{R"({"ease": 7})",
                 R"(field "ease": expected one of Linear, InQuad, OutQuad (or its number), got 7)"},
            Case{
                R"({"ease": 18446744073709551615})",
                R"(field "ease": expected one of Linear, InQuad, OutQuad (or its number), got 18446744073709551615)"},
            Case{
                R"({"waves": [{"eases": [1, 2]}]})",
                R"(field "waves[0].eases[1]": expected one of Linear, InQuad, OutQuad (or its number), got 2)"},
        }) {
        EXPECT_EQ(LoadError(json), message) << json;
    }
}

// The counterpart of the test above: a check that is one too strict would refuse the limits of
// int, and 3.4e38 lies just below the largest float.
TEST(JsonReading, KeepsNumbersAtTheEdgesOfTheirTypes) {
    Everything target;
    Load(target,
         R"({"count": -2147483648, "speed": 3.4e38, "precise": 1e300, "ease": 5, "range": [2147483647, 0]})");
    EXPECT_EQ(target.count, -2147483648);
    EXPECT_EQ(target.speed, 3.4e38f);
    EXPECT_EQ(target.precise, 1e300); // a double field is not read through float
    EXPECT_EQ(target.ease, Ease::OutQuad);
    EXPECT_EQ(target.range.x, 2147483647);
}

// Setting through number() keeps the same limits as reading JSON. 0.5 is refused and not rounded,
// and 1e30 must be checked before the cast, since converting a double beyond the integer's range
// is undefined. After all five throws the members still have their initial values.
TEST(JsonReading, SettingANumberTheFieldCannotHoldThrows) {
    Everything target;
    EXPECT_THROW(FieldOf(target, "count").number(3e9), std::out_of_range);
    EXPECT_THROW(FieldOf(target, "count").number(0.5), std::out_of_range);
    EXPECT_THROW(FieldOf(target, "speed").number(1e300), std::out_of_range);
    EXPECT_THROW(FieldOf(target, "ease").number(7), std::out_of_range);
    EXPECT_THROW(FieldOf(target, "ease").number(1e30), std::out_of_range);
    EXPECT_EQ(target.count, 0);
    EXPECT_EQ(target.speed, 0);
    EXPECT_EQ(target.ease, Ease::Linear);
}

// Only runtime_error is caught, so an exception of another kind escapes and fails the test. An
// empty result means the text was parsed.
std::string ParseError(const std::string& text) {
    try {
        internal::ParseJson(text, "Level_03.json");
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

TEST(JsonParsing, NamesTheFileAndThePlaceOfTheProblem) {
    // Far beyond the limit of 256. The error names column 257, the first bracket too many, not the
    // end of the text.
    const std::string deep = std::string(11000, '[') + std::string(11000, ']');
    struct Case {
        std::string text;
        std::string message;
    };
    // An out of range number is placed at its first character, a minus sign included, so
    // "[-1e999]" gives column 2. The 300 brackets inside a string must parse, as they are not
    // nesting. Other syntax errors keep the library's wording after the file name.
    for (const auto& [text, message] : {
             Case{"{\"a\":\n  [1, 1e400]}",
                  "Level_03.json: invalid JSON: number 1e400 is out of range at line 2, column 7"},
             Case{"[-1e999]",
                  "Level_03.json: invalid JSON: number -1e999 is out of range at line 1, column 2"},
             Case{deep, "Level_03.json: invalid JSON: nested deeper than 256 levels at line 1, column 257"},
             Case{R"({"a": ")" + std::string(300, '[') + R"("})", ""},
             Case{R"({"a": [1,]})",
                  "Level_03.json: invalid JSON: [json.exception.parse_error.101] parse error at "
                  "line 1, column 10: syntax error while parsing value - unexpected ']'; "
                  "expected '[', '{', or a literal"},
         }) {
        EXPECT_EQ(ParseError(text), message) << text.substr(0, 40);
    }
}

TEST(JsonParsing, KeepsNestingUpToTheLimitAndEveryValue) {
    const int limit = internal::kMaxJsonDepth;
    // Exactly the limit must still pass; the test above covers what lies beyond it.
    const nlohmann::json deepest =
        internal::ParseJson(std::string(limit, '[') + std::string(limit, ']'), "test");
    EXPECT_TRUE(deepest.is_array());
    const std::string text =
        R"({"a": [1, -2, 18446744073709551615, 2.5, "x\"[", true, null, {"b": {}}], "a2": {"c": []}, "a": 3})";
    // The library's own parser serves as the reference. The text holds the largest unsigned 64-bit
    // number, an escaped quote before a bracket, and the key "a" twice, for which the library
    // keeps the last value, 3.
    EXPECT_EQ(internal::ParseJson(text, "test"), nlohmann::json::parse(text));
}

// Only four fields are set, but the written text must load as a whole: a name or value that
// reading refuses would throw in the second Load.
TEST(JsonWriting, WritesWhatReadingReads) {
    Everything original;
    Load(original, R"({"count": 3, "ease": "OutQuad", "rotation": [10, 20, 30], "waves": [{"count": 2}]})");
    const TypeInfo& type = *TypeOf<Everything>();
    const std::string written = internal::WriteFields(type, &original).dump();
    Everything copy;
    Load(copy, written);
    EXPECT_EQ(copy.count, 3);
    EXPECT_EQ(copy.ease, Ease::OutQuad);
    EXPECT_EQ(copy.waves.size(), 1u);
    // For unit quaternions a dot product of 1 means the same rotation. The tolerance allows for
    // the rounding of the conversions.
    EXPECT_NEAR(glm::dot(copy.rotation, original.rotation), 1.0f, 1e-5);
}

// Compares rotations and not angles, because different angles can describe the same rotation and a
// yaw of 200 need not come back as 200. The absolute value is needed since a quaternion and its
// negative turn things alike, which would give -1.
TEST(Euler, RoundTripsTheDesignersAngles) {
    for (glm::vec3 degrees :
         {glm::vec3(0), glm::vec3(30, 45, 60), glm::vec3(-30, 200, 10), glm::vec3(89, 0, 0)}) {
        const glm::quat rotation = QuatFromEulerDegrees(degrees);
        const glm::quat back = QuatFromEulerDegrees(EulerDegreesFromQuat(rotation));
        EXPECT_NEAR(std::abs(glm::dot(rotation, back)), 1.0f, 1e-5)
            << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    // Yaw turns +Z toward +X.
    const glm::vec3 turned = QuatFromEulerDegrees({0, 90, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(turned.x, 1, 1e-6);
}

} // namespace
} // namespace Quillon
