#pragma once

#include "device/LocalAdvertMediation.h"
#include "device/overlays/VideoCountdown.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

#include <functional>

namespace engine {
class World;
}

namespace engine::device {

// Draws the desktop's adverts over the game, in the world's persistent scene. A rewarded video is a
// full-screen card that counts down on real time and pays when the count ends; its close button ends it
// early without the reward. An interstitial is a card with a close button, and the banner a strip at the
// top or the bottom. The cards follow the stand-in's state, so a test control that ends a show closes its
// card too.
class AdvertOverlay {
public:
    static constexpr const char* RootName = "AdvertOverlay";
    static constexpr int SortingOrder = 32767;
    static constexpr double DefaultVideoSeconds = 5.0;

    AdvertOverlay(World& world, LocalAdvertMediation& adverts, double videoSeconds = DefaultVideoSeconds);
    ~AdvertOverlay();
    AdvertOverlay(const AdvertOverlay&) = delete;
    AdvertOverlay& operator=(const AdvertOverlay&) = delete;

    double videoSeconds() const { return videoSeconds_; }

private:
    void Refresh(LocalAdvertMediation::Screen changed);
    void RefreshVideo();
    void RefreshInterstitial();
    void RefreshBanner();
    // The objects are made at the first show, and again if something destroyed them.
    void Build();
    // A full-screen card titled "Advert" with a close button at the top right.
    GameObject& BuildCard(GameObject& root, const char* name, const Color& color, std::function<void()> onClose);

    World& world_;
    LocalAdvertMediation& adverts_;
    double videoSeconds_;
    Ref<GameObject> root_;
    Ref<GameObject> banner_;
    Ref<GameObject> video_;
    Ref<VideoCountdown> countdown_;
    Ref<GameObject> interstitial_;
};

} // namespace engine::device
