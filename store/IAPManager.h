#pragma once

#include "framework/Singleton.h"

namespace Corvane::Brasswing {

// Where an app-store purchase service would live; none is connected, so it holds nothing.
class IAPManager final : public Singleton<IAPManager> {};

}  // namespace Corvane::Brasswing
