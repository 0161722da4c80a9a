/*
 * Makes two unrelated authorities with OpenSSL, signs one server certificate with each, and writes
 * the results as PEM files into a randomly named temporary folder. make_pair() drives the work: a
 * self-signed certificate for the authority first, then a server certificate signed with the
 * authority's key. It owns the OpenSSL objects and frees them once the files are written; the
 * authority's private key is not saved. shared() keeps one instance for the whole process, so its
 * files last until exit.
 */
#include "support/TestCertificateAuthority.h"

#include <random>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace testing_support {

namespace {

EVP_PKEY* make_key() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    if (!key) throw std::runtime_error("test key not made");
    return key;
}

void add_ext(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The context supplies the certificates from which values such as "hash" and "keyid" are
    // computed.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) throw std::runtime_error("test certificate extension not made");
    // X509_add_ext stores a copy, so the local extension is freed here.
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A null issuer gives a self-signed certificate: its own subject becomes the issuer name and its
// own key signs it.
X509* make_cert(EVP_PKEY* key, const char* cn, X509* issuer, EVP_PKEY* issuer_key, bool ca, long serial) {
    X509* cert = X509_new();
    // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), serial);
    // Valid from an hour ago, so a small clock difference does not matter, until seven days ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 7L * 24 * 3600);
    // Set before the extensions, because "hash" is computed from this key.
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(cn), -1, -1, 0);
    X509_set_issuer_name(cert, issuer ? X509_get_subject_name(issuer) : name);
    X509* ext_issuer = issuer ? issuer : cert;
    if (ca) {
        add_ext(cert, ext_issuer, NID_basic_constraints, "critical,CA:TRUE");
        add_ext(cert, ext_issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
        add_ext(cert, ext_issuer, NID_subject_key_identifier, "hash");
    } else {
        add_ext(cert, ext_issuer, NID_basic_constraints, "critical,CA:FALSE");
        add_ext(cert, ext_issuer, NID_key_usage, "critical,digitalSignature,keyEncipherment");
        add_ext(cert, ext_issuer, NID_ext_key_usage, "serverAuth");
        // A client that connects by IP address checks the IP entry, not the DNS one.
        add_ext(cert, ext_issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
        // Copies the issuer's subject key identifier, so the authority's certificate must already
        // carry one.
        add_ext(cert, ext_issuer, NID_authority_key_identifier, "keyid:always");
    }
    // Signed last, since the signature covers everything set above.
    if (!X509_sign(cert, issuer_key ? issuer_key : key, EVP_sha256())) throw std::runtime_error("test certificate not signed");
    return cert;
}

void write_cert(const std::filesystem::path& file, X509* cert) {
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file.string());
    PEM_write_X509(f, cert);
    std::fclose(f);
}

void write_key(const std::filesystem::path& file, EVP_PKEY* key) {
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file.string());
    // With no cipher the key is written unencrypted, so the server needs no passphrase.
    PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(f);
}

// An authority and a server certificate signed by it.
void make_pair(const std::filesystem::path& dir, const char* ca_name, const std::string& ca_file,
               const std::string& cert_file, const std::string& key_file) {
    EVP_PKEY* ca_key = make_key();
    X509* ca = make_cert(ca_key, ca_name, nullptr, nullptr, true, 1);
    EVP_PKEY* key = make_key();
    X509* cert = make_cert(key, "127.0.0.1", ca, ca_key, false, 2);
    if (!ca_file.empty()) write_cert(dir / ca_file, ca);
    write_cert(dir / cert_file, cert);
    write_key(dir / key_file, key);
    X509_free(cert);
    X509_free(ca);
    EVP_PKEY_free(key);
    EVP_PKEY_free(ca_key);
}

} // namespace

TestCertificateAuthority::TestCertificateAuthority() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("busgame-test-ca-" + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    make_pair(dir_, "Busgame Test Authority", "ca.pem", "server.pem", "server.key");
    make_pair(dir_, "Unknown Authority", "stranger-ca.pem", "stranger.pem", "stranger.key");
}

TestCertificateAuthority::~TestCertificateAuthority() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

const TestCertificateAuthority& TestCertificateAuthority::shared() {
    static TestCertificateAuthority ca;
    return ca;
}

} // namespace testing_support
