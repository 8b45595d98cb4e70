/*
 * Switches the backdrop image on and off by listening to DialogDB and to scene loads. The dialog
 * listeners live from Start to OnDestroy, so the image follows the manager even while this
 * component is disabled; the scene listener lives from OnEnable to OnDisable.
 */
#include "ui/DialogOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/DialogDB.h"

namespace Corvane::Brasswing {

namespace {
// Adding and removing both go through these helpers, so the removed action has the same target and
// method as the added one.
auto OpenedListener(DialogOverlay* overlay) { return engine::Action<>::Bind<&DialogOverlay::OnDialogOpened>(overlay); }
auto ClosedListener(DialogOverlay* overlay) { return engine::Action<>::Bind<&DialogOverlay::OnDialogClosed>(overlay); }
auto LoadedListener(DialogOverlay* overlay) {
    return engine::Action<const engine::Scene&, engine::LoadSceneMode>::Bind<&DialogOverlay::OnLevelFinishedLoading>(
        overlay);
}
}  // namespace

void DialogOverlay::Awake() { m_overlay = gameObject()->GetComponent<engine::Image>(); }

void DialogOverlay::Start() {
    DialogDB* manager = DialogDB::Ins();
    if (manager == nullptr) return;
    manager->onDialogsOpened.AddListener(OpenedListener(this));
    manager->onDialogsClosed.AddListener(ClosedListener(this));
}

void DialogOverlay::OnDestroy() {
    // The manager may already be gone when this object is destroyed; then there is nothing to
    // detach from.
    if (DialogDB* manager = DialogDB::Ins()) {
        manager->onDialogsOpened.RemoveListener(OpenedListener(this));
        manager->onDialogsClosed.RemoveListener(ClosedListener(this));
    }
}

void DialogOverlay::OnEnable() { engine::SceneManager::sceneLoaded().AddListener(LoadedListener(this)); }

void DialogOverlay::OnDisable() { engine::SceneManager::sceneLoaded().RemoveListener(LoadedListener(this)); }

void DialogOverlay::OnDialogOpened() { SetShown(true); }

void DialogOverlay::OnDialogClosed() { SetShown(false); }

void DialogOverlay::OnLevelFinishedLoading(const engine::Scene& scene, engine::LoadSceneMode mode) {
    (void)scene;
    (void)mode;
    // Hidden here directly, because Clear raises no closed event.
    SetShown(false);
    if (DialogDB* manager = DialogDB::Ins()) manager->Clear();
}

void DialogOverlay::SetShown(bool shown) {
    if (engine::Image* image = m_overlay.Get()) image->SetEnabled(shown);
}

}  // namespace Corvane::Brasswing
