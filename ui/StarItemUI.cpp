/*
 * Makes single stars from a template and fills a grid with them to show a level. FillGrid empties
 * the grid, then creates each star and sets it lit or dark; a star copies both sprite names, so it
 * no longer needs the template afterwards.
 */
#include "ui/StarItemUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayoutLoader.h"
#include "ui/ShopLayouts.h"
#include "ui/UiChildren.h"

namespace Corvane::Brasswing {

StarItemUI* StarItemUI::Create(const StarItemTemplate& starTemplate, engine::Transform* parent) {
    auto* parentRect = parent != nullptr ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    engine::GameObject* object = engine::UiLayoutLoader::Instantiate(starTemplate.layout, parentRect);
    // A parent without a rectangle can't be given to the loader, so the star is attached here
    // instead, keeping its local placement.
    if (parent != nullptr && parentRect == nullptr) object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(engine::Vector3::zero());
    object->transform()->SetLocalScale(engine::Vector3::one());
    auto* star = object->AddComponent<StarItemUI>();
    star->m_image = object->GetComponent<engine::Image>();
    star->m_activeStarSp = starTemplate.activeSprite;
    star->m_inactiveStarSp = starTemplate.inactiveSprite;
    return star;
}

void StarItemUI::FillGrid(engine::Transform* grid, const StarItemTemplate* starTemplate, int maxLevel, int level) {
    UiChildren::Clear(grid);
    if (grid == nullptr || starTemplate == nullptr) return;
    // With maxLevel 5 and level 2, stars 0 and 1 are lit and 2 to 4 dark. A maxLevel of 0 leaves
    // the grid empty.
    for (int index = 0; index < maxLevel; ++index) Create(*starTemplate, grid)->ActiveStar(index < level);
}

void StarItemUI::ActiveStar(bool isActive) {
    m_isActive = isActive;
    engine::Image* image = m_image.Get();
    if (image == nullptr) return;
    image->SetSprite(isActive ? m_activeStarSp : m_inactiveStarSp);
}

}  // namespace Corvane::Brasswing
