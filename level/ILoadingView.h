#pragma once

#include <string>

namespace Corvane::Brasswing {

// What the loading screen draws: a bar filled to a fraction and a line of text. The
// interface toolkit's fill image and text implement it; a plain overlay does until then.
class ILoadingView {
public:
    virtual ~ILoadingView() = default;

    // 0 … 1.
    virtual void SetFillAmount(float amount) = 0;
    virtual void SetText(const std::string& text) = 0;
};

}  // namespace Corvane::Brasswing
