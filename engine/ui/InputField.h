#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>

namespace engine {

class Graphic;
class Text;

// An editable single-line text. Setting the text raises onValueChanged only when it changes and never cuts
// it. Typing (while focused and interactable) is one edit per character, each raising onValueChanged, and
// stops at the character limit, counted in UTF-16 units (0: none). Editing ends on Return or when the focus
// moves away, raising onEndEdit. The placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    int characterLimit = 0;
    bool readOnly = false;
    UiEvent<std::string> onValueChanged;
    UiEvent<std::string> onEndEdit;

    std::string text() const { return text_; }
    void SetText(const std::string& text) { Set(text, true); }
    void SetTextWithoutNotify(const std::string& text) { Set(text, false); }

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    // Ends editing: onEndEdit with the text, when it was focused.
    void DeactivateInputField();

    // What typed characters do, as if the player typed them: "\b" deletes the last character, "\n" or "\r"
    // ends editing. Ignored unless focused, interactable and not read-only.
    void ProcessTyping(std::string_view utf8);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect() override { DeactivateInputField(); }
    void OnEnable() override { UpdateLabel(); }
    void OnDisable() override;
    // Reads the frame's typed text and the Backspace and Return keys while focused.
    void Update() override;

private:
    void Set(const std::string& text, bool notify);
    void UpdateLabel();
    bool AcceptsTyping() const;

    std::string text_;
    bool focused_ = false;
};

} // namespace engine
