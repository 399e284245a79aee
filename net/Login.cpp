/*
 * Runs the account panel and, through its listeners, the player's session. DataLoaded fills the
 * panel and starts LoginGame, which makes the shared pop-ups and sends the saved pid; the reply
 * passes through LoginHandler to ApplyLogin, which stores the token, fills DataManager and the
 * hub, and starts the heartbeat. Later events update the hub's markers, renew an expired token or
 * open the queued panels one at a time. A switch of account or country ends in ReLogin, which
 * drops the shared instances and reloads the scene so that the login starts over.
 */
#include "net/Login.h"

#include "engine/scene/ComponentRegistry.h"

#include "bridges/Upltvmgr.h"
#include "core/AssetsManager.h"
#include "core/AudioManager.h"
#include "core/AwardPanel.h"
#include "core/CallBack.h"
#include "core/DataManager.h"
#include "core/EventCenter.h"
#include "core/EventContent.h"
#include "core/EventManager.h"
#include "core/EventType.h"
#include "core/FireBasemgr.h"
#include "core/GameLanguage.h"
#include "core/JsonManager.h"
#include "core/KorvuSdk.h"
#include "core/LanguageText.h"
#include "core/Make.h"
#include "core/ObjectPool.h"
#include "core/PanelController.h"
#include "features/dressup/PanelManager.h"
#include "core/RequiredChild.h"
#include "core/SmallTools.h"
#include "core/Unbuilt.h"
#include "device/SocialNetwork.h"
#include "engine/core/Debug.h"
#include "engine/io/json/Json.h"
#include "engine/io/prefs/PlayerPrefs.h"
#include "engine/io/resources/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tweens.h"
#include "engine/scene/World.h"
#include "engine/text/TextTools.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/StartPanel.h"
#include "net/HttpManager.h"
#include "net/LostPanel.h"
#include "net/ReplyCheck.h"
#include "net/messages/BackMsgAccount.h"
#include "net/messages/SendMsgAccount.h"
#include "zereziv/records/Country.h"

#include <algorithm>
#include <charconv>

namespace zereziv {
namespace {

constexpr const char* PidKey = "pid";

// A whole decimal number of 32 bits, or nothing.
std::optional<std::int32_t> DecimalNumber(std::string_view text) {
    // Rejects what from_chars leaves unread or cannot hold: "12" gives 12, while "12a", "+12", an
    // empty text and "3000000000" give nothing.
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// A sign-in state is day x 10 + s, with s not 0 once today is signed.
bool SignedToday(std::int32_t state) {
    // 30 leaves 0, day 3 not yet signed; 31 leaves 1, day 3 signed.
    return state % 10 != 0;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) {
        object->SetActive(shown);
    }
}

// Replies to the account's requests show the code table's server error when they fail.
ReplyCheck Check(std::string_view what, bool carriesToken = false) {
    return ReplyCheck{"Login", what, FailedReplyShows::Toast, carriesToken};
}

// A login or relogin that was refused leaves the player without a session: like a login that never came
// back, it ends in the lost-connection panel, whose button starts the login again.
void LoginFailed(std::int32_t code) {
    const auto& codes = DataManager::Instance()->codeStatusDic;
    const auto text = codes.find(code);
    EventCenter::Broadcast(EventType::RequestError,
                           text != codes.end() ? text->second : "Error Code : " + std::to_string(code));
}

HttpManager* Client(std::string_view step) {
    HttpManager* http = HttpManager::instance.Get();
    if (http == nullptr) {
        engine::Debug::LogError("Login: no server client for " + std::string(step));
    }
    return http;
}

} // namespace

void Login::Declare(engine::ComponentType<Login>& type) {
    type.Field("isPush", &Login::isPush).Field("socialPage", &Login::socialPage);
}

void Login::BindSocialNetwork(engine::device::SocialNetwork* network) {
    // Not owned: the network must stay alive as long as it is bound here. Null is allowed and
    // makes OnFacebookClick stop with a log line unless the account is already bound.
    social_ = network;
}

engine::Transform* Login::FindSceneNode(std::string_view path) {
    // The part before the first slash names a root object, the rest is a path below it: "A/B/C"
    // finds root "A" and then "B/C". Without a slash the root itself is the result. Only the first
    // root with the name is searched, so a missing child there gives null even if a later root has
    // it.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (engine::Scene* scene : engine::World::Current().loadedScenes()) {
        for (engine::GameObject* root : scene->roots()) {
            if (root->name() == rootName) {
                return rest.empty() ? &root->transform() : root->transform().Find(rest);
            }
        }
    }
    return nullptr;
}

// Prepares the panel before its data is there. The listeners come last, because their handlers use
// the labels, the country list, the head pictures and the before node looked up ahead of them.
void Login::OnPanelCreated() {
    idLabel = RequiredChild<engine::Text>(*this, "info/id/idLabel");
    nameLabel = RequiredChild<engine::Text>(*this, "info/name/nameLabel");
    countryLabel = RequiredChild<engine::Text>(*this, "info/country/countryLabel");
    head = RequiredChild<engine::Image>(*this, "info/head/icon");
    countryList = RequiredChild<engine::GameObject>(*this, "countryList");
    WireButtons();
    before = FindSceneNode(BeforePath);
    if (!before) {
        engine::Debug::LogError(std::string("Login: the scene has no \"") + BeforePath + "\"");
    }
    for (auto& sprite : world().resources().LoadAll<engine::Sprite>(HeadFolder)) {
        headDic[sprite->name()] = sprite;
    }

    listeners_.Add(EventType::DataLoaded, CallBack<>(this, &Login::DataLoadedHandler));
    listeners_.Add(EventType::Login, CallBack<std::string>(this, &Login::LoginHandler));
    listeners_.Add(EventType::Bind, CallBack<std::string>(this, &Login::BindHandler));
    listeners_.Add(EventType::ModifyCountry, CallBack<std::string>(this, &Login::ModifyCountryHandler));
    listeners_.Add(EventType::Heart, CallBack<std::string>(this, &Login::HeartHandler));
    listeners_.Add(EventType::Relogin, CallBack<std::string>(this, &Login::ReloginHandler));
    listeners_.Add(EventType::LoginedOpenPanel, CallBack<>(this, &Login::LoginedOpenPanelHandler));
}

void Login::WireButtons() {
    static constexpr struct {
        const char* path;
        const char* step;
    } unbuilt[] = {{"info/head", "the head and name"},
                   {"info/country", "the country list"},
                   {"musicBtn", "the music switch"},
                   {"pushBtn", "the push switch"}};
    for (const auto& entry : unbuilt) {
        if (auto* button = RequiredChild<engine::Button>(*this, entry.path)) {
            button->onClick.AddListener([step = entry.step] { NotBuiltYet(Unbuilt::AccountPanel, step); });
        }
    }
    if (auto* feedback = RequiredChild<engine::Button>(*this, "feedbackBtn")) {
        feedback->onClick.AddListener([] { PanelController::Instance()->EnterPanel(PanelType::Feedback); });
    }
}

void Login::ON_OnPanelEnterFromPre() {
    Mask(true);
    // Scaled before being shown, so the tween to 1 starts from OpenScale and the panel does not
    // appear at another size first.
    transform().SetLocalScale(engine::Vector3(OpenScale, OpenScale, 1.0f));
    if (!gameObject().activeSelf()) {
        gameObject().SetActive(true);
    }
    engine::DOScale(transform(), 1.0f, OpenSeconds);
    if (Upltvmgr::_instance) {
        Upltvmgr::_instance->PlayBanner();
    }
}

void Login::CC_OnPanelExitToPre() {
    Mask(false);
    gameObject().SetActive(false);
    if (Upltvmgr::_instance) {
        Upltvmgr::_instance->HideBanner();
    }
}

void Login::Init() {
    static constexpr struct {
        const char* path;
        int number;
    } texts[] = {{"title", 10019},
                 {"tip", 10021},
                 {"musicBtn/Text", 10022},
                 {"pushBtn/Text", 10023},
                 {"feedbackBtn/Text", 60100},
                 {"info/area", 10020}};
    for (const auto& entry : texts) {
        SetLanguageText(RequiredChild<engine::Text>(*this, entry.path), entry.number, "Login");
    }
}

// Fills the list with one row per country. A missing list, content node or template ends the
// method early, and the login goes on without rows.
void Login::InsCountry() {
    if (!countryList) {
        return;
    }
    engine::Transform* content = countryList->transform().Find("scroll/content");
    if (content == nullptr) {
        engine::Debug::LogError("Login: the country list has no \"scroll/content\"");
        return;
    }
    const auto row = LoadTemplate(CountryItemTemplate);
    if (!row) {
        return;
    }
    const engine::Ref<Login> self(this);
    for (const auto& [name, country] : DataManager::Instance()->countryDic) {
        engine::GameObject* item = engine::Instantiate(row.get(), content);
        if (item == nullptr) {
            continue;
        }
        if (auto* text = item->GetComponentInChildren<engine::Text>(true)) {
            text->text = name;
        }
        if (auto* button = item->GetComponent<engine::Button>()) {
            // Both objects are held as Ref and checked on the tap, since a handler can outlive the
            // panel or the row.
            button->onClick.AddListener([self, tapped = engine::Ref<engine::GameObject>(item)] {
                if (self && tapped) {
                    self->OnCountryRow(*tapped);
                }
            });
        }
    }
}

void Login::OnCountryRow(engine::GameObject& row) {
    // The list closes even when nothing is sent. Picking the country already on the label would
    // cost a relogin for no change, so no request is made for it.
    countryList->SetActive(false);
    const auto* text = row.GetComponentInChildren<engine::Text>(true);
    if (text == nullptr || (countryLabel && text->text == countryLabel->text)) {
        return;
    }
    if (HttpManager* http = Client("the country change")) {
        // The label is not changed here: the reply goes to ModifyCountryHandler, and the new name
        // is written by ApplyLogin after the relogin.
        SendMsg::ModifyCountry request;
        request.country = text->text;
        http->Send(EventType::ModifyCountry, request, true, true);
    }
}

std::shared_ptr<engine::Sprite> Login::GetHead(const std::string& headName) const {
    // An empty name means the default picture and gives no warning; an unknown name warns and then
    // falls back to it. A null result means that the default picture is missing too.
    auto found = headDic.find(headName.empty() ? std::string(DefaultHead) : headName);
    if (found == headDic.end()) {
        engine::Debug::LogWarning("Login: no head picture \"" + headName + "\"; \"" + DefaultHead +
                                  "\" is shown");
        found = headDic.find(DefaultHead);
    }
    return found != headDic.end() ? found->second : nullptr;
}

void Login::SetMusic() {
    if (!AudioManager::_instance) {
        return;
    }
    NotBuiltYet(Unbuilt::AccountPanel, "the music switch's look");
    AudioManager::_instance->BGM(AudioManager::IsOpenAudio());
}

void Login::DataLoadedHandler() {
    Init();
    InsCountry();
    // A missing key reads as 0, so a first start logs in with pid 0; ApplyLogin saves the pid the
    // server answers with.
    StartCoroutine(LoginGame(engine::PlayerPrefs::GetInt(PidKey, 0)));
}

engine::Routine Login::LoginGame(std::int32_t pid) {
    co_await engine::NextFrame{};
    gameObject().SetActive(false);
    SetMusic();
    // The pop-ups are made before the login is sent, so the lost-connection panel and the hub's
    // references are in place when the reply or its failure arrives.
    MakeSharedPopups();
    SendLogin(pid);
}

// The hub may be absent, so callers ask for it at each step and skip just that part on null; the
// rest of their work still goes on.
StartPanel* Login::Hub(std::string_view step) const {
    StartPanel* hub = HttpManager::instance ? HttpManager::instance->startPanel.Get() : nullptr;
    if (hub == nullptr) {
        engine::Debug::Log("Login: no hub yet; " + std::string(step) + " skipped");
    }
    return hub;
}

void Login::MakeSharedPopups() {
    if (engine::GameObject* lost = Make(LostTemplate, before.Get())) {
        lostPanel = lost;
        lost->AddComponent<LostPanel>();
    }
    // How the hub keeps each pop-up: its object, or for the award pop-up its panel.
    using Keep = void (*)(StartPanel&, engine::GameObject&);
    static constexpr Keep noKeep = nullptr;
    // The flag underBefore picks the parent, either the before node or this panel's own parent.
    // The keep function stores the made object in the hub; lambdas without captures convert to
    // plain function pointers, and a null one means that no reference is kept.
    static constexpr struct {
        const char* path;
        bool underBefore;
        Keep keep;
    } popups[] = {
        {"Prefabs/bbsPanel", true, [](StartPanel& hub, engine::GameObject& made) { hub.bbsPanel = &made; }},
        {"Prefabs/SigninPanel", true,
         [](StartPanel& hub, engine::GameObject& made) { hub.signinPanel = &made; }},
        {"Prefabs/emailPanel", false,
         [](StartPanel& hub, engine::GameObject& made) { hub.emailPanel = &made; }},
        {"Prefabs/feedbackPanel", false, noKeep},
        {"Prefabs/likePanel", false,
         [](StartPanel& hub, engine::GameObject& made) { hub.likePanel = &made; }},
        {"Prefabs/orderPanel", false,
         [](StartPanel& hub, engine::GameObject& made) { hub.orderPanel = &made; }},
        {"Prefabs/wishPanel", false,
         [](StartPanel& hub, engine::GameObject& made) { hub.wishPanel = &made; }},
        {"Prefabs/TurnTablePanel", false,
         [](StartPanel& hub, engine::GameObject& made) { hub.turnTable = &made; }},
        {"Prefabs/awardPanel", true,
         [](StartPanel& hub, engine::GameObject& made) { hub.awardPanel = made.GetComponent<AwardPanel>(); }},
        {"Prefabs/AwardEffect", true, noKeep},
    };
    for (const auto& popup : popups) {
        engine::GameObject* made = Make(popup.path, popup.underBefore ? before.Get() : transform().parent());
        if (made != nullptr && popup.keep != nullptr) {
            if (StartPanel* hub = Hub(std::string("keeping \"") + popup.path + "\"")) {
                popup.keep(*hub, *made);
            }
        }
    }
}

std::string Login::LoginCountry(std::string_view deviceCode,
                                const engine::OrderedMap<std::string, Country>& countries) {
    // The device code is lowered, so "DE" matches a row whose flag is "de". The loop does not stop
    // at a match, so with several rows of one flag the last one wins.
    const std::string code = engine::ToLowerInvariant(deviceCode);
    std::string country = UnknownCountry;
    for (const auto& [name, row] : countries) {
        if (row.Nationalflag == code) {
            country = row.country;
        }
    }
    return country;
}

void Login::SendLogin(std::int32_t pid) {
    HttpManager* http = Client("the login");
    if (http == nullptr) {
        return;
    }
    SendMsg::Login request;
    request.pid = pid;
    request.platform = Platform;
    request.channel = Channel;
    request.country = LoginCountry(SmallTools::GetGPSCountry(), DataManager::Instance()->countryDic);
    // Sent without the token and pid headers, which only the reply provides, and unguarded, so
    // neither the rate window nor a busy guard can refuse it.
    http->Send(EventType::Login, request, false, false);
    // Must follow Send, which sets the countdown to requestTime; written earlier, LoginSeconds
    // would be overwritten.
    http->requestTimer = LoginSeconds;
}

void Login::LoginHandler(const std::string& msg) {
    auto reply = engine::json::FromJson<BackMsg::Login>(msg);
    // A reply with code 0 must carry data to count as readable. One with another code may lack it,
    // since the code is enough to report a refusal.
    const bool readable = reply && (reply.Value().code != 0 || reply.Value().data);
    if (!readable) {
        ReplyFailed(Check("login", true), "");
        LoginFailed(ServerErrorCode);
        return;
    }
    if (!SmallTools::RequestStatus(reply.Value().code)) {
        LoginFailed(reply.Value().code);
        return;
    }
    ApplyLogin(reply.Value());
}

void Login::ApplyLogin(const BackMsg::Login& reply) {
    HttpManager* http = Client("the login reply");
    if (http == nullptr) {
        return;
    }
    const BackMsg::Login::Data& data = *reply.data;
    const auto store = DataManager::Instance();
    store->accountData.login = reply;
    // Token and pid are stored before the steps that need a session, because later requests and
    // the heartbeat take their headers from them.
    http->pid = std::to_string(data.pid);
    http->token = data.token;
    NotBuiltYet(Unbuilt::InAppPurchases, "its start");
    engine::PlayerPrefs::SetInt(PidKey, data.pid);

    if (idLabel) {
        idLabel->text = std::to_string(data.pid);
    }
    if (nameLabel) {
        nameLabel->text = data.name;
    }
    if (countryLabel) {
        countryLabel->text = data.country;
    }
    const auto sprite = GetHead(data.avatar);
    if (head) {
        head->sprite = sprite;
        head->SetNativeSize();
    }
    bind = data.bind;
    if (StartPanel* hub = Hub("the hub's head icon")) {
        hub->UpdateHead(sprite);
    }
    NotBuiltYet(Unbuilt::RenameAndAvatar, "its free first rename");

    store->Coin(data.gold);
    store->Diamond(data.diamond);
    store->accountData.unLockBodyGrid = static_cast<std::int32_t>(data.role.size());
    store->accountData.unLockRoomGrid = static_cast<std::int32_t>(data.room.size());
    if (JsonManager* tables = JsonManager::instance.Get()) {
        // Suit text that cannot be converted counts as owning none, so a bad value does not stop
        // the login.
        store->AlreadyTao(tables->ConvertSuitObject(data.suit).value_or(std::vector<DataManager::SuitRow>{}));
        for (const auto& suit : store->AlreadyTao()) {
            // Suits marked iswish leave their wish cell untouched; for the others the cell of the
            // same package is shown, if there is one.
            if (suit->iswish) {
                continue;
            }
            if (const auto cell = store->WishSuitCells.find(suit->packageId);
                cell != store->WishSuitCells.end()) {
                SetShown(cell->second, true);
            }
        }
    } else {
        engine::Debug::LogError("Login: no table loader for the owned suits");
    }
    store->AlreadyBody(ConvertBodyItemObject(data.piece));

    NotBuiltYet(Unbuilt::NoticeBoard, "its text");
    NotBuiltYet(Unbuilt::DailySignIn, "its state");
    NotBuiltYet(Unbuilt::CurrencyStore, "its video reward and ad-removal button");
    engine::PlayerPrefs::SetInt(DataManager::NewDay, data.lookCount);
    store->Ticket(data.ticket);
    NotBuiltYet(Unbuilt::Likes, "the like count");
    NotBuiltYet(Unbuilt::Screenshots, "the upload count");
    if (StartPanel* hub = Hub("the wish button")) {
        SetShown(hub->wishButton, data.wish);
    }

    // A value other than 0 makes the first-week panel and keeps the hub's button; 0 makes no panel
    // and destroys the button.
    if (data.firstSign != 0) {
        engine::GameObject* made = Make("Prefabs/greenSignPanel", before.Get());
        if (StartPanel* hub = made != nullptr ? Hub("keeping the first-week sign-in") : nullptr) {
            hub->greenSignPanel = made;
        }
    } else if (StartPanel* hub = Hub("removing the first-week button")) {
        if (engine::Transform* button = hub->transform().Find("btnBar/greenSignBtn")) {
            world().Destroy(button->gameObject());
        }
    }
    // This test runs the other way round: a value other than 0 removes the button, 0 makes the
    // offer.
    if (data.recharge != 0) {
        if (StartPanel* hub = Hub("removing the first-purchase button")) {
            if (engine::Transform* button = hub->transform().Find("btnBar/firstBtn")) {
                world().Destroy(button->gameObject());
            }
        }
    } else {
        engine::GameObject* made = Make("Prefabs/firstRecharge", before.Get());
        if (StartPanel* hub = made != nullptr ? Hub("keeping the first-purchase offer") : nullptr) {
            hub->firstRecharge = made;
        }
    }

    // With IsDebug set the queue is not filled, so LoginedOpenPanelHandler finds none and returns
    // without opening a panel.
    if (!http->IsDebug) {
        if (data.guide != 0) {
            NotBuiltYet(Unbuilt::RateUs, "its timer");
        } else if (engine::GameObject* made = Make("Prefabs/guide", transform().parent())) {
            guide = made;
            NotBuiltYet(Unbuilt::Tutorial, "its configuration");
        }
        // Filled even when a guide was made; LoginedOpenPanelHandler leaves the queue waiting as
        // long as the guide exists.
        FillQueue(data);
    }

    // Saved slots are loaded before NetDataLoaded goes out, so its listeners already find the
    // outfits and rooms in DataManager.
    ApplySlots(data);
    KorvuSdk::setGamePlayerId(*http->pid);
    EventCenter::Broadcast(EventType::NetDataLoaded);

    for (const auto& [id, row] : store->BodyJson()) {
        AssetsManager::Instance()->CreateSmallItem(row, false);
    }
    if (SmallTools::_instance && before) {
        SmallTools::_instance->InsClickPtc(*before);
    }
    // Started last, when the token, the pid and the stored data are in place for the first beat
    // and its reply.
    http->CallHeart();
}

// Queues the panels in the order first-week sign-in, daily sign-in, week, notice. With firstSign
// 20, sign 31 and a notice, a new queue holds GreenSign, Week and BBS, because 31 % 10 is 1 and
// Signin is left out.
void Login::FillQueue(const BackMsg::Login::Data& data) {
    if (!loginOpenPanel) {
        loginOpenPanel.emplace();
    }
    auto& queue = *loginOpenPanel;
    // 0 is tested apart, because no first-week panel is made for it and yet 0 % 10 would count as
    // not signed.
    if (data.firstSign != 0 && !SignedToday(data.firstSign)) {
        queue.push_front(PanelType::GreenSign);
    }
    if (!SignedToday(data.sign)) {
        queue.push_back(PanelType::Signin);
    }
    queue.push_back(PanelType::Week);
    if (!data.notice.empty()) {
        queue.push_back(PanelType::BBS);
    }
}

void Login::ApplySlots(const BackMsg::Login::Data& data) {
    const auto store = DataManager::Instance();
    for (const auto& slot : data.role) {
        // A slot without data keeps the rows already stored for it.
        if (!slot.data) {
            continue;
        }
        auto& rows = store->BodySaveData[slot.id];
        // Cleared first, so a second login replaces the rows instead of doubling them.
        rows.clear();
        for (const auto& item : slot.data->param1) {
            rows.push_back(std::make_shared<BodyJsonObject>(item));
        }
    }
    if (const auto first = store->BodySaveData.find(1); first != store->BodySaveData.end()) {
        if (StartPanel* hub = Hub("showing outfit slot 1")) {
            hub->ChangeStartPlayer(first->second);
        }
    }
    for (const auto& slot : data.room) {
        if (!slot.data) {
            continue;
        }
        auto& rows = store->RoomSaveData[slot.id];
        rows.clear();
        for (const auto& item : slot.data->param1) {
            rows.push_back(std::make_shared<RoomJsonObject>(item));
        }
    }
}

// Turns a '#'-separated list of ids into the catalogue's own rows, shared rather than copied. With
// only 12 and 7 in the catalogue, "12#x#7#99" gives the rows 12 and 7: x is no number and 99 is
// unknown, so both are skipped. Order and repeats are kept.
std::vector<std::shared_ptr<BodyJsonObject>> Login::ConvertBodyItemObject(const std::string& str) {
    std::vector<std::shared_ptr<BodyJsonObject>> items;
    if (str.empty()) {
        return items;
    }
    const auto& catalogue = DataManager::Instance()->BodyJson();
    const std::string_view text(str);
    std::size_t start = 0;
    // The <= lets the empty piece after a closing '#' be read: for "12#" start becomes 3, equal to
    // the size, the piece is empty and skipped, and start moves to 4, which ends the loop.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('#', start), text.size());
        if (const auto id = DecimalNumber(text.substr(start, end - start))) {
            if (const auto found = catalogue.find(*id); found != catalogue.end()) {
                items.push_back(found->second);
            }
        }
        start = end + 1;
    }
    return items;
}

// Opens one queued panel per LoginedOpenPanel event. When the last panel opens, the empty queue
// stays; the next event finds it empty, calls CatPut and drops it, and further events do nothing.
void Login::LoginedOpenPanelHandler() {
    if (!loginOpenPanel || guide) {
        return;
    }
    auto& queue = *loginOpenPanel;
    while (!queue.empty()) {
        const PanelType next = queue.front();
        // Removed before the attempt, so a panel that cannot open is not tried again.
        queue.pop_front();
        // A daily panel that cannot open lets the next one open.
        if (PanelController::Instance()->EnterPanel(next)) {
            return;
        }
    }
    if (StartPanel* hub = Hub("the side cat")) {
        hub->CatPut();
    }
    loginOpenPanel.reset();
}

void Login::HeartHandler(const std::string& msg) {
    const auto reply = PassedReply<BackMsg::Heart>(msg, Check("heartbeat"));
    if (!reply) {
        return;
    }
    StartPanel* hub = Hub("the heartbeat's markers");
    if (hub == nullptr) {
        return;
    }
    for (const auto& entry : reply->data) {
        ApplyHeartEntry(*hub, entry.type, entry.status);
    }
    // The index counts the tips that ApplyHeartEntry showed for this reply. With none the tip is
    // hidden; the count then returns to 0, or the next reply would start from this one's.
    if (index == 0) {
        hub->ShowTip(false, nullptr);
    }
    index = 0;
}

void Login::ApplyHeartEntry(StartPanel& hub, std::int32_t type, bool status) {
    const auto tip = [&](const char* sprite, PanelType opens, const engine::Ref<engine::GameObject>& red) {
        // Each true status overwrites the tip's picture and target, so of several the last entry
        // in the reply stays visible. A false one only hides its red mark.
        if (status) {
            ++index;
            hub.ShowTip(true, AssetsManager::Instance()->GetImage(sprite));
            hub.CatTip = opens;
        }
        SetShown(red, status);
    };
    switch (type) {
    case 1:
        tip("StaticImage/email", PanelType::Email, hub.emailRed);
        break;
    case 2:
        tip("StaticImage/signin", PanelType::Signin, hub.signRed);
        break;
    case 3:
        // Not counted in index, so an order mark alone does not keep the tip up.
        SetShown(hub.orderRed, status);
        break;
    case 4:
        if (!hub.listBtn) {
            break;
        }
        // Acts only on a change, because the heartbeat repeats and would otherwise restart the
        // tween each time.
        if (status && !hub.listBtn->activeSelf()) {
            hub.listBtn->SetActive(true);
            hub.ListBtnTween();
        } else if (!status && hub.listBtn->activeSelf()) {
            hub.listBtn->SetActive(false);
            // Rewound and turned back, so that the next showing starts from the rest position.
            engine::DORewindAll(hub.listBtn->transform());
            hub.listBtn->transform().SetLocalRotation(engine::Quaternion::identity());
        }
        break;
    default:
        break;
    }
}

void Login::ReloginHandler(const std::string& msg) {
    auto reply = engine::json::FromJson<BackMsg::Relogin>(msg);
    if (!reply) {
        ReplyFailed(Check("relogin", true), "");
        LoginFailed(ServerErrorCode);
        return;
    }
    // A relogin refused as expired would only ask for another relogin, and so on without end.
    const std::int32_t code = reply.Value().code;
    if (code == SmallTools::ReloginCode || !SmallTools::RequestStatus(code)) {
        LoginFailed(code);
        return;
    }
    const auto& data = reply.Value().data;
    if (!data) {
        ReplyFailed(Check("relogin", true), "no data");
        LoginFailed(ServerErrorCode);
        return;
    }
    HttpManager* http = Client("the relogin reply");
    if (http == nullptr) {
        return;
    }
    // The order matters: resent requests build their headers from the client's token, so the new
    // one must be in place first. The pid stays as it was.
    http->token = data->token;
    SetShown(lostPanel, false);
    http->ResendAfterRelogin();
}

void Login::BindHandler(const std::string& msg) {
    const auto data = PassedData<BackMsg::Bind>(msg, Check("bind"));
    if (!data) {
        return;
    }
    if (data->relogin) {
        // The social account belongs to another player: the game switches to that one.
        engine::PlayerPrefs::SetInt(PidKey, data->pid);
        ReLogin();
    } else {
        bind = true;
    }
}

void Login::ModifyCountryHandler(const std::string& msg) {
    const auto data = PassedData<BackMsg::ModifyCountry>(msg, Check("country change"));
    if (!data) {
        return;
    }
    const std::string& name = data->country;
    const auto& countries = DataManager::Instance()->countryDic;
    const Country* row = countries.TryGet(name);
    if (row == nullptr) {
        // An unknown country takes the row of its flag, the default flag when it has none.
        const std::string flag = SmallTools::Flag(name);
        const auto byFlag = std::find_if(countries.begin(), countries.end(), [&](const auto& entry) {
            return entry.second.Nationalflag == flag;
        });
        row = byFlag != countries.end() ? &byFlag->second : nullptr;
        engine::Debug::LogWarning("Login: no country \"" + name + "\"; the language of flag \"" + flag +
                                  "\" is taken");
    }
    // With no row the saved language stays, yet the relogin below still happens, since the reply
    // to the country change has passed.
    if (row != nullptr) {
        engine::PlayerPrefs::SetString(GameLanguage::kPrefKey, row->language);
    }
    ReLogin();
}

void Login::ReLogin() {
    // The client survives the scene change, so its heartbeat must be stopped here or it would go
    // on with the old session.
    if (HttpManager::instance) {
        HttpManager::instance->StopHeart();
    }
    ClearInstance(true);
    engine::Scene* active = world().activeScene();
    world().LoadSceneAsync(active != nullptr ? active->buildIndex() : world().BuildIndexOf(DressUpScene),
                           false);
}

void Login::ClearInstance(bool clearData) {
    // With clearData false DataManager keeps its contents for the next scene; the other instances
    // are dropped either way.
    if (clearData) {
        DataManager::SetInstance(nullptr);
    }
    EventManager::SetInstance(nullptr);
    ObjectPool::SetInstance(nullptr);
    FireBasemgr::SetInstance(nullptr);
    AssetsManager::SetInstance(nullptr);
    PanelController::SetInstance(nullptr);
    PanelManager::SetInstance(nullptr);
}

// Changes the scene without ClearInstance, so the shared instances stay set.
void Login::RestartScene(const std::string& scene) {
    if (HttpManager::instance) {
        HttpManager::instance->StopHeart();
    }
    engine::World::Current().LoadSceneAsync(scene, false);
}

void Login::OnFacebookClick() {
    if (bind) {
        SmallTools::OpenURL(socialPage);
        return;
    }
    if (social_ == nullptr || !social_->IsInitialized()) {
        engine::Debug::Log("facebook init fail");
        return;
    }
    // The answer may come after the panel is destroyed; the checked Ref makes the callback do
    // nothing then.
    const engine::Ref<Login> self(this);
    social_->LogInWithReadPermissions({"email", "public_profile", "user_friends"},
                                      [self](const engine::device::SocialLoginResult& result) {
                                          if (self) {
                                              self->FBAuthCallback(result);
                                          }
                                      });
}

void Login::OnFacebookClick(bool login, const std::string& url) {
    if (login) {
        OnFacebookClick();
    } else {
        SmallTools::OpenURL(url);
    }
}

void Login::FBAuthCallback(const engine::device::SocialLoginResult& result) {
    HttpManager* http = Client("the social binding");
    if (http == nullptr) {
        return;
    }
    using Kind = engine::device::SocialLoginResult::Kind;
    if (result.kind == Kind::None) {
        http->ShowMsg("....Null Response");
        return;
    }
    // An error or a cancelled login only adds an overlay message; whether a binding is sent
    // depends on IsLoggedIn below.
    if (!result.error.empty()) {
        http->ShowMsg(".....Error:\n" + result.error);
    } else if (result.kind == Kind::Cancelled) {
        http->ShowMsg(".....Cancelled Response:" + result.rawResult);
    }
    if (social_ == nullptr || !social_->IsLoggedIn()) {
        return;
    }
    const std::string userId = social_->CurrentUserId();
    http->ShowMsg("userID:" + userId);
    for (const auto& permission : social_->CurrentPermissions()) {
        http->ShowMsg(permission);
    }
    // The answer comes back to BindHandler, which marks the account bound or switches to the
    // player it belongs to.
    SendMsg::Bind request;
    request.account = userId;
    request.type = 0;
    http->Send(EventType::Bind, request, true, true);
}

void Login::OnApplicationQuit() {
    if (HttpManager::instance) {
        HttpManager::instance->Send(EventType::Logout, SendMsg::Logout{}, true, true);
    }
    FireBasemgr::Instance()->FirebaseEvnet(EventContent::Revenue_offLine);
}

} // namespace zereziv
