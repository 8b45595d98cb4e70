#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "store/AdConfig.h"

#include <memory>

namespace Corvane::Brasswing {

class AdsController;

// One ad unit of a network. Loading remembers the controller and its pacing; showing,
// hiding and destroying do nothing, as no network is connected.
class AdBase : public engine::Behaviour {
public:
    virtual void LoadAd(AdsController* controller);
    virtual void ShowAd() {}
    virtual void HideAd() {}
    virtual void DestroyAd() {}
    virtual void LogResponseInfo() {}

    AdsController* adController() const { return m_adCtr.Get(); }
    const AdConfig* adConfig() const { return m_adConfig.get(); }

protected:
    engine::Ref<AdsController> m_adCtr;
    std::shared_ptr<const AdConfig> m_adConfig;
};

}  // namespace Corvane::Brasswing
