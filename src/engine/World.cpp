/*
 * Drives the frame loop and owns the object tree under two hidden roots, one for the current scene
 * and one for objects kept across scene loads. Starts, destroys and scene loads asked for during a
 * frame are queued and carried out at fixed points in step(), so callers can go on using an object
 * they have just destroyed until the frame ends. build() gathers the components made inside it and
 * wakes them when the outermost build ends. Those queues hold weak references and are swapped out
 * before they are walked, so hooks may add to them or destroy what they list.
 */
#include "engine/World.h"

#include <algorithm>
#include <utility>

namespace engine {

// The roots are made with a reference to a world still under construction: the services declared
// before them are ready, the queues declared after them are not, so nothing may be attached to the
// roots here.
World::World(const Clock& clock, Random& random, Log& log, AudioDevice& audio)
    : clock_(clock),
      random_(random),
      log_(log),
      audio_(audio),
      resources_(log),
      input_(*this),
      sceneRoot_(std::make_unique<GameObject>(*this, "")),
      keptRoot_(std::make_unique<GameObject>(*this, "")) {}

World::~World() {
    // Components see their destroy hook at shutdown too; then everything goes at once.
    for (GameObject* root : {sceneRoot_.get(), keptRoot_.get()}) {
        root->runDestroyHooks();
        root->expireAll();
    }
}

void World::step(float dt) {
    frameDelta_ = dt;
    time_ += dt;
    ++frames_;
    timers_.setNow(time_);
    tweens_.beginFrame();
    input_.process();
    timers_.run(time_);
    tweens_.update(dt);
    runStartsAndUpdates(dt);
    // Objects destroyed earlier in this frame stay in the tree until this point, and their hooks
    // run before a new scene is built.
    flushDestroys();
    loadPendingScene();
    timers_.setNow(time_);
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    GameObject* owner = parent ? parent : sceneRoot_.get();
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    object->parent_ = owner;
    owner->children_.push_back(std::move(object));
    // The object lives on the heap, so this reference stays valid when children_ grows.
    return *owner->children_.back();
}

GameObject* World::instantiate(std::string_view path, GameObject* parent) {
    const Resources::TemplateBuilder* builder = resources_.findTemplate(path);
    if (!builder) return nullptr;
    const size_t slash = path.rfind('/');
    // The name is the last path segment: "ui/Panel" gives "Panel", and a path without a slash is
    // used whole.
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    GameObject* root = nullptr;
    const Resources::TemplateBuilder builderCopy = *builder;  // a builder may register templates
    build([&] {
        root = &createObject(name, parent);
        builderCopy(*root);
    });
    return root && root->alive() ? root : nullptr;
}

void World::build(const std::function<void()>& fn) {
    // Builds nest, for example when a builder instantiates a template; inner ones only lower the
    // depth and leave their components to the outermost.
    ++buildDepth_;
    fn();
    if (--buildDepth_ > 0) return;
    const auto built = std::exchange(builtComponents_, {});
    // Every awake comes before the first enable, so an enable hook may rely on the other active
    // components of the same build. Components that these hooks add are woken at once, because the
    // depth is back to 0.
    for (const Weak<Component>& c : built)
        if (c && c->gameObject().activeInHierarchy()) c->runAwake();
    // An awake hook may have switched an object on after its turn was skipped; awoken_ keeps such
    // a component from being enabled without having awoken.
    for (const Weak<Component>& c : built)
        if (c && c->awoken_ && c->gameObject().activeInHierarchy()) c->runEnable();
}

void World::keepAsleep() {
    // Nothing below an inactive root is active in the hierarchy, so no hook ever runs; the
    // top-level objects stay active themselves, as a renderer walking the roots expects.
    sceneRoot_->active_ = false;
    keptRoot_->active_ = false;
}

void World::onComponentAttached(Component& component) {
    // Listed even while inactive; runStartsAndUpdates() checks the state each frame.
    if (component.wantsUpdate()) updatables_.emplace_back(component);
    if (buildDepth_ > 0) {
        builtComponents_.emplace_back(component);
    } else if (component.gameObject().activeInHierarchy()) {
        component.runAwake();
        component.runEnable();
    }
}

void World::queueStart(Component& component) { pendingStarts_.emplace_back(component); }

void World::runStartsAndUpdates(float dt) {
    // A start may create components that queue their own start; the loop repeats so that those
    // start in this frame too, ahead of the updates.
    while (!pendingStarts_.empty()) {
        const auto starts = std::exchange(pendingStarts_, {});
        for (const Weak<Component>& w : starts) {
            Component* c = w.get();
            // A component that is inactive now leaves the queue unstarted and needs another
            // queueStart() to get its turn. The started_ check makes double entries harmless.
            if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
    const size_t count = updatables_.size();  // components added by updates wait a frame
    // Walked by index because an update may append to updatables_ and move its storage. With 3
    // entries at the start and 2 added on the way, only the first 3 are visited.
    for (size_t i = 0; i < count; ++i) {
        Component* c = updatables_[i].get();
        if (c && c->started_ && c->isActiveAndEnabled()) c->update(dt);
    }
    // Dead entries go only after the loop, so the indexes above stay steady.
    std::erase_if(updatables_, [](const Weak<Component>& w) { return !w; });
}

void World::destroy(GameObject& object, float delay) {
    if (delay > 0) {
        // The weak target covers an object that is destroyed by other means before the delay has
        // passed.
        timers_.after(object, delay, [this, target = Weak<GameObject>(object)] {
            if (target) destroy(*target.get());
        });
        return;
    }
    // A second request for the same object is dropped, and the hidden roots are refused because
    // they must last as long as the world.
    if (object.destroyPending_ || isHiddenRoot(&object)) return;
    object.destroyPending_ = true;
    pendingObjectDestroys_.emplace_back(object);
}

void World::destroy(Component& component) { pendingComponentDestroys_.emplace_back(component); }

void World::flushDestroys() {
    // Destroy hooks may destroy more; keep going until nothing is pending.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        const auto components = std::exchange(pendingComponentDestroys_, {});
        for (const Weak<Component>& w : components) {
            if (Component* c = w.get()) {
                GameObject& owner = c->gameObject();
                c->runDestroy();
                owner.removeDestroyedComponents();
            }
        }
        const auto objects = std::exchange(pendingObjectDestroys_, {});
        for (const Weak<GameObject>& w : objects)
            if (GameObject* o = w.get()) destroyNow(*o);
    }
}

// Hooks run first, while the object still hangs in the tree; the weak reference then tells whether
// it outlived them.
void World::destroyNow(GameObject& object) {
    Weak<GameObject> target(object);
    object.runDestroyHooks();
    if (!target) return;
    object.expireAll();
    auto& list = object.parent_->children_;
    // Erasing the owning pointer frees the object, so the reference passed in must not be used
    // after this.
    std::erase_if(list, [&object](const std::unique_ptr<GameObject>& c) { return c.get() == &object; });
}

void World::dontDestroyOnLoad(GameObject& object) {
    if (object.parent() || object.parent_ == keptRoot_.get()) return;  // only top-level scene objects
    auto& from = object.parent_->children_;
    auto it = std::find_if(from.begin(), from.end(), [&object](auto& c) { return c.get() == &object; });
    // Only ownership moves between the lists; the object keeps its address, so pointers to it stay
    // good.
    auto owned = std::move(*it);
    from.erase(it);
    object.parent_ = keptRoot_.get();
    keptRoot_->children_.push_back(std::move(owned));
}

namespace {
// Depth first: a child's whole subtree is searched before its next sibling. An inactive object, or
// one waiting to be destroyed, hides everything below it.
GameObject* findActive(const GameObject& root, std::string_view name) {
    for (size_t i = 0; i < root.childCount(); ++i) {
        GameObject& c = *root.child(i);
        if (!c.activeSelf() || c.destroyPending()) continue;
        if (c.name() == name) return &c;
        if (GameObject* found = findActive(c, name)) return found;
    }
    return nullptr;
}
}  // namespace

GameObject* World::find(std::string_view name) const {
    for (const GameObject* root : {sceneRoot_.get(), keptRoot_.get()})
        if (GameObject* found = findActive(*root, name)) return found;
    return nullptr;
}

GameObject* World::findPath(std::string_view path) const {
    const bool fromTop = !path.empty() && path.front() == '/';
    if (fromTop) path.remove_prefix(1);
    // "/Canvas/Panel/Title" splits into "Canvas" and "Panel/Title". A path with nothing after its
    // first slash gives the head itself.
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* head = nullptr;
    if (fromTop) {
        for (const GameObject* root : {sceneRoot_.get(), keptRoot_.get()})
            if (!head) head = root->find(first);
    } else {
        head = find(first);
    }
    if (!head || rest.empty()) return head;
    return head->find(rest);
}

std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> out;
    for (const GameObject* root : {sceneRoot_.get(), keptRoot_.get()})
        for (size_t i = 0; i < root->childCount(); ++i) out.push_back(root->child(i));
    return out;
}

void World::registerScene(int buildIndex, SceneBuilder builder) { scenes_[buildIndex] = std::move(builder); }

// The last call in a frame wins, and a negative index means no load is pending.
void World::loadScene(int buildIndex) { pendingScene_ = buildIndex; }

void World::loadPendingScene() {
    if (pendingScene_ < 0) return;
    // Cleared before any hook or builder runs, so a loadScene() call made by one of them is kept
    // for the next frame.
    const int index = std::exchange(pendingScene_, -1);
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        // An unknown index leaves the current scene as it is.
        log_.error("no scene with build index " + std::to_string(index));
        return;
    }
    // A separate weak list, since destroyNow() erases from the children being walked.
    std::vector<Weak<GameObject>> old;
    for (size_t i = 0; i < sceneRoot_->childCount(); ++i) old.emplace_back(*sceneRoot_->child(i));
    for (const Weak<GameObject>& w : old)
        if (GameObject* o = w.get()) destroyNow(*o);
    flushDestroys();
    // Set between the two scenes: destroy hooks of the old one still read the old index, the new
    // builder reads its own.
    sceneIndex_ = index;
    // Copied because the builder may register a scene under this same index, which would replace
    // the function while it runs.
    const SceneBuilder builder = it->second;
    build([&] { builder(*this); });
}

}  // namespace engine
