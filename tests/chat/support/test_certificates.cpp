/*
 * Makes a throwaway two-level certificate chain in memory: a self-signed authority and a host
 * certificate signed with the authority's key. Both pass through the same issuing helper, where a
 * null issuer selects the self-signed case. The results leave as PEM text, and a failed key,
 * extension, signature or PEM step throws.
 */
#include "chat/support/websocket_server.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <stdexcept>

namespace test {
namespace {

// Carries the OpenSSL free function as a template argument, so the smart pointers below need no
// stored deleter.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using Key = std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY, EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Deleter<X509, X509_free>>;

void Check(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(std::string("Making a test certificate failed: ") + what);
}

void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    Check(extension != nullptr, "extension");
    // Position -1 appends. The certificate takes a copy, so the extension is still freed here.
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

Certificate Issue(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey, long serial) {
    Certificate certificate(X509_new());
    // The version field counts from zero: 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), serial);
    // Starting an hour in the past tolerates small clock differences; the end is a day from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()), -1,
                               -1, 0);
    // Without an issuer the certificate names itself as issuer, so its subject must be filled in
    // before this point.
    X509* signer = issuer ? issuer : certificate.get();
    X509_set_issuer_name(certificate.get(), X509_get_subject_name(signer));
    if (issuer) {
        AddExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        // TLS clients match the host name against this extension, for example "DNS:localhost".
        AddExtension(certificate.get(), signer, NID_subject_alt_name, ("DNS:" + commonName).c_str());
    } else {
        AddExtension(certificate.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        AddExtension(certificate.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
    }
    // Signing comes last because the signature covers every field set above. The result is the
    // signature's length, or 0 on failure.
    Check(X509_sign(certificate.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signature");
    return certificate;
}

template <class Write>
std::string Pem(Write write) {
    BIO* bio = BIO_new(BIO_s_mem());
    Check(write(bio) == 1, "PEM");
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio, &data);
    // The data pointer refers to memory inside the BIO, so the text is copied before the BIO is
    // freed.
    std::string pem(data, static_cast<std::size_t>(size));
    BIO_free(bio);
    return pem;
}

}  // namespace

TestCertificates MakeCertificates(const std::string& hostName) {
    const Key authorityKey(EVP_EC_gen("P-256"));
    const Key key(EVP_EC_gen("P-256"));
    Check(authorityKey && key, "key");
    static int authorities = 0;  // Each authority has a name of its own, so none is mistaken for another.
    const std::string authorityName = "Test authority " + std::to_string(++authorities);
    const Certificate authority = Issue(authorityKey.get(), authorityName, nullptr, nullptr, 1);
    const Certificate certificate = Issue(key.get(), hostName, authority.get(), authorityKey.get(), 2);
    return {
        Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, authority.get()); }),
        Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); }),
        Pem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); }),
    };
}

}  // namespace test
