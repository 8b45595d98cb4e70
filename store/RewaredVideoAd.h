#pragma once

#include "store/AdBase.h"

#include <memory>

namespace Corvane::Brasswing {

// The rewarded video unit of AdMob: its identifiers only.
class RewaredVideoAd final : public AdBase {
public:
    std::shared_ptr<const AdmobConfig> m_config;
};

}  // namespace Corvane::Brasswing
