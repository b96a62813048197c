#pragma once
// The world runs one game: the scene graph, the frame loop and the services every component
// reaches through it. One frame, in fixed order: input events, due timers, tweens, component
// starts and updates, destroys, scene load.
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Timers.h"
#include "engine/Tweens.h"

namespace engine {

class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    World(const Clock& clock, Random& random, Log& log, AudioDevice& audio);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Log& log() { return log_; }
    AudioDevice& audio() { return audio_; }
    Resources& resources() { return resources_; }
    Timers& timers() { return timers_; }
    Tweens& tweens() { return tweens_; }
    Input& input() { return input_; }

    /// Game time: the sum of frame deltas since the world began.
    double time() const { return time_; }
    float frameDelta() const { return frameDelta_; }
    uint64_t frameCount() const { return frames_; }

    /// Runs one frame of `dt` seconds.
    void step(float dt);

    // Objects.
    /// A new active object at the top level of the scene (or under `parent`).
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    /// A new instance of the template at `path` under `parent`; null (and an error line) if
    /// there is no such template. Its components awake once the whole instance is built.
    GameObject* instantiate(std::string_view path, GameObject* parent = nullptr);
    /// Destroys the object with its children at the end of the frame (or after `delay` s).
    void destroy(GameObject& object, float delay = 0);
    void destroy(Component& component);
    /// Keeps a top-level object alive across scene loads.
    void dontDestroyOnLoad(GameObject& object);

    /// The first active object with this name, scene first, then the kept objects.
    GameObject* find(std::string_view name) const;
    /// An object by path: the first segment is found by name anywhere (active objects), the
    /// rest are children by name. A leading "/" starts at the top level.
    GameObject* findPath(std::string_view path) const;
    /// Top-level objects, in drawing order: the scene, then the kept ones.
    std::vector<GameObject*> roots() const;

    // Scenes.
    void registerScene(int buildIndex, SceneBuilder builder);
    /// Replaces the scene at the end of the frame; kept objects survive.
    void loadScene(int buildIndex);
    int sceneIndex() const { return sceneIndex_; }

    /// Runs `build` with lifecycle hooks deferred, then awakes and enables what it made, so
    /// components see their fields set as a scene author would.
    void build(const std::function<void()>& build);

    /// From now on nothing in this world awakes, enables, starts or updates: it only holds
    /// scenes and templates as built, e.g. to prepare their pictures before they are shown.
    void keepAsleep();

private:
    friend class GameObject;
    friend class Component;

    void onComponentAttached(Component& component);
    void queueStart(Component& component);
    void runStartsAndUpdates(float dt);
    void flushDestroys();
    void destroyNow(GameObject& object);
    void loadPendingScene();
    bool isHiddenRoot(const GameObject* object) const {
        return object == sceneRoot_.get() || object == keptRoot_.get();
    }

    const Clock& clock_;
    Random& random_;
    Log& log_;
    AudioDevice& audio_;
    Resources resources_;
    Timers timers_;
    Tweens tweens_;
    Input input_;

    std::unique_ptr<GameObject> sceneRoot_;
    std::unique_ptr<GameObject> keptRoot_;
    std::map<int, SceneBuilder> scenes_;
    int sceneIndex_ = -1;
    int pendingScene_ = -1;

    int buildDepth_ = 0;
    std::vector<Weak<Component>> builtComponents_;
    std::vector<Weak<Component>> pendingStarts_;
    std::vector<Weak<Component>> updatables_;
    std::vector<Weak<GameObject>> pendingObjectDestroys_;
    std::vector<Weak<Component>> pendingComponentDestroys_;

    double time_ = 0;
    float frameDelta_ = 0;
    uint64_t frames_ = 0;
};

}  // namespace engine
