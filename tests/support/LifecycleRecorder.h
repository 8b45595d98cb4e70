#pragma once

#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace test {

// Writes every notification it receives into a shared journal as "<label>.<Notification>",
// so tests can check the order across parents and children.
class LifecycleRecorder : public engine::Behaviour {
public:
    LifecycleRecorder(std::vector<std::string>* journal, std::string label)
        : m_journal(journal), m_label(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* what);
    std::vector<std::string>* m_journal;
    std::string m_label;
};

}  // namespace test
