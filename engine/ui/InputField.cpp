/*
 * Edits a string one code point at a time and keeps a label and a placeholder in step with it.
 * Update passes the Backspace key and the frame's typed text to ProcessTyping, whose edits go
 * through Set: it stores the text, refreshes the label and then raises onValueChanged. The
 * focused_ flag gates typing and lets each edit end once, whether through Return, a newline,
 * disabling or deselection.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/text/Utf16.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

// The length in bytes of the UTF-8 sequence a lead byte starts (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    // Bytes that cannot start a sequence (0x80 to 0xC1, and 0xF5 upwards) count as 1, so malformed
    // input still moves the caller's loop forward.
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    if (lead >= 0xC2) {
        return 2;
    }
    return 1;
}

// The byte where the last whole code point of the text starts.
std::size_t LastCodePointStart(const std::string& text) {
    std::size_t at = text.size();
    while (at > 0) {
        --at;
        const auto byte = static_cast<unsigned char>(text[at]);
        // Bytes of the form 10xxxxxx continue a sequence, so the walk passes over them: in 61 C3
        // A9 it skips A9 and stops at C3, giving 1. Empty text gives 0.
        if ((byte & 0xC0) != 0x80) {
            break;
        }
    }
    return at;
}

} // namespace

void InputField::Set(const std::string& text, bool notify) {
    if (text == text_) {
        return;
    }
    text_ = text;
    UpdateLabel();
    if (notify) {
        onValueChanged.Invoke(text_);
    }
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        label->text = text_;
    }
    if (Graphic* hint = placeholder.Get()) {
        hint->SetEnabled(text_.empty());
    }
}

void InputField::ActivateInputField() {
    if (!IsActive() || !IsInteractable()) {
        return;
    }
    focused_ = true;
    if (EventSystem* events = EventSystem::current()) {
        events->SetSelectedGameObject(&gameObject());
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) {
        return;
    }
    // Cleared before the selection changes: if that leads to OnDeselect, the nested call returns
    // at once and onEndEdit is not raised twice.
    focused_ = false;
    // The selection is cleared only while it is still this object, so one that has already moved
    // elsewhere is kept.
    if (EventSystem* events = EventSystem::current();
        events != nullptr && events->currentSelectedGameObject() == &gameObject()) {
        events->SetSelectedGameObject(nullptr);
    }
    onEndEdit.Invoke(text_);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    ActivateInputField();
}

bool InputField::AcceptsTyping() const {
    return focused_ && !readOnly && IsActive() && IsInteractable();
}

void InputField::ProcessTyping(std::string_view utf8) {
    std::size_t at = 0;
    // Checked again for each character, because a newline or a handler can end the edit midway:
    // "ab\ncd" adds "ab" and drops the rest.
    while (at < utf8.size() && AcceptsTyping()) {
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(utf8[at])), utf8.size() - at);
        const std::string_view character = utf8.substr(at, length);
        at += length;
        if (character == "\b") {
            if (!text_.empty()) {
                SetText(text_.substr(0, LastCodePointStart(text_)));
            }
        } else if (character == "\n" || character == "\r") {
            DeactivateInputField();
        } else if (characterLimit <= 0 ||
                   Utf16Length(text_) + Utf16Length(character) <= static_cast<std::size_t>(characterLimit)) {
            // A character that does not fit is skipped whole and the loop goes on. With a limit of
            // 5 and 4 units used, a two-unit emoji is dropped but a following letter still fits.
            SetText(text_ + std::string(character));
        }
    }
}

void InputField::Update() {
    if (!focused_) {
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) {
        ProcessTyping("\b");
    }
    ProcessTyping(Input::inputString());
    // Comes after the typed text so that characters of the same frame are kept; if a newline among
    // them already ended the edit, this does nothing.
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
    }
}

} // namespace engine
