/*
 * Runs one game frame by frame. Calls such as Destroy, LoadScene and PostMessage only queue work,
 * and Frame drains those queues at fixed points, between the hooks that outside systems add. One
 * map owns the objects, while scenes hold plain pointers to their roots and transforms link the
 * tree, so an object is unlinked before it is erased from the map. Game code called from here may
 * destroy, move or create objects, which is why loops work on copied lists of Refs and test them
 * again before use.
 */
#include "engine/scene/World.h"

#include "engine/core/Debug.h"
#include "engine/core/Guard.h"
#include "engine/io/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Find.h"
#include "engine/scene/SceneComponents.h"
#include "engine/scene/Template.h"
#include "engine/scene/TemplateInstantiator.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// The innermost living world. Each world remembers the one before it, so worlds must be destroyed
// in the reverse order of their construction.
World* current = nullptr;
} // namespace

// The members initialise in the order the class declares them, and that order matters: the clock
// reads config_, the scheduler takes the clock and the lifecycle takes the scheduler. The index -1
// is also what BuildIndexOf gives for a scene outside the build list.
World::World(WorldConfig config)
    : config_(std::move(config)), clock_(config_.realTime, config_.timeoutTime), scheduler_(clock_), lifecycle_(scheduler_),
      resources_(std::make_unique<Resources>(config_.resourceRoot)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    for (const auto& root : config_.extraResourceRoots) {
        resources_->AddRoot(root);
    }
    RegisterSceneComponents();
    // With a latency of 0, a load requested by a hook inside the scene phase would be due at once
    // and be applied in that same phase.
    config_.asyncSceneLatencyFrames = std::max(1, config_.asyncSceneLatencyFrames);
    // An empty scene gives CreateObject a place for its roots before anything is loaded. The first
    // single load replaces it.
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    activeScene_ = scenes_.back().get();
    previousCurrent_ = current;
    current = this;
}

World::~World() {
    // After Shutdown the objects are already gone. Otherwise they are destroyed here without quit
    // notices, while current still points to this world, so that static helpers used by
    // destruction hooks keep working.
    if (!shutDown_) {
        DestroyEverything();
    }
    current = previousCurrent_;
}

World& World::Current() {
    if (current == nullptr) {
        throw MissingReferenceException("No world is running");
    }
    return *current;
}

World* World::CurrentOrNull() { return current; }

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    hooks_[static_cast<int>(phase)].push_back(std::move(hook));
}

void World::RunHooks(FramePhase phase) {
    // A lookup with find, so that a phase without hooks gets no entry. Hooks of one phase run in
    // the order they were added.
    auto it = hooks_.find(static_cast<int>(phase));
    if (it == hooks_.end()) {
        return;
    }
    for (auto& hook : it->second) {
        Guarded("frame hook", hook);
    }
}

void World::Frame() {
    // Ticking comes first because scene operations and messages compare their stored frame with
    // the count of the frame now running.
    clock_.Tick();
    ApplySceneOperations(); // F1
    RunHooks(FramePhase::Input); // F2
    DeliverMessages();
    resources_->CompletePendingLoads();
    RunHooks(FramePhase::Completions);
    // Sent after the scene operations and before the Start calls, so behaviours of a scene loaded
    // in the first frame hear of the focus before their Start.
    if (!startupFocusSent_) {
        startupFocusSent_ = true;
        Notify([](Behaviour& b) { b.OnApplicationFocus(true); });
    }
    lifecycle_.RunStarts(); // F3
    RunHooks(FramePhase::Physics); // F4
    RunHooks(FramePhase::PointerEvents); // F5
    lifecycle_.RunUpdates(); // F6
    scheduler_.RunDue(); // F7
    RunHooks(FramePhase::Tweens); // F8
    lifecycle_.RunLateUpdates(); // F9
    RunDestroys(); // F10
    // Last frame's labels stay readable up to this point. A label added earlier in the frame is
    // dropped here, while those added by the end-of-frame hooks or RunLabels are kept.
    labels_.clear(); // F11
    RunHooks(FramePhase::EndOfFrame);
    lifecycle_.RunLabels();
    scheduler_.RunEndOfFrame();
    RunHooks(FramePhase::Commit); // F12
}

GameObject& World::CreateObject(std::string name) { return CreateObject(std::move(name), std::make_unique<Transform>()); }

GameObject& World::CreateObject(std::string name, std::unique_ptr<Transform> transform) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), std::move(transform)));
    GameObject& obj = *owned;
    Register(std::move(owned));
    // A new object starts as a root of whichever scene is active now. The scene loading code
    // relies on this when it switches activeScene_ before running destruction hooks.
    AddRoot(*activeScene_, obj);
    lifecycle_.RefreshHierarchy(obj);
    return obj;
}

void World::Register(std::unique_ptr<GameObject> object) {
    // The object's own address is the key, so an object can be looked up or erased with nothing
    // but a pointer to it.
    const GameObject* key = object.get();
    objects_.emplace(key, std::move(object));
}

void World::AddRoot(Scene& scene, GameObject& object) {
    // Sets both sides of the link but does not leave an earlier scene: call RemoveRoot first if
    // the object is already a root elsewhere.
    scene.roots_.push_back(&object);
    object.scene_ = &scene;
}

void World::RemoveRoot(GameObject& object) {
    if (object.scene_ != nullptr) {
        std::erase(object.scene_->roots_, &object);
        object.scene_ = nullptr;
    }
}

// Destruction ---------------------------------------------------------------------------------------

void World::Destroy(GameObject& object) {
    // The flag keeps an object from being queued twice. The object itself stays alive until
    // RunDestroys reaches it.
    if (object.destroyPending_) {
        return;
    }
    object.destroyPending_ = true;
    toDestroy_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    // The transform holds the object's place in the tree, so it can only go together with the
    // whole object.
    if (&component == &component.gameObject().transform()) {
        Debug::LogError("Destroying the transform component is not permitted; destroy the object '" +
                        component.name() + "' instead");
        return;
    }
    if (component.destroyQueued_) {
        return;
    }
    component.destroyQueued_ = true;
    toDestroy_.emplace_back(&component);
}

void World::RunDestroys() {
    // Destroy calls made by destruction hooks take effect in this same phase.
    while (!toDestroy_.empty()) {
        // The queue is moved out because hooks may call Destroy while the batch is walked. Their
        // entries go into the emptied queue, and the outer loop picks them up.
        auto batch = std::move(toDestroy_);
        toDestroy_.clear();
        for (auto& ref : batch) {
            // Null if the target has gone in the meantime, and then both casts fail and the entry
            // is skipped. For example, after Destroy on a parent and then on its child, the parent
            // takes the child along and the child's entry finds nothing.
            Object* target = ref.Get();
            if (auto* obj = dynamic_cast<GameObject*>(target)) {
                DestroyNow(*obj);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyComponentNow(*component);
            }
        }
    }
    lifecycle_.Compact();
}

void World::RunDestroyHooksOfTree(GameObject& obj) {
    // Read before any hook runs, so that every behaviour of the object is told the same state even
    // if a hook deactivates it.
    const bool wasActive = obj.activeInHierarchy_;
    const Ref<GameObject> self(&obj);
    // Hooks may add or remove components, so the list is fixed beforehand. A behaviour added by
    // one of these hooks gets no destruction hook in this pass.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& component : obj.components_) {
        if (auto* behaviour = component->AsBehaviour()) {
            behaviours.emplace_back(behaviour);
        }
    }
    for (auto& ref : behaviours) {
        if (Behaviour* behaviour = ref.Get()) {
            lifecycle_.RunDestroyHooks(*behaviour, wasActive);
            scheduler_.EndOwner(behaviour->GetInstanceID());
        }
    }
    // The hooks may have destroyed the object itself, after which nothing of it may be read.
    if (!self) {
        return;
    }
    // Children are read after the object's own hooks: one moved out by them survives.
    auto children = obj.transform().children();
    for (Transform* child : children) {
        // Skips a child that the hooks of an earlier sibling have moved to another parent.
        if (child->parent() == &obj.transform()) {
            RunDestroyHooksOfTree(child->gameObject());
        }
    }
}

void World::DestroyNow(GameObject& root) {
    const Ref<GameObject> rootRef(&root);
    // Hooks run for the whole tree while it is still linked and registered. Only then is anything
    // taken apart.
    RunDestroyHooksOfTree(root);
    if (!rootRef) {
        return;
    }
    // The tree is read again after the hooks, so children they moved out are spared and children
    // they added are included. Parents come before their descendants: a root A with children B and
    // C gives A, C, B.
    std::vector<GameObject*> doomed;
    std::vector<GameObject*> stack{&root};
    while (!stack.empty()) {
        GameObject* obj = stack.back();
        stack.pop_back();
        doomed.push_back(obj);
        for (Transform* child : obj->transform().children()) {
            stack.push_back(&child->gameObject());
        }
    }
    // Only the top needs unlinking, from its scene or its parent, because every link below it
    // disappears with the tree.
    if (root.transform().parent() == nullptr) {
        RemoveRoot(root);
    } else {
        root.transform().RemoveFromParentList();
    }
    // A separate pass before anything is freed, so the scheduler and lifecycle let go of the whole
    // tree first. It covers all components, including those added by hooks and those that are not
    // behaviours.
    for (GameObject* obj : doomed) {
        for (const auto& component : obj->components_) {
            scheduler_.EndOwner(component->GetInstanceID());
            if (auto* behaviour = component->AsBehaviour()) {
                lifecycle_.Forget(*behaviour);
            }
        }
    }
    for (GameObject* obj : doomed) {
        objects_.erase(obj);
    }
}

void World::DestroyComponentNow(Component& component) {
    GameObject& obj = component.gameObject();
    if (auto* behaviour = component.AsBehaviour()) {
        const Ref<Behaviour> ref(behaviour);
        lifecycle_.RunDestroyHooks(*behaviour, obj.activeInHierarchy_);
        // The hook may already have removed this component, and then there is nothing left to
        // detach.
        if (!ref) {
            return;
        }
        scheduler_.EndOwner(behaviour->GetInstanceID());
        lifecycle_.Forget(*behaviour);
    }
    // Detaching hands over ownership, so the component is freed on return, when it is no longer in
    // the object's list.
    auto owned = obj.Detach(component);
}

void World::DestroyEverything() {
    // Roots are gathered up front because DestroyNow edits the scenes' root lists.
    std::vector<GameObject*> roots;
    for (Scene* scene : scenesInFindOrder()) {
        roots.insert(roots.end(), scene->roots_.begin(), scene->roots_.end());
    }
    for (GameObject* root : roots) {
        // An earlier root's hooks may have destroyed this one. The lookup uses only the address
        // and does not touch the object.
        if (objects_.count(root) != 0) {
            DestroyNow(*root);
        }
    }
    // Frees what hooks created while the loop ran. RunDestroyHooks is not called for these
    // objects.
    objects_.clear();
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent() != nullptr) {
        Debug::LogWarning("DontDestroyOnLoad only works for root objects ('" + object.name() + "')");
        return;
    }
    // The persistent scene is not in scenes_, so single loads pass it by. Leaving the old scene
    // first keeps the object in one root list.
    RemoveRoot(object);
    AddRoot(*persistent_, object);
}

// Scenes ------------------------------------------------------------------------------------------------

int World::BuildIndexOf(const std::string& name) const {
    // If a name is listed twice, the first index wins.
    auto it = std::find(config_.buildScenes.begin(), config_.buildScenes.end(), name);
    return it == config_.buildScenes.end() ? -1 : static_cast<int>(it - config_.buildScenes.begin());
}

std::int64_t World::ReadyFrameForRequest(bool async) const {
    // At frame 10 with a latency of 3, a plain load is due at 11 and an asynchronous one at 13.
    // While a completion callback runs, both are due at 10, so the loop in ApplySceneOperations
    // still finds them.
    if (finishingSceneOp_) {
        return clock_.frameCount();
    }
    return clock_.frameCount() + (async ? config_.asyncSceneLatencyFrames : 1);
}

void World::LoadScene(const std::string& name) {
    // The null operation means that nobody is told how the load ended, apart from the log.
    sceneOps_.push_back({PendingSceneOp::Kind::Load, name, false, ReadyFrameForRequest(false), nullptr});
}

std::shared_ptr<SceneOperation> World::LoadSceneAsync(const std::string& name, bool additive) {
    auto operation = std::make_shared<SceneOperation>(name);
    sceneOps_.push_back({PendingSceneOp::Kind::Load, name, additive, ReadyFrameForRequest(true), operation});
    return operation;
}

std::shared_ptr<SceneOperation> World::LoadSceneAsync(int buildIndex, bool additive) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(config_.buildScenes.size())) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        auto operation = std::make_shared<SceneOperation>("");
        // The empty name makes the load fail when it is applied, so the caller still gets an
        // operation that finishes as unsuccessful after the usual latency, not a null pointer.
        sceneOps_.push_back({PendingSceneOp::Kind::Load, "", additive, ReadyFrameForRequest(true), operation});
        return operation;
    }
    return LoadSceneAsync(config_.buildScenes[static_cast<std::size_t>(buildIndex)], additive);
}

std::shared_ptr<SceneOperation> World::UnloadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<SceneOperation>(name);
    // The name is looked up when the operation is applied, so a scene that is still waiting to
    // load can be named here.
    sceneOps_.push_back({PendingSceneOp::Kind::Unload, name, false, ReadyFrameForRequest(true), operation});
    return operation;
}

Scene* World::GetSceneByName(const std::string& name) const {
    // If additive loads brought in the same name twice, the one loaded first is found. The
    // persistent scene is not searched.
    for (const auto& scene : scenes_) {
        if (scene->name() == name) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& scene : scenes_) {
        out.push_back(scene.get());
    }
    return out;
}

std::vector<Scene*> World::scenesInFindOrder() const {
    auto out = loadedScenes();
    out.push_back(persistent_.get());
    return out;
}

void World::ApplySceneOperations() {
    // Operations requested by completion callbacks are applied in this same phase; those requested by
    // the hooks that a load or unload runs belong to the frame they are made in.
    for (;;) {
        // Takes the first due request in the order of asking, but a shorter wait can overtake:
        // with a latency of 3, an asynchronous load asked for in frame 10 is due at 13, after a
        // plain load asked for in frame 11 and due at 12.
        auto ready = std::find_if(sceneOps_.begin(), sceneOps_.end(),
                                  [&](const PendingSceneOp& op) { return op.readyFrame <= clock_.frameCount(); });
        if (ready == sceneOps_.end()) {
            break;
        }
        // Taken out of the queue before it runs, because hooks may queue more operations and
        // invalidate the iterator.
        PendingSceneOp op = std::move(*ready);
        sceneOps_.erase(ready);
        bool succeeded = false;
        if (op.kind == PendingSceneOp::Kind::Load) {
            succeeded = !op.name.empty() && LoadSceneNow(op.name, op.additive);
        } else if (Scene* scene = GetSceneByName(op.name)) {
            succeeded = UnloadSceneNow(*scene);
        } else {
            Debug::LogError("Scene '" + op.name + "' cannot be unloaded: it is not loaded");
        }
        if (op.operation) {
            // Raised only around the callback, so requests from load and unload hooks still wait
            // for a later frame.
            finishingSceneOp_ = true;
            op.operation->Finish(succeeded);
            finishingSceneOp_ = false;
        }
    }
}

bool World::LoadSceneNow(const std::string& name, bool additive) {
    // The file is checked before anything changes, so a failed load leaves the current scenes as
    // they were and calls no listeners.
    auto file = resources_->Load<Template>("Scenes/" + name);
    if (!file || !file->isScene()) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded: Scenes/" + name +
                        ".json is missing from the resources or is not a scene file");
        return false;
    }
    for (auto& listener : sceneLoadListeners_) {
        Guarded("scene load", listener);
    }
    // The new scene joins the list beside the old ones and is told apart by address, not by name,
    // so a scene can be replaced by a fresh copy of itself.
    scenes_.push_back(std::make_unique<Scene>(name, BuildIndexOf(name)));
    Scene& scene = *scenes_.back();
    if (!additive) {
        // The new scene is active before the old ones go, so that what their hooks create lands in it.
        activeScene_ = &scene;
        std::vector<Scene*> replaced;
        for (const auto& loaded : scenes_) {
            if (loaded.get() != &scene) {
                replaced.push_back(loaded.get());
            }
        }
        // The old scenes stay in scenes_ until all their hooks have run, so those hooks can still
        // look them up.
        for (Scene* old : replaced) {
            DestroyAllRoots(*old);
        }
        std::erase_if(scenes_, [&](const auto& s) { return s.get() != &scene; });
        lifecycle_.Compact();
        // Taken first: a call may ask for the next teardown.
        auto calls = std::exchange(afterTeardown_, {});
        for (auto& call : calls) {
            Guarded("scene teardown", call);
        }
    }
    // All roots are built before fields are applied, and all fields before activation, so the
    // whole scene exists by the time its first object wakes. The scene is passed along because an
    // additive load leaves activeScene_ unchanged.
    TemplateInstantiator instantiator(*this, file->source(), true);
    for (const auto* root : file->roots()) {
        instantiator.Build(*root, nullptr, &scene);
    }
    instantiator.ApplyFields();
    instantiator.Activate();
    return true;
}

bool World::UnloadSceneNow(Scene& scene) {
    // Keeping at least one scene means activeScene_ has something to point to, and that the search
    // for a successor below finds a match.
    if (scenes_.size() == 1) {
        Debug::LogError("Scene '" + scene.name() + "' cannot be unloaded: it is the only loaded scene");
        return false;
    }
    if (activeScene_ == &scene) {
        // Promoted before the objects go, so that what their hooks create lands in the scene that stays.
        auto next = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() != &scene; });
        activeScene_ = next->get();
    }
    DestroyAllRoots(scene);
    lifecycle_.Compact();
    std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
    return true;
}

void World::DestroyAllRoots(Scene& scene) {
    // Destruction hooks may add roots to the scene (a child moved out to the top): they go the same way.
    while (!scene.roots_.empty()) {
        // DestroyNow takes the root off this list, so the loop moves on. Reading the front afresh
        // each time holds no iterator across the hooks.
        DestroyNow(*scene.roots_.front());
    }
}

// Notices and messages -----------------------------------------------------------------------------------

void World::Notify(const std::function<void(Behaviour&)>& notice) {
    // Receivers are collected before the first call, since a notice may create or destroy objects.
    // Behaviours created by a notice do not receive it, and destroyed ones are skipped.
    std::vector<Ref<Behaviour>> targets;
    VisitObjects(*this, false, [&](GameObject& obj) {
        for (const auto& component : obj.components_) {
            if (auto* behaviour = component->AsBehaviour()) {
                targets.emplace_back(behaviour);
            }
        }
        return false;
    });
    for (auto& ref : targets) {
        if (Behaviour* behaviour = ref.Get()) {
            Guarded("application notice", [&] { notice(*behaviour); });
        }
    }
}

void World::SendFocus(bool hasFocus) {
    Notify([hasFocus](Behaviour& b) { b.OnApplicationFocus(hasFocus); });
    // Behaviours are told first, so the listeners see whatever state they changed. Losing focus
    // and then pausing calls the listeners twice, so they must cope with repeated calls.
    if (!hasFocus) {
        for (auto& listener : backgroundListeners_) {
            Guarded("focus loss", listener);
        }
    }
}

void World::SendPause(bool paused) {
    Notify([paused](Behaviour& b) { b.OnApplicationPause(paused); });
    if (paused) {
        for (auto& listener : backgroundListeners_) {
            Guarded("pause", listener);
        }
    }
}

void World::Shutdown() {
    if (shutDown_) {
        return;
    }
    // Notices and listeners come before the destruction, so that both can still reach the live
    // objects.
    Notify([](Behaviour& b) { b.OnApplicationQuit(); });
    for (auto& listener : backgroundListeners_) {
        Guarded("quit", listener);
    }
    DestroyEverything();
    shutDown_ = true;
}

void World::PostMessage(std::string objectName, std::string method, std::string text) {
    // Stamped with the current frame, so that DeliverMessages can hold it back until a later one.
    messages_.push_back({std::move(objectName), std::move(method), {std::move(text)}, clock_.frameCount()});
}

void World::PostMessage(std::string objectName, std::string method, std::string first, std::string second) {
    messages_.push_back(
        {std::move(objectName), std::move(method), {std::move(first), std::move(second)}, clock_.frameCount()});
}

void World::DeliverMessages() {
    std::vector<Message> due;
    std::vector<Message> later;
    for (auto& message : messages_) {
        (message.postedFrame < clock_.frameCount() ? due : later).push_back(std::move(message));
    }
    // The queue is settled before any delivery, so a message posted by a receiver waits there for
    // the next frame.
    messages_ = std::move(later);
    for (const auto& message : due) {
        GameObject* target = FindGlobal(*this, message.objectName);
        if (target == nullptr) {
            Debug::Log("SendMessage " + message.method + ": no active object named '" + message.objectName + "'");
            continue;
        }
        bool handled = false;
        std::vector<Ref<Component>> components;
        for (const auto& component : target->components_) {
            components.emplace_back(component.get());
        }
        for (auto& ref : components) {
            Component* component = ref.Get();
            // A component that is gone, has no registered type or lacks the method ends up with a
            // null method and is passed over.
            const auto* type = component != nullptr ? ComponentRegistry::Global().Of(*component) : nullptr;
            const auto* method = type != nullptr ? type->FindMethod(message.method) : nullptr;
            if (method == nullptr) {
                continue;
            }
            // The number of arguments selects the call, so a method registered only for another
            // count does not receive the message. Every matching component gets it, not just the
            // first.
            if (message.args.size() == 1 && method->call1) {
                handled = true;
                Guarded(message.method, [&] { method->call1(*component, message.args[0]); });
            } else if (message.args.size() == 2 && method->call2) {
                handled = true;
                Guarded(message.method, [&] { method->call2(*component, message.args[0], message.args[1]); });
            }
        }
        if (!handled) {
            Debug::Log("SendMessage " + message.method + " has no receiver on '" + message.objectName + "'");
        }
    }
}

} // namespace engine
