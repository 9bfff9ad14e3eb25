#pragma once

#include <QString>
#include <stdexcept>

class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The identifier cipher of the document service: AES-128-CBC with PKCS#7 padding, keys and
// IVs being the ASCII bytes of AppConfig's four 16-digit texts.
namespace IdCipher {

// Deciphers an identifier received from the service (plain or percent-encoded Base64);
// throws CipherError on anything it cannot decipher.
QString decryptValue(const QString& text);

// Enciphers an identifier for a request (standard Base64).
QString encryptParam(const QString& text);

// Enciphers the chosen office for the preferences store; decryptValue reverses it.
QString encryptOfficeId(const QString& text);

// Deciphers a service id and enciphers it for sending back.
QString reencipher(const QString& serviceId);

// The enciphered text percent-encoded once more, for the parameters that travel twice-encoded.
QString percentEncoded(const QString& text);

} // namespace IdCipher
