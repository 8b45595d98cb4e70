#pragma once

#include "store/AdAssets.h"

namespace Corvane::Brasswing {

class AdManager;

// The ad layer: the controller template for the authored network (AdMob's carries its
// five ad units as children) and the manager that makes it. Built with the data scene, so
// both survive every scene load.
class AdPrefabs {
public:
    static constexpr const char* kControllerTemplate = "Ads Controller";

    static void Register(const AdAssets& assets);
    // Registers the template, then creates the manager, which makes the controller.
    static AdManager* Build(const AdAssets& assets);
};

}  // namespace Corvane::Brasswing
