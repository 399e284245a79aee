#pragma once

#include "core/Listeners.h"
#include "core/PanelBase.h"
#include "core/PanelType.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentTypeFwd.h"
#include "engine/scene/Object.h"
#include "engine/text/OrderedMap.h"
#include "engine/time/Routine.h"
#include "net/messages/BackMsgLogin.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
class Transform;
} // namespace engine
namespace engine::device {
class SocialNetwork;
struct SocialLoginResult;
} // namespace engine::device

namespace zereziv {

class StartPanel;
struct BodyJsonObject;
struct Country;

// The account panel of the dress-up scene, and the player's online state there: it logs in once the
// tables are loaded, spreads the login reply over the data store and the hub, queues the daily panels,
// answers the heartbeat, keeps the token fresh, binds the account to the social network, applies a
// country change and logs out when the application quits. One exists per entry into the scene.
class Login : public PanelBase {
public:
    static constexpr const char* BeforePath = "ZezevodOvivObject/Before";
    static constexpr const char* HeadFolder = "SoureImage/head/";
    static constexpr const char* DefaultHead = "head_01";
    static constexpr const char* LostTemplate = "Prefabs/lostPanel";
    static constexpr const char* CountryItemTemplate = "Prefabs/countryItem";
    static constexpr const char* DressUpScene = "Start";
    static constexpr const char* Platform = "android";
    static constexpr const char* Channel = "Foreign_Google_Android";
    static constexpr const char* UnknownCountry = "Unknown";
    // The watch on the login and the relogin, longer than the one on other requests.
    static constexpr float LoginSeconds = 10.0f;
    static constexpr float OpenScale = 0.7f;
    static constexpr float OpenSeconds = 0.15f;

    static void Declare(engine::ComponentType<Login>& type);

    // The social-network service that the binding logs in with; none until the app provides one.
    static void BindSocialNetwork(engine::device::SocialNetwork* network);
    // A node of the loaded scenes by its path from a root ("ZezevodOvivObject/Before"), inactive ones
    // too: while a scene is being woken, the nodes after the one waking are not active yet.
    static engine::Transform* FindSceneNode(std::string_view path);

    // The parent of the pop-ups made after login, found on creation.
    engine::Ref<engine::Transform> before;
    // The daily panels still to open after loading; dropped once it has run empty.
    std::optional<std::deque<PanelType>> loginOpenPanel = std::deque<PanelType>{};
    // The tutorial while it runs; it holds the daily panels back.
    engine::Ref<engine::GameObject> guide;
    // The account is bound to the social network.
    bool bind = false;
    engine::Ref<engine::GameObject> lostPanel;
    // Tips switched on by the heartbeat reply being handled.
    int index = 0;

    // What the login fills on the screen: the id, the name, the country, the head picture, and the
    // country list ("countryList").
    engine::Ref<engine::Text> idLabel;
    engine::Ref<engine::Text> nameLabel;
    engine::Ref<engine::Text> countryLabel;
    engine::Ref<engine::Image> head;
    engine::Ref<engine::GameObject> countryList;
    // The head pictures by name.
    std::map<std::string, std::shared_ptr<engine::Sprite>> headDic;
    // Set in the template: the prize wheel schedules its reminder only while it is true.
    bool isPush = false;
    // Set in the template: the social-network page opened once the account is bound.
    std::string socialPage;

    bool OpenChangePre() const override { return false; }
    bool CloseChangePre() const override { return false; }
    PanelType MyType() const override { return PanelType::Login; }
    void OnPanelCreated() override;
    void ON_OnPanelEnterFromPre() override;
    void OP_OnPanelExitToNext() override {}
    using PanelBase::OP_OnPanelExitToNext;
    void CP_OnPanelEnterFromNext() override {}
    using PanelBase::CP_OnPanelEnterFromNext;
    void CC_OnPanelExitToPre() override;

    void OnApplicationQuit() override;

    // The screen's texts.
    void Init();
    // One row per country; a tapped row asks the server to change the player's country.
    void InsCountry();
    // Applies the stored sound switch: the music plays when the sound is on and stops when it is off.
    void SetMusic();
    // The head picture of that name; "head_01" for an empty or unknown name.
    std::shared_ptr<engine::Sprite> GetHead(const std::string& headName) const;

    // Listeners.
    void DataLoadedHandler();
    void LoginHandler(const std::string& msg);
    void BindHandler(const std::string& msg);
    void ModifyCountryHandler(const std::string& msg);
    void HeartHandler(const std::string& msg);
    void ReloginHandler(const std::string& msg);
    void LoginedOpenPanelHandler();

    // Waits a frame, makes the shared pop-ups and sends the login of that player (0: a new guest).
    engine::Routine LoginGame(std::int32_t pid);
    // The country sent with the login for a device country code: the last table row whose flag is the
    // code in lower case, else "Unknown".
    static std::string LoginCountry(std::string_view deviceCode,
                                    const engine::OrderedMap<std::string, Country>& countries);
    // The owned outfit items of the login reply: the catalogue rows of the ids joined by "#", in list
    // order; ids the catalogue lacks and texts that are no number are skipped.
    static std::vector<std::shared_ptr<BodyJsonObject>> ConvertBodyItemObject(const std::string& str);

    // Drops the shared managers and starts the scene again, which logs in anew.
    void ReLogin();
    // Drops the shared managers (the data store too when clearData), so each is made afresh on next use.
    static void ClearInstance(bool clearData);
    // Stops the heartbeat and loads the scene in place of the running one.
    static void RestartScene(const std::string& scene);

    // The social button: opens the social page once bound, else logs in with the social network and
    // binds the account.
    void OnFacebookClick();
    // From the social page carousel: the binding, or that page opened.
    void OnFacebookClick(bool login, const std::string& url);
    void FBAuthCallback(const engine::device::SocialLoginResult& result);

private:
    // The account panel's buttons.
    void WireButtons();
    // The hub, or nullptr with one line naming the step that needs it.
    StartPanel* Hub(std::string_view step) const;
    void MakeSharedPopups();
    void SendLogin(std::int32_t pid);
    void ApplyLogin(const BackMsg::Login& reply);
    void FillQueue(const BackMsg::Login::Data& data);
    void ApplySlots(const BackMsg::Login::Data& data);
    void ApplyHeartEntry(StartPanel& hub, std::int32_t type, bool status);
    void OnCountryRow(engine::GameObject& row);

    static inline engine::device::SocialNetwork* social_ = nullptr;
    Listeners listeners_;
};

} // namespace zereziv
