#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Label.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneOperation.h"
#include "engine/time/Clock.h"
#include "engine/time/Scheduler.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Resources;
class Template;

// The places in a frame where outside systems hook in: input, web and asynchronous completions,
// physics, pointer events, tweens, layout and drawing, the stored-preference commit.
enum class FramePhase { Input, Completions, Physics, PointerEvents, Tweens, EndOfFrame, Commit };

struct WorldConfig {
    std::shared_ptr<RealTimeSource> realTime = std::make_shared<SystemRealTime>();
    // The clock of limits on outside work (Clock::timeoutDeltaTime); null: realTime.
    std::shared_ptr<RealTimeSource> timeoutTime = std::make_shared<SystemRealTime>();
    std::filesystem::path resourceRoot;
    // Searched after resourceRoot for what it lacks (generated placeholder art).
    std::vector<std::filesystem::path> extraResourceRoots;
    // Scene names by build index; index 0 is the boot scene.
    std::vector<std::string> buildScenes;
    // Frames between an asynchronous scene request and its completion (at least 1).
    int asyncSceneLatencyFrames = 1;
};

// Everything that lives in one running game: the scene tree, the clock and the frame.
class World {
public:
    explicit World(WorldConfig config);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that static helpers (GameObject::Create, Destroy, finds) act on.
    static World& Current();
    static World* CurrentOrNull();

    // One frame, in this order:
    //  F1 pending scene operations;
    //  F2 input hooks, device messages, asynchronous resource loads, completion hooks (web requests),
    //     and in the first frame the start-up focus notice;
    //  F3 Start;  F4 physics hooks;  F5 pointer-event hooks;  F6 Update;
    //  F7 due delayed calls and routine resumptions;  F8 tween hooks;  F9 LateUpdate;
    //  F10 deferred destruction;  F11 end-of-frame hooks (layout, drawing), labels, end-of-frame routines;
    //  F12 commit hooks (stored preferences).
    void Frame();
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    Resources& resources() { return *resources_; }

    // Objects.
    GameObject& CreateObject(std::string name);
    // An object with a transform of a derived kind (a rectangle transform for the user interface).
    GameObject& CreateObject(std::string name, std::unique_ptr<Transform> transform);
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DontDestroyOnLoad(GameObject& object);
    std::size_t objectCount() const { return objects_.size(); }

    // Scenes. A single load replaces every non-persistent scene in the next frame; an asynchronous
    // operation completes after the latency. Only requests made by the completion callbacks of a scene
    // operation apply in the same scene phase. A scene that goes takes every root it holds, also the ones
    // its destruction hooks add; what those hooks create goes to the scene that is active afterwards.
    void LoadScene(const std::string& name);
    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& name, bool additive);
    std::shared_ptr<SceneOperation> LoadSceneAsync(int buildIndex, bool additive);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& name);
    Scene* activeScene() const { return activeScene_; }
    Scene* GetSceneByName(const std::string& name) const;
    // Loaded scenes in load order, without the persistent one.
    std::vector<Scene*> loadedScenes() const;
    Scene& persistentScene() { return *persistent_; }
    // Scenes in find order: loaded ones in load order, then the persistent one.
    std::vector<Scene*> scenesInFindOrder() const;
    void SetAsyncSceneLatency(int frames) { config_.asyncSceneLatencyFrames = frames < 1 ? 1 : frames; }
    int BuildIndexOf(const std::string& name) const;

    // Application notices, delivered to every behaviour of every live object.
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    // Ends the game after the current frame: quit notices, then every object is destroyed.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void Shutdown();

    // Called before every scene load, and on focus loss, pause and quit: the moments to save.
    void AddSceneLoadListener(std::function<void()> listener) { sceneLoadListeners_.push_back(std::move(listener)); }
    void AddBackgroundListener(std::function<void()> listener) { backgroundListeners_.push_back(std::move(listener)); }
    // Runs once at the next single scene load, after the scenes it replaces are gone (their destroy hooks
    // included) and before the new scene's first object wakes.
    void CallAfterNextTeardown(std::function<void()> call) { afterTeardown_.push_back(std::move(call)); }

    // Device-side messages by object and method name, delivered in the next frame.
    void PostMessage(std::string objectName, std::string method, std::string text);
    void PostMessage(std::string objectName, std::string method, std::string first, std::string second);

    // The last label drawn by each behaviour this frame (kept headless for tests).
    const std::vector<Label>& labels() const { return labels_; }
    void AddLabel(Label label) { labels_.push_back(std::move(label)); }

private:
    friend class GameObject;
    friend class Transform;
    friend class TemplateInstantiator;

    struct PendingSceneOp {
        enum class Kind { Load, Unload } kind;
        std::string name;
        bool additive;
        std::int64_t readyFrame;
        std::shared_ptr<SceneOperation> operation;
    };
    struct Message {
        std::string objectName;
        std::string method;
        std::vector<std::string> args;
        std::int64_t postedFrame;
    };

    void Register(std::unique_ptr<GameObject> object);
    void ApplySceneOperations();
    bool LoadSceneNow(const std::string& name, bool additive);
    bool UnloadSceneNow(Scene& scene);
    void DestroyAllRoots(Scene& scene);
    std::int64_t ReadyFrameForRequest(bool async) const;
    void DestroyNow(GameObject& root);
    void RunDestroyHooksOfTree(GameObject& obj);
    void DestroyEverything();
    void DestroyComponentNow(Component& component);
    void RunDestroys();
    void DeliverMessages();
    void RunHooks(FramePhase phase);
    void Notify(const std::function<void(Behaviour&)>& notice);
    void AddRoot(Scene& scene, GameObject& object);
    void RemoveRoot(GameObject& object);

    WorldConfig config_;
    Clock clock_;
    Scheduler scheduler_;
    Lifecycle lifecycle_;
    std::unique_ptr<Resources> resources_;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_; // load order
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;

    std::vector<PendingSceneOp> sceneOps_;
    bool finishingSceneOp_ = false; // completion callbacks of a scene operation are running
    std::vector<Ref<Object>> toDestroy_;
    std::vector<std::function<void()>> sceneLoadListeners_;
    std::vector<std::function<void()>> backgroundListeners_;
    std::vector<std::function<void()>> afterTeardown_;
    std::vector<Message> messages_;
    std::unordered_map<int, std::vector<std::function<void()>>> hooks_;
    std::vector<Label> labels_;
    bool startupFocusSent_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    World* previousCurrent_ = nullptr;
};

} // namespace engine
