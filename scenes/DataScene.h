#pragma once

#include "audio/AudioController.h"
#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/PoolersManager.h"
#include "level/ScreenFader.h"
#include "progression/ChestController.h"
#include "progression/QuestController.h"
#include "scenes/GameAssets.h"
#include "skills/BoosterManager.h"
#include "skills/SkillCollectedManager.h"
#include "store/AdManager.h"
#include "store/CoinShopPayments.h"
#include "ui/DialogDB.h"

namespace Corvane::Brasswing {

// The data scene every run starts with: the event dispatcher, the save data, the catalog
// with the loaded assets' catalogs, the boosters, the quest and chest controllers, the
// audio, and the pools, whose copies live under their manager so that they survive the
// switch to the level scene (and go back to their pools whenever a scene is replaced), the
// screen fader and the dialog canvas's camera fixer. The app's scenes and the tests build
// it here, so both run with the same singletons wired the same way.
class DataScene {
public:
    struct Objects {
        ActionEventDispatcher::ActionEventDispatcher* dispatcher = nullptr;
        UserDataHandler* saveData = nullptr;
        DataGroup* catalog = nullptr;
        Vessik::PoolersManager* pools = nullptr;
        BoosterManager* boosters = nullptr;
        QuestController* quests = nullptr;
        ChestController* chests = nullptr;
        SkillCollectedManager* skills = nullptr;
        AudioController* audio = nullptr;
        ScreenFader* fader = nullptr;
        DialogDB* dialogs = nullptr;
        AdManager* ads = nullptr;
        CoinShopPayments* coinShopPayments = nullptr;
    };

    // Creates the objects in the current scene; they start with the next frame (the
    // catalog's start-up loads the save data then).
    static Objects Build(const GameAssets& assets);
};

}  // namespace Corvane::Brasswing
