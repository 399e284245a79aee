/*
 * Records the order in which events reach components, so that a test can compare a whole sequence
 * of strings at once. The recorders share a base that adds their label to each entry and appends
 * it to one list common to the process. They are registered by name, with the label as a field, so
 * that templates can create them. The list grows until it is cleared, which has to happen before
 * each test.
 */
#pragma once

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IDropHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IMouseHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"

#include <string>
#include <vector>

// Test components that write what reaches them into one shared list, as "label:Event".
namespace uitest {

// A static inside an inline function is a single object across the source files that include it,
// made on first use.
inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// An empty reference is written as "none", so a release over nothing still gives a readable entry.
inline std::string NameOf(const engine::Ref<engine::GameObject>& object) {
    return object != nullptr ? object->name() : "none";
}

class Recording : public engine::MonoBehaviour {
public:
    // Stays "?" when nothing sets a label, which makes an unlabelled component visible in the
    // list.
    std::string label = "?";
    void Record(const std::string& event) { Events().push_back(label + ":" + event); }
};

// Takes presses: down, up (with the object released over) and click.
class PressRecorder : public Recording,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler {
public:
    void OnPointerDown(engine::PointerEventData&) override { Record("Down"); }
    void OnPointerUp(engine::PointerEventData& data) override { Record("Up@" + NameOf(data.pointerEnter)); }
    void OnPointerClick(engine::PointerEventData&) override { Record("Click"); }
};

// Takes the three stages of a drag. The drop on a target is a separate event, recorded by
// DropRecorder.
class DragRecorder : public Recording,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData&) override { Record("BeginDrag"); }
    void OnDrag(engine::PointerEventData&) override { Record("Drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Record("EndDrag"); }
};

class DropRecorder : public Recording, public engine::IDropHandler {
public:
    // Names the object being dragged, not the one dropped on, which the label already identifies.
    void OnDrop(engine::PointerEventData& data) override { Record("Drop<" + NameOf(data.pointerDrag) + ">"); }
};

// These handlers receive no event data, so their entries hold only the label and the event.
class MouseRecorder : public Recording, public engine::IMouseHandler {
public:
    void OnMouseDown() override { Record("MouseDown"); }
    void OnMouseDrag() override { Record("MouseDrag"); }
    void OnMouseUp() override { Record("MouseUp"); }
};

// A target for persistent calls.
class Probe : public Recording {
public:
    void Ping() { Record("Ping"); }
    void Receive(const std::string& text) { Record("Receive(" + text + ")"); }
};

// T must derive from Recording, because the label field is bound through a pointer to that base's
// member.
template <class T> void RegisterRecording(const std::string& name) {
    engine::ComponentRegistry::Global().Register<T>(name, [](engine::ComponentType<T>& type) {
        type.template Field<std::string>("label", &Recording::label);
        // Ping and Receive exist only in Probe. With if constexpr the branch is not compiled for
        // the other types, where these names would be errors.
        if constexpr (std::is_same_v<T, Probe>) {
            type.Method("Ping", &Probe::Ping).Method("Receive", &Probe::Receive);
        }
    });
}

// The fixture calls this before each test, so the registry has to accept the same names again
// within one process.
inline void RegisterTestComponents() {
    RegisterRecording<PressRecorder>("PressRecorder");
    RegisterRecording<DragRecorder>("DragRecorder");
    RegisterRecording<DropRecorder>("DropRecorder");
    RegisterRecording<MouseRecorder>("MouseRecorder");
    RegisterRecording<Probe>("Probe");
}

} // namespace uitest
