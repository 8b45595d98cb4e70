#pragma once

#include "data/DataGroup.h"
#include "data/UserDataHandler.h"
#include "framework/ActionEventDispatcher.h"
#include "framework/PoolersManager.h"
#include "progression/ChestController.h"
#include "progression/QuestController.h"
#include "scenes/GameAssets.h"
#include "skills/BoosterManager.h"
#include "skills/SkillCollectedManager.h"
#include "ui/DialogDB.h"

namespace Corvane::Brasswing {

// The data scene every run starts with: the event dispatcher, the save data, the catalog
// with the loaded assets' catalogs, the boosters, the quest and chest controllers, and the
// pools, whose copies live under their manager so that they survive the switch to the
// level scene. The app's scenes and the tests build it here, so both run with the same
// singletons wired the same way.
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
        DialogDB* dialogs = nullptr;
    };

    // Creates the objects in the current scene; they start with the next frame (the
    // catalog's start-up loads the save data then).
    static Objects Build(const GameAssets& assets);
};

}  // namespace Corvane::Brasswing
