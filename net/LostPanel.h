#pragma once

#include "core/Listeners.h"
#include "core/PanelBase.h"
#include "core/PanelType.h"
#include "engine/scene/Object.h"

#include <string>

namespace engine {
class Text;
}

namespace zereziv {

// The dialog shown when a server request fails in transport. The login adds it to the copy of its
// template; it stays hidden until the first transport error, and its button leaves for the store page
// and starts the dress-up scene afresh.
class LostPanel : public PanelBase {
public:
    static constexpr int ButtonText = 10001;
    static constexpr int RetryText = 76023;
    static constexpr int MessageText = 76022;
    static constexpr float OpenScale = 0.7f;
    static constexpr float OpenSeconds = 0.15f;

    // The message ("des") and the button's label ("btn/Text").
    engine::Ref<engine::Text> des;
    engine::Ref<engine::Text> btn_text;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    PanelType MyType() const override { return PanelType::Lost; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override {}
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override {}
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override;

    void Start() override;

    // The listener of RequestError: shows the dialog; the error itself is only reported.
    void Init(const std::string& error);

private:
    void OnButton();

    // Opened before its first frame, which then keeps it shown.
    bool opened_ = false;
    Listeners listeners_;
};

} // namespace zereziv
