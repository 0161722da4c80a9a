#pragma once
// A certificate authority made at test time, with a server certificate for
// 127.0.0.1 and localhost signed by it, written as PEM files into a folder of
// its own (removed with the object). The web client trusts the authority
// through its settings; nothing trusts it outside the test.

#include <filesystem>
#include <string>

namespace testing_support {

class TestCertificateAuthority {
public:
    TestCertificateAuthority();
    ~TestCertificateAuthority();
    TestCertificateAuthority(const TestCertificateAuthority&) = delete;

    std::string ca_file() const { return (dir_ / "ca.pem").string(); }
    std::string server_cert_file() const { return (dir_ / "server.pem").string(); }
    std::string server_key_file() const { return (dir_ / "server.key").string(); }
    // A second, unrelated authority: its server certificate must be refused
    // unless a request trusts that authority's own file.
    std::string stranger_cert_file() const { return (dir_ / "stranger.pem").string(); }
    std::string stranger_ca_file() const { return (dir_ / "stranger-ca.pem").string(); }
    std::string stranger_key_file() const { return (dir_ / "stranger.key").string(); }

    // One authority per test process (made on first use).
    static const TestCertificateAuthority& shared();

private:
    std::filesystem::path dir_;
};

} // namespace testing_support
