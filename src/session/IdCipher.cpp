#include "session/IdCipher.h"

#include "base/AppConfig.h"

#include <QByteArray>
#include <QUrl>

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

struct IdCipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

// A context holding one key's schedule (AES-128 in ECB form, no padding): the CBC chaining and
// the PKCS#7 padding are done here, so that a message needs no reset of the context. Fetching
// the algorithm and expanding the key cost several times more than enciphering a short id, and
// resetting a context's IV costs more than the id's blocks; a check run enciphers thousands.
struct IdCipherPrepared {
    QString key;
    QString iv;
    bool encrypt = false;
    unsigned char ivBytes[16];
    std::unique_ptr<EVP_CIPHER_CTX, IdCipherContextFree> ctx;
};

const IdCipherPrepared& preparedIdCipher(const QString& key, const QString& iv, bool encrypt)
{
    // Per thread, as contexts are. A few keys are in use at once; the settings may change them
    // (tests do), so an unknown key is set up anew.
    thread_local std::vector<IdCipherPrepared> prepared;
    for (const IdCipherPrepared& p : prepared)
        if (p.encrypt == encrypt && p.key == key && p.iv == iv)
            return p;
    if (prepared.size() >= 8)
        prepared.clear();
    const QByteArray k = key.toLatin1();
    const QByteArray v = iv.toLatin1();
    std::unique_ptr<EVP_CIPHER_CTX, IdCipherContextFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx
        || EVP_CipherInit_ex(ctx.get(), EVP_aes_128_ecb(), nullptr,
                             reinterpret_cast<const unsigned char*>(k.constData()), nullptr,
                             encrypt ? 1 : 0)
            != 1
        || EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1)
        throw CipherError("cipher could not be set up");
    IdCipherPrepared p;
    p.key = key;
    p.iv = iv;
    p.encrypt = encrypt;
    std::memcpy(p.ivBytes, v.constData(), sizeof p.ivBytes);
    p.ctx = std::move(ctx);
    prepared.push_back(std::move(p));
    return prepared.back();
}

constexpr qsizetype idCipherBlock = 16;

// AES-128-CBC with PKCS#7 padding.
QByteArray crypt(const QByteArray& input, const QString& key, const QString& iv, bool encrypt)
{
    // As many Latin-1 bytes as characters.
    if (key.size() != 16 || iv.size() != 16)
        throw CipherError("cipher key or IV is not 16 characters");
    const IdCipherPrepared& p = preparedIdCipher(key, iv, encrypt);
    const auto* in = reinterpret_cast<const unsigned char*>(input.constData());
    const qsizetype n = input.size();

    if (encrypt) {
        const int pad = int(idCipherBlock - n % idCipherBlock);
        QByteArray out(n + pad, Qt::Uninitialized);
        auto* o = reinterpret_cast<unsigned char*>(out.data());
        const unsigned char* previous = p.ivBytes;
        unsigned char block[idCipherBlock];
        for (qsizetype at = 0; at < out.size(); at += idCipherBlock) {
            for (qsizetype i = 0; i < idCipherBlock; ++i)
                block[i] = (at + i < n ? in[at + i] : uchar(pad)) ^ previous[i];
            int written = 0;
            if (EVP_CipherUpdate(p.ctx.get(), o + at, &written, block, int(idCipherBlock)) != 1
                || written != int(idCipherBlock))
                throw CipherError("cipher text could not be deciphered");
            previous = o + at;
        }
        return out;
    }

    if (n == 0 || n % idCipherBlock != 0)
        throw CipherError("cipher text could not be deciphered");
    QByteArray out(n, Qt::Uninitialized);
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    if (EVP_CipherUpdate(p.ctx.get(), o, &written, in, int(n)) != 1 || written != int(n))
        throw CipherError("cipher text could not be deciphered");
    for (qsizetype i = 0; i < n; ++i)
        o[i] ^= i < idCipherBlock ? p.ivBytes[i] : in[i - idCipherBlock];
    const int pad = o[n - 1];
    if (pad < 1 || pad > idCipherBlock)
        throw CipherError("cipher text could not be deciphered");
    for (qsizetype i = n - pad; i < n; ++i)
        if (o[i] != pad)
            throw CipherError("cipher text could not be deciphered");
    out.truncate(n - pad);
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

QString encryptBytes(const QByteArray& bytes, const QString& key, const QString& iv)
{
    return QString::fromLatin1(crypt(bytes, key, iv, true).toBase64());
}

QString encrypt(const QString& text, const QString& key, const QString& iv)
{
    return encryptBytes(text.toUtf8(), key, iv);
}

// The deciphered bytes of an identifier from the service.
QByteArray decryptedBytes(const QString& text)
{
    const AppConfig& config = AppConfig::instance();
    const QByteArray cipherBytes = strictBase64(percentDecode(text));
    if (cipherBytes.isEmpty() || cipherBytes.size() % 16 != 0)
        throw CipherError("cipher text has a wrong length");
    return crypt(cipherBytes, config.cipherKey1, config.cipherIv2, false);
}

} // namespace

namespace IdCipher {

QString decryptValue(const QString& text)
{
    // Invalid UTF-8 becomes U+FFFD, as QString::fromUtf8 does.
    return QString::fromUtf8(decryptedBytes(text));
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
    // ASCII ids (all the service sends) are the same bytes as text: no detour through UTF-16.
    const QByteArray plain = decryptedBytes(serviceId);
    const bool ascii = std::all_of(plain.cbegin(), plain.cend(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii)
        return encryptParam(QString::fromUtf8(plain));
    const AppConfig& config = AppConfig::instance();
    return encryptBytes(plain, config.cipherKey3, config.cipherIv4);
}

QString percentEncoded(const QString& text)
{
    // As QUrl::toPercentEncoding: the UTF-8 bytes, all but the unreserved ones as "%XX" in
    // upper-case hex. Written here in one pass, as every twice-encoded id of a run comes by.
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    const QByteArray bytes = text.toUtf8();
    QString out;
    out.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const uchar b = uchar(c);
        const bool unreserved = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')
                                || (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_'
                                || b == '~';
        if (unreserved) {
            out += QLatin1Char(char(b));
        } else {
            out += QLatin1Char('%');
            out += QLatin1Char(hexDigits[b >> 4]);
            out += QLatin1Char(hexDigits[b & 15]);
        }
    }
    return out;
}

} // namespace IdCipher
