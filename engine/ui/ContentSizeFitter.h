#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

// Sizes its element to what its content asks for (its layout group's children, or its
// text) in the directions set to PreferredSize, keeping the pivot in place: a list's content
// grows with its rows, a label with its words.
class ContentSizeFitter final : public Behaviour {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode value);

    void OnEnable() override;
    void OnDisable() override;

private:
    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace engine
