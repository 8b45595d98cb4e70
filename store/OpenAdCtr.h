#pragma once

#include "store/AdBase.h"

#include <memory>

namespace Corvane::Brasswing {

// The ad shown when the app opens unit of AdMob: its identifiers only.
class OpenAdCtr final : public AdBase {
public:
    std::shared_ptr<const AdmobConfig> m_config;
};

}  // namespace Corvane::Brasswing
