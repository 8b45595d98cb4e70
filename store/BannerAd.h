#pragma once

#include "store/AdBase.h"

#include <memory>

namespace Corvane::Brasswing {

// The banner strip unit of AdMob: its identifiers only.
class BannerAd final : public AdBase {
public:
    std::shared_ptr<const AdmobConfig> m_config;
};

}  // namespace Corvane::Brasswing
