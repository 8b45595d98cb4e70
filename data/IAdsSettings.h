#pragma once

namespace Corvane::Brasswing {

// Where the catalog applies the saved "ads removed" flag at start-up; the ads controller
// implements it.
class IAdsSettings {
public:
    virtual ~IAdsSettings() = default;

    virtual void SetIsNoAds(bool isNoAds) = 0;
};

}  // namespace Corvane::Brasswing
