#pragma once

#include "engine/core/EngineSystem.h"
#include "engine/input/InputSource.h"

#include <memory>

namespace engine {

// The per-frame input module: at the start of every frame it clears last frame's events
// and lets its source report the new ones into Input. Register it with
// Application::AddSystem; without a source (headless runs with no script) nothing is ever
// pressed.
class InputSystem final : public EngineSystem {
public:
    explicit InputSystem(std::unique_ptr<InputSource> source = nullptr);

    void PollInput() override;

    InputSource* source() const { return m_source.get(); }
    void SetSource(std::unique_ptr<InputSource> source) { m_source = std::move(source); }

private:
    std::unique_ptr<InputSource> m_source;
};

}  // namespace engine
