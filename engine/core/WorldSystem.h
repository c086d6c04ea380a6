#pragma once
// A part of the engine that the World runs at fixed points of its frame: physics,
// pointer input, the interface, tweens, the services. Systems are made on first
// use through World::system<T>() and live as long as the World.

namespace engine {

class Component;
class SceneObject;
class World;

class WorldSystem {
 public:
  explicit WorldSystem(World& world) : _world(world) {}
  virtual ~WorldSystem() = default;
  WorldSystem(const WorldSystem&) = delete;
  WorldSystem& operator=(const WorldSystem&) = delete;

  World& world() const { return _world; }

  // Systems run in ascending order within each phase.
  virtual int order() const { return 0; }

  // Before anything else in the frame (input fed by the front end is latched here).
  virtual void OnFrameStart() {}
  // Each fixed step, after FixedUpdate and the routines waiting for the fixed step.
  virtual void OnFixedStep() {}
  // After the fixed steps and before Update: pointer events, clicks, service callbacks.
  virtual void OnInput() {}
  // After the routines of the update phase: tweens advance here.
  virtual void OnAfterRoutines() {}
  // After the end-of-frame routines, before deferred destructions.
  virtual void OnFrameEnd() {}
  // An object is being destroyed (also when a scene load clears it): drop every reference to it.
  virtual void OnObjectDestroyed(SceneObject&) {}
  // One component is being destroyed while its object stays.
  virtual void OnComponentDestroyed(Component&) {}
  // The application gained or lost focus, or was paused or resumed (after the components heard it).
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}

 private:
  World& _world;
};

// Names the main system order values so the frame order reads in one place.
namespace SystemOrder {
inline constexpr int Input = 100;      // pointer state
inline constexpr int Physics = 200;    // bodies and triggers; taps on colliders
inline constexpr int Interface = 300;  // interface clicks
inline constexpr int Services = 400;   // outside-service stand-ins
inline constexpr int Tweens = 500;
inline constexpr int Cameras = 600;    // after tweens so the camera sees final poses
}  // namespace SystemOrder

}  // namespace engine
