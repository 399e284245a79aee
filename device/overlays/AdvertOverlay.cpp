#include "device/overlays/AdvertOverlay.h"

#include "device/overlays/OverlayWidgets.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <utility>

namespace engine::device {
namespace {

// A banner is 50 device units high: 150 on the 1080-wide reference. A smart one spans the width, a
// standard one is 320 units wide.
constexpr float BannerHeight = 150.0f;
// The same factor of 3 as the height: 50 units become 150, 320 become 960.
constexpr float StandardBannerWidth = 960.0f;

const Color TextColor{1.0f, 1.0f, 1.0f, 1.0f};
const Color CloseColor{0.35f, 0.35f, 0.4f, 1.0f};

OverlayRect BannerRect(const LocalAdvertMediation::BannerState& state) {
    // Serves as both anchor and pivot, so the strip lies inside the screen against its top edge
    // (1) or bottom edge (0).
    const float y = state.position == BannerPosition::Top ? 1.0f : 0.0f;
    if (state.size == BannerSize::Smart) {
        // The anchors span the width from 0 to 1, so a width of 0 here means no difference from
        // the parent's width.
        return {{0.0f, y}, {1.0f, y}, {0.5f, y}, {0.0f, 0.0f}, {0.0f, BannerHeight}};
    }
    return OverlayRect::Corner({0.5f, y}, {0.0f, 0.0f}, {StandardBannerWidth, BannerHeight});
}

} // namespace

AdvertOverlay::AdvertOverlay(World& world, LocalAdvertMediation& adverts, double videoSeconds)
    : world_(world), adverts_(adverts), videoSeconds_(videoSeconds) {
    adverts_.SetScreenObserver([this](LocalAdvertMediation::Screen changed) { Refresh(changed); });
}

AdvertOverlay::~AdvertOverlay() {
    // The observer captures this, so it is cleared before the overlay goes away.
    adverts_.SetScreenObserver({});
    if (GameObject* root = root_.Get()) {
        // Inactive at once, so nothing of it runs before the destruction takes effect.
        root->SetActive(false);
        world_.Destroy(*root);
    }
}

void AdvertOverlay::Refresh(LocalAdvertMediation::Screen changed) {
    switch (changed) {
    case LocalAdvertMediation::Screen::RewardedVideo:
        RefreshVideo();
        return;
    case LocalAdvertMediation::Screen::Interstitial:
        RefreshInterstitial();
        return;
    case LocalAdvertMediation::Screen::Banner:
        break;
    }
    RefreshBanner();
}

void AdvertOverlay::RefreshVideo() {
    const bool showing = adverts_.ShowingPlacement().has_value();
    // Nothing to show and nothing built: do not create the objects just to hide them.
    if (!showing && !root_) {
        return;
    }
    Build();
    // A repeated report must not restart a running countdown. After a rebuild the card is
    // inactive, so a show still under way gets its card back with a full count.
    if (showing == video_->activeSelf()) {
        return;
    }
    video_->SetActive(showing);
    if (showing) {
        countdown_->Begin(videoSeconds_, [this] { adverts_.FinishWithReward(); });
    }
}

void AdvertOverlay::RefreshInterstitial() {
    const bool showing = adverts_.IsInterstitialShowing();
    if (!showing && !root_) {
        return;
    }
    Build();
    // Past this check the card really changes, so one show is reported once however often the
    // refresh runs.
    if (showing == interstitial_->activeSelf()) {
        return;
    }
    interstitial_->SetActive(showing);
    if (showing) {
        adverts_.ReportInterstitialShown();
    }
}

void AdvertOverlay::RefreshBanner() {
    const auto& state = adverts_.Banner();
    const bool visible = state.loaded && state.shown;
    if (!visible && !root_) {
        return;
    }
    Build();
    // Placed at each visible refresh, not only in Build, because the position or size may have
    // changed since.
    if (visible) {
        PlaceRect(*banner_, BannerRect(state));
    }
    banner_->SetActive(visible);
}

void AdvertOverlay::Build() {
    // root_ stands for the whole set: while it is there, the other references are taken as valid.
    if (root_) {
        return;
    }
    GameObject& root = MakeOverlayCanvas(world_, RootName, SortingOrder);
    root_ = &root;

    // Drawn first, so a card covers it.
    Image& banner = MakePanel(world_, root.transform(), "Banner", BannerRect(adverts_.Banner()),
                              Color{0.95f, 0.75f, 0.2f, 1.0f});
    MakeLabel(world_, banner.transform(), "Text", OverlayRect::Fill(), "Advert", 56,
              Color{0.2f, 0.1f, 0.0f, 1.0f});
    banner_ = &banner.gameObject();

    GameObject& video = BuildCard(root, "Video", Color{0.06f, 0.06f, 0.08f, 1.0f},
                                  [this] { adverts_.CloseWithoutReward(); });
    Text& countdown = MakeLabel(world_, video.transform(), "Countdown",
                                OverlayRect::Centred({0.0f, 0.0f}, {900.0f, 160.0f}), "", 64, TextColor);
    auto& counter = video.AddComponent<VideoCountdown>();
    counter.label = &countdown;
    video_ = &video;
    countdown_ = &counter;

    GameObject& interstitial = BuildCard(root, "Interstitial", Color{0.1f, 0.12f, 0.18f, 1.0f},
                                         [this] { adverts_.CloseInterstitial(); });
    interstitial_ = &interstitial;

    // All start hidden. The refresh that called Build compares its state with activeSelf and then
    // switches on its own object.
    banner.gameObject().SetActive(false);
    video.SetActive(false);
    interstitial.SetActive(false);
}

GameObject& AdvertOverlay::BuildCard(GameObject& root, const char* name, const Color& color,
                                     std::function<void()> onClose) {
    Image& card = MakePanel(world_, root.transform(), name, OverlayRect::Fill(), color);
    // Hangs from the middle of the top edge: 240 units down and 160 high, it covers 240 to 400
    // below the top.
    MakeLabel(world_, card.transform(), "Title",
              OverlayRect::Corner({0.5f, 1.0f}, {0.0f, -240.0f}, {900.0f, 160.0f}), "Advert", 96, TextColor);
    MakeButton(world_, card.transform(), "Close",
               OverlayRect::Corner({1.0f, 1.0f}, {-40.0f, -40.0f}, {280.0f, 140.0f}), "Close", CloseColor,
               std::move(onClose));
    return card.gameObject();
}

} // namespace engine::device
