#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace Corvane::Brasswing {

struct StarItemTemplate;

// One star of a level row: lit for a level reached, dark for one still to buy.
class StarItemUI final : public engine::Behaviour {
public:
    // A star made from the template under parent, its image looked up on its own object.
    static StarItemUI* Create(const StarItemTemplate& starTemplate, engine::Transform* parent);
    // Rebuilds grid with maxLevel stars, the first level of them lit. Nothing is built
    // without a grid or a template.
    static void FillGrid(engine::Transform* grid, const StarItemTemplate* starTemplate, int maxLevel, int level);

    void ActiveStar(bool isActive);
    bool IsActive() const { return m_isActive; }

private:
    engine::Ref<engine::Image> m_image;
    std::string m_activeStarSp;
    std::string m_inactiveStarSp;
    bool m_isActive = false;
};

}  // namespace Corvane::Brasswing
