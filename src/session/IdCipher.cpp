#include "session/IdCipher.h"

#include "app/AppConfig.h"

#include <QByteArray>
#include <QUrl>

#include <openssl/evp.h>

#include <memory>
#include <vector>

namespace {

struct IdCipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// A context set up for one key, IV and direction. Fetching the algorithm and expanding the key
// cost several times more than enciphering a short id, and a check run enciphers thousands.
struct IdCipherPrepared {
    QByteArray key;
    QByteArray iv;
    bool encrypt = false;
    std::unique_ptr<EVP_CIPHER_CTX, IdCipherContextFree> ctx;
};

EVP_CIPHER_CTX* preparedIdCipher(const QByteArray& key, const QByteArray& iv, bool encrypt)
{
    // Per thread: a context holds its state between init and final. A few keys are in use at
    // once; the settings may change them (tests do), so an unknown key is set up anew.
    thread_local std::vector<IdCipherPrepared> prepared;
    for (IdCipherPrepared& p : prepared)
        if (p.encrypt == encrypt && p.key == key && p.iv == iv)
            return p.ctx.get();
    if (prepared.size() >= 8)
        prepared.clear();
    std::unique_ptr<EVP_CIPHER_CTX, IdCipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx
        || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr,
                             reinterpret_cast<const unsigned char*>(key.constData()),
                             reinterpret_cast<const unsigned char*>(iv.constData()), encrypt ? 1 : 0)
            != 1)
        throw CipherError("cipher could not be set up");
    prepared.push_back({key, iv, encrypt, std::move(ctx)});
    return prepared.back().ctx.get();
}

QByteArray crypt(const QByteArray& input, const QString& key, const QString& iv, bool encrypt)
{
    const QByteArray k = key.toLatin1();
    const QByteArray v = iv.toLatin1();
    if (k.size() != 16 || v.size() != 16)
        throw CipherError("cipher key or IV is not 16 characters");

    // Back to the start of a message: the IV again, the key schedule kept.
    EVP_CIPHER_CTX* ctx = preparedIdCipher(k, v, encrypt);
    if (EVP_CipherInit_ex(ctx, nullptr, nullptr, nullptr,
                          reinterpret_cast<const unsigned char*>(v.constData()), -1)
        != 1)
        throw CipherError("cipher could not be set up");

    QByteArray out(input.size() + 16, Qt::Uninitialized);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &written,
                         reinterpret_cast<const unsigned char*>(input.constData()), int(input.size()))
            != 1
        || EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + written, &last)
            != 1)
        throw CipherError("cipher text could not be deciphered");
    out.truncate(written + last);
    return out;
}

int hexValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - '0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - 'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// URI-component decoding: "%XX" to bytes read as UTF-8; "+" stays "+".
QString percentDecode(const QString& text)
{
    if (!text.contains(u'%'))
        return text;
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() > 0x7f)
            throw CipherError("identifier is not ASCII");
        if (c != u'%') {
            bytes.append(char(c.unicode()));
            continue;
        }
        if (i + 2 >= text.size())
            throw CipherError("incomplete percent escape");
        const int hi = hexValue(text.at(i + 1));
        const int lo = hexValue(text.at(i + 2));
        if (hi < 0 || lo < 0)
            throw CipherError("malformed percent escape");
        bytes.append(char(hi * 16 + lo));
        i += 2;
    }
    return QString::fromUtf8(bytes);
}

QByteArray strictBase64(const QString& text)
{
    const QByteArray ascii = text.toLatin1();
    if (ascii.isEmpty() || ascii.size() % 4 != 0)
        throw CipherError("identifier is not Base64");
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i).unicode() > 0x7f)
            throw CipherError("identifier is not Base64");
    auto result = QByteArray::fromBase64Encoding(ascii, QByteArray::Base64Encoding
                                                     | QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        throw CipherError("identifier is not Base64");
    return *result;
}

QString encrypt(const QString& text, const QString& key, const QString& iv)
{
    return QString::fromLatin1(crypt(text.toUtf8(), key, iv, true).toBase64());
}

} // namespace

namespace IdCipher {

QString decryptValue(const QString& text)
{
    const AppConfig& config = AppConfig::instance();
    const QByteArray cipherBytes = strictBase64(percentDecode(text));
    if (cipherBytes.isEmpty() || cipherBytes.size() % 16 != 0)
        throw CipherError("cipher text has a wrong length");
    // Invalid UTF-8 becomes U+FFFD, as QString::fromUtf8 does.
    return QString::fromUtf8(crypt(cipherBytes, config.cipherKey1, config.cipherIv2, false));
}

QString encryptParam(const QString& text)
{
    const AppConfig& config = AppConfig::instance();
    return encrypt(text, config.cipherKey3, config.cipherIv4);
}

QString encryptOfficeId(const QString& text)
{
    const AppConfig& config = AppConfig::instance();
    return encrypt(text, config.cipherKey1, config.cipherIv2);
}

QString reencipher(const QString& serviceId)
{
    return encryptParam(decryptValue(serviceId));
}

QString percentEncoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace IdCipher
