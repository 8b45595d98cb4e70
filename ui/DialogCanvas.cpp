/*
 * Assembles one root object holding the canvas, the dialog manager and the reward opener, with a
 * stretched dimming child beneath it. The order matters: the manager gets its templates before the
 * opener is added. The returned manager is a component of that root, not a separate object for the
 * caller to free.
 */
#include "ui/DialogCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/DialogDB.h"
#include "ui/DialogOverlay.h"
#include "ui/RewardDialogOpener.h"

namespace Corvane::Brasswing {

DialogDB* DialogCanvas::Build(std::shared_ptr<const DialogTypesSO> types) {
    engine::GameObject* root = engine::GameObject::Create("Dialog Canvas");
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* manager = root->AddComponent<DialogDB>();
    manager->SetTypes(std::move(types));
    // After the templates: it offers itself to the chests only when it can show a reward.
    root->AddComponent<RewardDialogOpener>();

    engine::GameObject* dim = engine::GameObject::Create("Overlay", root->transform());
    dim->AddComponent<engine::RectTransform>()->Stretch();
    auto* image = dim->AddComponent<engine::Image>();
    image->SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.6f});
    // Starts switched off, so the 60 percent black does not cover the screen from the moment the
    // canvas is built.
    image->SetEnabled(false);
    dim->AddComponent<DialogOverlay>();
    return manager;
}

}  // namespace Corvane::Brasswing
