/*
 * Puts a TLS listener in front of a plain http server. The constructor makes a CA and a server
 * certificate signed by it, writes them as PEM files to a temporary folder, loads the server's
 * pair into an httplib SSLServer and runs that on a thread of its own. Forward then repeats each
 * matching POST to the target port over plain http and copies the reply back. Failed OpenSSL calls
 * become exceptions through Check and Fail.
 */
#include "tests/support/TlsFront.h"

#include <httplib.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <strings.h>

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace zereziv::testing {
namespace {

// These deleters let unique_ptr release each OpenSSL object with its own free function, also when
// a Check throws halfway.
struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct KeyContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};
struct ExtensionFree {
    void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};
struct BioFree {
    void operator()(BIO* bio) const { BIO_free_all(bio); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Certificate = std::unique_ptr<X509, CertificateFree>;

// Takes the oldest entry of OpenSSL's error queue, which is usually nearest to the cause.
[[noreturn]] void Fail(std::string_view what) {
    std::array<char, 256> reason{};
    ERR_error_string_n(ERR_get_error(), reason.data(), reason.size());
    throw std::runtime_error(std::string(what) + ": " + reason.data());
}

// OpenSSL reports failure as 0 or, in some EVP calls, as a negative number. Success need not be 1:
// X509_sign returns the length of the signature.
void Check(int result, std::string_view what) {
    if (result <= 0) {
        Fail(what);
    }
}

Key MakeKey() {
    std::unique_ptr<EVP_PKEY_CTX, KeyContextFree> context(EVP_PKEY_CTX_new_from_name(nullptr, "EC", nullptr));
    if (!context) {
        Fail("EC key context");
    }
    Check(EVP_PKEY_keygen_init(context.get()), "EC key generation");
    Check(EVP_PKEY_CTX_set_group_name(context.get(), "P-256"), "EC curve");
    // Must start as null, which tells EVP_PKEY_generate to allocate the key; the returned Key then
    // owns it.
    EVP_PKEY* key = nullptr;
    Check(EVP_PKEY_generate(context.get(), &key), "EC key");
    return Key(key);
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context gives values such as "hash" and "keyid" the certificates they are worked out
    // from.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    std::unique_ptr<X509_EXTENSION, ExtensionFree> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    if (!extension) {
        Fail("certificate extension");
    }
    // X509_add_ext stores a copy, so the extension is still ours to free; -1 puts it at the end.
    Check(X509_add_ext(certificate, extension.get(), -1), "adding a certificate extension");
}

// A certificate for subject's key with the common name given, valid from now for a day. Without an issuer
// it signs itself.
Certificate MakeCertificate(EVP_PKEY* subjectKey, const char* commonName, long serial, X509* issuer,
                            EVP_PKEY* issuerKey) {
    Certificate certificate(X509_new());
    if (!certificate) {
        Fail("certificate");
    }
    X509* cert = certificate.get();
    // Versions count from zero, so 2 means X.509 v3, the one that allows extensions.
    Check(X509_set_version(cert, 2), "certificate version");
    Check(ASN1_INTEGER_set(X509_get_serialNumber(cert), serial), "certificate serial");
    if (X509_gmtime_adj(X509_getm_notBefore(cert), 0) == nullptr ||
        X509_gmtime_adj(X509_getm_notAfter(cert), 24L * 60 * 60) == nullptr) {
        Fail("certificate validity");
    }
    // The key has to be in place before the "hash" identifier below is computed from it.
    Check(X509_set_pubkey(cert, subjectKey), "certificate key");
    // This pointer belongs to the certificate: the entries go straight into it and it must not be
    // freed.
    X509_NAME* name = X509_get_subject_name(cert);
    Check(X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Zereziv tests"),
                                     -1, -1, 0),
          "certificate organisation");
    Check(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                                     -1, -1, 0),
          "certificate common name");
    // A self-signed certificate takes its own subject as issuer, so the subject must be complete
    // by now.
    X509* signer = issuer != nullptr ? issuer : cert;
    Check(X509_set_issuer_name(cert, X509_get_subject_name(signer)), "certificate issuer");
    // The CA needs this identifier too, because the leaf's "keyid" extension copies it from its
    // issuer.
    AddExtension(cert, signer, NID_subject_key_identifier, "hash");
    if (issuer == nullptr) {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
        AddExtension(cert, signer, NID_key_usage, "critical,digitalSignature");
        AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
        AddExtension(cert, signer, NID_authority_key_identifier, "keyid");
        // A client that connects to an IP address looks for it among these alternative names, so
        // the common name alone would not do.
        AddExtension(cert, signer, NID_subject_alt_name, "IP:127.0.0.1");
    }
    // Signing comes last, since the signature covers all the fields and extensions set above.
    Check(X509_sign(cert, issuerKey != nullptr ? issuerKey : subjectKey, EVP_sha256()), "certificate signature");
    return certificate;
}

std::unique_ptr<BIO, BioFree> OpenForWriting(const std::filesystem::path& file) {
    std::unique_ptr<BIO, BioFree> bio(BIO_new_file(file.c_str(), "w"));
    if (!bio) {
        Fail("opening " + file.string());
    }
    return bio;
}

void WriteCertificate(X509* certificate, const std::filesystem::path& file) {
    // The temporary BIO lives until the end of the statement, so the file is flushed and closed
    // before the server reads it.
    Check(PEM_write_bio_X509(OpenForWriting(file).get(), certificate), "writing " + file.string());
}

void WriteKey(EVP_PKEY* key, const std::filesystem::path& file) {
    // With no cipher given the key is written unencrypted, and the server can load it without a
    // passphrase.
    Check(PEM_write_bio_PrivateKey(OpenForWriting(file).get(), key, nullptr, nullptr, 0, nullptr, nullptr),
          "writing " + file.string());
}

// Framing and connection headers belong to each hop; httplib writes its own on either side.
bool HopHeader(const std::string& name) {
    for (const char* hop : {"Host", "Connection", "Keep-Alive", "Content-Length", "Content-Type",
                            "Transfer-Encoding", "Accept-Encoding", "Content-Encoding"}) {
        // Header names ignore case. Content-Type is on the list because Post and set_content take
        // it as a separate argument, and a copied one would appear twice.
        if (strcasecmp(name.c_str(), hop) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

TlsFront::TlsFront(int targetPort) : caFile_(folder_.path() / "ca.pem"), targetPort_(targetPort) {
    const Key caKey = MakeKey();
    const Certificate ca = MakeCertificate(caKey.get(), "Zereziv test CA", 1, nullptr, nullptr);
    const Key serverKey = MakeKey();
    const Certificate leaf = MakeCertificate(serverKey.get(), "127.0.0.1", 2, ca.get(), caKey.get());
    const auto certificateFile = folder_.path() / "server.pem";
    const auto keyFile = folder_.path() / "server.key";
    WriteCertificate(ca.get(), caFile_);
    WriteCertificate(leaf.get(), certificateFile);
    WriteKey(serverKey.get(), keyFile);

    server_ = std::make_unique<httplib::SSLServer>(certificateFile.c_str(), keyFile.c_str());
    if (!server_->is_valid()) {
        throw std::runtime_error("TLS front: the certificate or key was not taken");
    }
    // Idle keep-alive connections must not hold up the stop.
    server_->set_keep_alive_timeout(1);
    server_->Post("/game/.*", [this](const httplib::Request& request, httplib::Response& response) {
        Forward(request, response);
    });
    // Binding happens here and not on the thread, so port_ is known, and a failure can be thrown,
    // before the listener exists.
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
        throw std::runtime_error("TLS front: cannot bind on 127.0.0.1");
    }
    listener_ = std::thread([this] {
        server_->listen_after_bind();
        listenerDone_ = true;
    });
    // A stop before the accept loop runs would be lost: wait for the loop.
    while (!server_->is_running() && !listenerDone_) {
        std::this_thread::yield();
    }
    if (!server_->is_running()) {
        // The destructor does not run when the constructor throws, and destroying a thread that is
        // still joinable would end the process.
        listener_.join();
        throw std::runtime_error("TLS front: the listener did not start");
    }
}

TlsFront::~TlsFront() {
    // The stop makes listen_after_bind return; joining first would wait for ever.
    server_->stop();
    listener_.join();
}

std::string TlsFront::BaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/game/";
}

void TlsFront::Forward(const httplib::Request& request, httplib::Response& response) const {
    // Counted before the game server is asked, so a request answered with 502 counts as well.
    ++forwarded_;
    httplib::Headers headers;
    for (const auto& [name, value] : request.headers) {
        if (!HopHeader(name)) {
            headers.emplace(name, value);
        }
    }
    // httplib may run handlers in parallel, so each request gets its own client and only the
    // atomic counter is shared.
    httplib::Client target("127.0.0.1", targetPort_);
    // target is the request line's address as sent, with its query and escapes, where path would
    // be decoded.
    const auto reply = target.Post(request.target, headers, request.body, request.get_header_value("Content-Type"));
    if (!reply) {
        response.status = 502;
        response.set_content("TLS front: the game server did not answer: " + httplib::to_string(reply.error()),
                             "text/plain");
        return;
    }
    response.status = reply->status;
    // The header map allows repeated names, so several headers of one name all get through.
    for (const auto& [name, value] : reply->headers) {
        if (!HopHeader(name)) {
            response.headers.emplace(name, value);
        }
    }
    response.set_content(reply->body, reply->get_header_value("Content-Type"));
}

} // namespace zereziv::testing
