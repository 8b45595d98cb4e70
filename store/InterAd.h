#pragma once

#include "store/AdBase.h"

#include <memory>

namespace Corvane::Brasswing {

// The full-screen ad between levels unit of AdMob: its identifiers only.
class InterAd final : public AdBase {
public:
    std::shared_ptr<const AdmobConfig> m_config;
};

}  // namespace Corvane::Brasswing
