#pragma once

#include "store/AdsController.h"

#include <memory>

namespace Corvane::Brasswing {

// The engine vendor's ad service flavour of the ad controller: configuration only.
class ZendelAdsController final : public AdsController {
public:
    std::shared_ptr<const ZendelAdConfig> m_config;
};

}  // namespace Corvane::Brasswing
