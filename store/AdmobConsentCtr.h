#pragma once

#include "engine/core/Behaviour.h"

namespace Corvane::Brasswing {

// Where the network's consent form would be asked for; there is no network.
class AdmobConsentCtr final : public engine::Behaviour {};

}  // namespace Corvane::Brasswing
