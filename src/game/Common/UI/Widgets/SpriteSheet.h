#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Quillon {

// Frames of a sprite sheet of `columns` x `rows` tiles, numbered row by row from the top left.
// Counts below 1 read as 1, so a bad sheet shows whole instead of dividing by zero.
struct SpriteSheet {
    int columns = 1;
    int rows = 1;

    SpriteSheet(int columnCount, int rowCount)
        : columns(columnCount < 1 ? 1 : columnCount), rows(rowCount < 1 ? 1 : rowCount) {}

    int tileCount() const { return columns * rows; }
    glm::vec2 size() const { return {1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)}; }
    // The UV rectangle (x, y, width, height; origin bottom left) of frame `index`.
    glm::vec4 Frame(int index) const {
        const glm::vec2 tile = size();
        const int column = index % columns;
        const int row = index / columns;
        return {tile.x * static_cast<float>(column), 1.0f - tile.y - tile.y * static_cast<float>(row), tile.x,
                tile.y};
    }
};

} // namespace Quillon
