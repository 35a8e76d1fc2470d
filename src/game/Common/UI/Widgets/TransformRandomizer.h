#pragma once

#include "platform/reflect/Color.h"
#include "platform/scene/Behaviour.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Quillon {

class SceneObject;

enum class SearchMethod { SearchByTag = 0, SearchByName = 1 };
enum class WorldSpace { Local = 0, World = 1 };

// A level-design tool: gives the objects with a tag (or a name) random scales, rotations,
// positions and colours within designer ranges. Ranges given upside down are read the right way
// round (and reported by --validate).
class TransformRandomizer final : public Behaviour {
public:
    void Start() override;
    // 1 scale, 2 rotation, 3 position, 4 colour; anything else all that is enabled.
    void RandomGenerate(int rnd);
    void RandomGenerateAll() { RandomGenerate(0); }

    bool randAtStart = false;
    SearchMethod search = SearchMethod::SearchByTag;
    std::string objectsName = "None";
    std::string objectsTag = "Untagged";
    bool randScale = true;
    glm::vec3 minScale{0.0f};
    glm::vec3 maxScale{1.0f};
    bool randRot = false;
    WorldSpace rotSpace = WorldSpace::World;
    glm::vec3 minRot{0.0f};
    glm::vec3 maxRot{360.0f};
    bool randPos = false;
    WorldSpace posSpace = WorldSpace::World;
    glm::vec3 minPos{-10.0f};
    glm::vec3 maxPos{10.0f};
    bool randColor = false;
    bool randColorFromPalitra = false;
    std::string colorName = "_Color";
    Color minColor{0.0f, 0.0f, 0.0f, 0.0f};
    Color maxColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Color> Palitra;
    std::vector<SceneObject*> objects;

private:
    bool Find();
    void RandomScale();
    void RandomRotation();
    void RandomPosition();
    void RandomColor();
};

} // namespace Quillon
