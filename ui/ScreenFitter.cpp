/*
 * Passes the current field values to the shared helper, so a changed field counts from the next
 * Fit.
 */
#include "ui/ScreenFitter.h"

#include "framework/Helper.h"

namespace Corvane::Brasswing {

void ScreenFitter::Awake() {
    if (!isOverride) Fit();
}

void ScreenFitter::Fit() { Helper::FitSpriteToScreen(sp.Get(), resetScale, fitX, fitY, offsetX, offsetY); }

}  // namespace Corvane::Brasswing
