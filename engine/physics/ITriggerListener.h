#pragma once

namespace engine {

class Collider2D;

// Implemented by behaviours that want trigger contacts of their object's colliders. After
// each physics step every enabled behaviour of both objects of a pair that started or
// stopped touching (at least one of the two colliders being a trigger) is told, with the
// other object's collider. A stop is also reported when either collider is disabled,
// destroyed or its object deactivated.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

}  // namespace engine
