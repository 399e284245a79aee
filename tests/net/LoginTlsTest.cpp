#include "LoginFixture.h"

#include "core/CallBack.h"
#include "core/CallBackToken.h"
#include "tests/support/TlsFront.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using logintest::CaseName;
using logintest::EventCount;
using logintest::LoginFixture;
using zereziv::EventCenter;
using zereziv::EventType;
using zereziv::testing::TlsFront;

// The texts of the RequestError broadcasts.
class RequestErrors {
public:
    RequestErrors() { EventCenter::AddListener(EventType::RequestError, Listener()); }
    ~RequestErrors() { EventCenter::RemoveListener(EventType::RequestError, Listener()); }
    RequestErrors(const RequestErrors&) = delete;
    RequestErrors& operator=(const RequestErrors&) = delete;

    const std::vector<std::string>& texts() const { return texts_; }

private:
    zereziv::CallBack<std::string> Listener() {
        return {token_, [this](const std::string& text) { texts_.push_back(text); }};
    }

    std::vector<std::string> texts_;
    zereziv::CallBackToken token_;
};

class LoginTlsTest;

struct TlsCase {
    std::string name;
    // Whether the game's web requests are given the CA file of the front.
    bool trustFront;
    void (*expect)(LoginTlsTest&);
};

void PrintTo(const TlsCase& row, std::ostream* out) {
    *out << row.name;
}

// The game talks to the local server only through an https front whose certificate the test has made.
class LoginTlsTest : public LoginFixture, public ::testing::WithParamInterface<TlsCase> {
public:
    void BootThroughFront() {
        front_ = std::make_unique<TlsFront>(server().port());
        auto& game = MakeWorld();
        game.runtime().application().serverUrl = front_->BaseUrl();
        if (GetParam().trustFront) {
            game.runtime().web().SetCaFile(front_->CaFile());
        }
        game.world().LoadScene("Start");
        game.Step();
    }

    TlsFront& front() { return *front_; }
    const RequestErrors& errors() const { return errors_; }
    const EventCount& netLoaded() const { return netLoaded_; }

private:
    RequestErrors errors_;
    EventCount netLoaded_{EventType::NetDataLoaded};
    std::unique_ptr<TlsFront> front_;
};

// curl refuses the front's certificate in the handshake: the login fails as a transport error, before
// anything reaches the server, and the way back is offered over the loading screen.
void UntrustedCertificate(LoginTlsTest& test) {
    ASSERT_TRUE(test.RunUntil([&] { return !test.errors().texts().empty() && LoginFixture::LostShown(); }));
    ASSERT_EQ(test.errors().texts().size(), 1u);
    EXPECT_EQ(test.errors().texts()[0], "SSL certificate problem: unable to get local issuer certificate");
    EXPECT_TRUE(LoginFixture::LoadingScreenUp());
    EXPECT_FALSE(test.http().token.has_value());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("pid"), 0);
    EXPECT_EQ(test.netLoaded().count(), 0);
    EXPECT_EQ(test.front().ForwardedCount(), 0u);
    EXPECT_EQ(test.server().RequestCount("/player/login"), 0u);
}

// With the CA trusted the login goes through the front to the server and its reply comes back whole.
void TrustedCertificate(LoginTlsTest& test) {
    ASSERT_TRUE(test.LoggedIn());
    EXPECT_TRUE(test.errors().texts().empty());
    EXPECT_FALSE(LoginFixture::LostShown());
    EXPECT_EQ(test.netLoaded().count(), 1);
    const auto reply = test.LastLoginReply();
    ASSERT_TRUE(reply.is_object());
    const int pid = reply["pid"].get<int>();
    EXPECT_GT(pid, 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("pid"), pid);
    EXPECT_EQ(test.http().pid, std::to_string(pid));
    EXPECT_EQ(test.server().RequestCount("/player/login"), 1u);
    EXPECT_GE(test.front().ForwardedCount(), 1u);
}

const TlsCase kCases[] = {
    {"UntrustedCertificateFailsAsATransportError", false, UntrustedCertificate},
    {"TrustedCaFileLogsIn", true, TrustedCertificate},
};

TEST_P(LoginTlsTest, LogsInOverTls) {
    BootThroughFront();
    GetParam().expect(*this);
}

INSTANTIATE_TEST_SUITE_P(Certificates, LoginTlsTest, ::testing::ValuesIn(kCases), CaseName());

} // namespace
