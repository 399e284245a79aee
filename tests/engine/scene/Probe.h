/*
 * Gives scene tests a component that turns the hooks and messages it receives into "label:hook"
 * strings, with helpers around it. Register makes the component known under the names that files
 * and posted messages use, MakeProbe builds an object carrying one, and Only filters the shared
 * event list for comparison with an expected order. The list is one static for the whole process,
 * so it has to be cleared between tests.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/io/resources/Resources.h"
#include "engine/io/json/Json.h"
#include "engine/text/EnumNames.h"

#include <string>
#include <vector>

// Test components that write every hook they receive into one shared event list.
namespace probe {

struct ItemRecord {
    std::int32_t id = 0;
    std::string name;
    float myScale = 1.0f;
};
ZZ_JSON_RECORD(ItemRecord, id, name, myScale)

enum class Body { Hair = 1, Dress = 2 };
ZZ_ENUM_NAMES(Body, {Body::Hair, "头发"}, {Body::Dress, "Dress"})

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

class Probe : public engine::MonoBehaviour {
public:
    Probe() = default;
    explicit Probe(std::string name) : label(std::move(name)) {}

    std::string label = "?";
    std::string spawnOnAwake; // a template path to instantiate under this object during Awake
    // Tests false once the object it refers to is destroyed, so it can be checked at any time.
    engine::Ref<engine::GameObject> target;
    std::vector<ItemRecord> items;
    Body body = Body::Dress;
    std::shared_ptr<engine::Template> spawnTemplate;

    void Record(const std::string& hook) { Events().push_back(label + ":" + hook); }
    void Awake() override {
        Record("Awake");
        if (!spawnOnAwake.empty()) {
            // An empty path skips this step. The pointer from Load is held by a temporary that
            // lives until the end of the full expression, so the raw pointer stays valid
            // throughout Instantiate.
            engine::Instantiate(world().resources().Load<engine::Template>(spawnOnAwake).get(), &transform());
            // Events between "x:Awake" and "x:Awake-end" were recorded while the nested copy was
            // being made.
            Record("Awake-end");
        }
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Record(focus ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Record("Quit"); }

    void Ping() { Record("Ping"); }
    void Receive(const std::string& text) { Record("Receive(" + text + ")"); }
    void Receive2(const std::string& a, const std::string& b) { Record("Receive2(" + a + "," + b + ")"); }
};

inline void Register() {
    // SceneFixture calls this before each test, so registering the same name again has to work.
    engine::ComponentRegistry::Global().Register<Probe>("Probe", [](engine::ComponentType<Probe>& t) {
        t.Field("label", &Probe::label)
            .Field("spawnOnAwake", &Probe::spawnOnAwake)
            .Field("target", &Probe::target)
            .Field("items", &Probe::items)
            .Field("body", &Probe::body)
            .Field("spawnTemplate", &Probe::spawnTemplate)
            .Method("Ping", &Probe::Ping)
            .Method("Receive", &Probe::Receive)
            .Method("Receive2", &Probe::Receive2);
    });
}

inline engine::GameObject& MakeProbe(const std::string& name, const std::string& label,
                                     engine::Transform* parent = nullptr) {
    auto& obj = engine::GameObject::Create(name);
    if (parent != nullptr) {
        obj.transform().SetParent(parent, false);
    }
    // Added after the parent is set, so a hook that runs on adding already sees the object in its
    // final place.
    obj.AddComponent<Probe>(label);
    return obj;
}

// The recorded events that start with one of the given hook names, in order.
inline std::vector<std::string> Only(const std::vector<std::string>& hooks) {
    std::vector<std::string> out;
    for (const auto& e : Events()) {
        for (const auto& h : hooks) {
            const bool marker = e == h;
            // The hook must be the whole text after a colon: "bar:Awake" matches "Awake" because
            // index 9 - 5 - 1 = 3 holds the colon, while "bar:Awake-end" does not match. The size
            // test comes first and keeps that index from going below zero.
            const bool hook = e.size() > h.size() && e.compare(e.size() - h.size(), h.size(), h) == 0 &&
                              e[e.size() - h.size() - 1] == ':';
            if (marker || hook) {
                out.push_back(e);
                // An event that fits several of the names is still listed once.
                break;
            }
        }
    }
    return out;
}

} // namespace probe
