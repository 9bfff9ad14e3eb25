#include "base/AppConfig.h"
#include "base/InstallationSettings.h"
#include "session/IdCipher.h"
#include "SessionFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <openssl/evp.h>
#include <gtest/gtest.h>

namespace {

// The shared test settings hold the cipher texts the reference values below were made with.
using IdCipherTest = SessionFixture;

TEST_F(IdCipherTest, EncryptOfficeIdMatchesOpensslReference)
{
    // printf hello | openssl enc -aes-128-cbc -K <1234567890123456> -iv <6543210987654321> -base64
    EXPECT_EQ(IdCipher::encryptOfficeId("hello"), "WcQYnUww0VTFgh1HE4gepg==");
    EXPECT_EQ(IdCipher::decryptValue("WcQYnUww0VTFgh1HE4gepg=="), "hello");
}

TEST_F(IdCipherTest, PercentEncodedInputDeciphersLikePlain)
{
    const QString plain = IdCipher::encryptOfficeId("kantor-42/abc");
    ASSERT_TRUE(plain.contains('/') || plain.contains('+') || plain.contains('='));
    EXPECT_EQ(IdCipher::decryptValue(IdCipher::percentEncoded(plain)), "kantor-42/abc");
}

TEST_F(IdCipherTest, EncryptionIsDeterministicAndPadsFullBlocks)
{
    const QString sixteen = "0123456789abcdef";
    const QString once = IdCipher::encryptParam(sixteen);
    EXPECT_EQ(once, IdCipher::encryptParam(sixteen));
    EXPECT_EQ(QByteArray::fromBase64(once.toLatin1()).size(), 32);
    EXPECT_EQ(once.size(), 44);
    EXPECT_EQ(IdCipher::encryptParam(QString()).size(), 24);
    EXPECT_NE(IdCipher::encryptParam("x"), IdCipher::encryptOfficeId("x")) << "different key pairs";
}

TEST_F(IdCipherTest, RejectsWhatCannotBeDeciphered)
{
    const QString good = IdCipher::encryptOfficeId("abc");
    const struct {
        const char* what;
        QString input;
    } cases[] = {
        {"empty", ""},
        {"not base64", "@@@@"},
        {"unpadded base64", good.left(good.size() - 2)},
        {"wrong length", QString::fromLatin1(QByteArray(15, 'a').toBase64())},
        {"truncated escape", "abc%2"},
        {"bad escape", "abc%zz"},
        {"non-ascii with escape", QString::fromUtf8("é%2B")},
        // Deciphering an encryptParam result with key no. 1: this fixture's padding is invalid.
        {"wrong key", IdCipher::encryptParam("abc")},
    };
    for (const auto& c : cases)
        EXPECT_THROW(IdCipher::decryptValue(c.input), CipherError) << c.what;
}

TEST_F(IdCipherTest, PlusIsBase64NotSpace)
{
    // Find an id whose cipher text holds a "+".
    for (int i = 0; i < 500; ++i) {
        const QString id = QString::number(i);
        const QString c = IdCipher::encryptOfficeId(id);
        if (c.contains('+')) {
            EXPECT_EQ(IdCipher::decryptValue(c), id);
            return;
        }
    }
    FAIL() << "no cipher text with '+'";
}

TEST_F(IdCipherTest, InvalidUtf8BecomesReplacementCharacter)
{
    // Cipher text of the bytes ff 61 under key no. 1 and IV no. 2, made with the same engine.
    const QByteArray key("1234567890123456"), iv("6543210987654321"), plain("\xff" "a");
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    unsigned char out[32];
    int n = 0, m = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_EncryptUpdate(ctx, out, &n, reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, out + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    const QString cipher = QString::fromLatin1(QByteArray(reinterpret_cast<char*>(out), n + m).toBase64());
    EXPECT_EQ(IdCipher::decryptValue(cipher), QString::fromUtf8("\xef\xbf\xbd" "a"));
}

// The engine's own AES-128-CBC with PKCS#7 padding under key no. 1 and IV no. 2, as Base64.
QString engineCipherText(const QByteArray& plain)
{
    const QByteArray key("1234567890123456"), iv("6543210987654321");
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    QByteArray out(plain.size() + 16, '\0');
    int n = 0, m = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                       reinterpret_cast<const unsigned char*>(iv.data()));
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(plain.data()), int(plain.size()));
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + n, &m);
    EVP_CIPHER_CTX_free(ctx);
    return QString::fromLatin1(out.left(n + m).toBase64());
}

TEST_F(IdCipherTest, BlocksChainAndPadAsTheEngineDoes)
{
    // Around the block edges, and ids of several blocks: both ways against the engine.
    for (const int length : {0, 1, 15, 16, 17, 31, 32, 36, 47, 100}) {
        QByteArray plain;
        for (int i = 0; i < length; ++i)
            plain.append(char('a' + i % 26));
        const QString reference = engineCipherText(plain);
        EXPECT_EQ(IdCipher::encryptOfficeId(QString::fromLatin1(plain)), reference) << length;
        if (length > 0)
            EXPECT_EQ(IdCipher::decryptValue(reference), QString::fromLatin1(plain)) << length;
    }
}

TEST_F(IdCipherTest, ReencipheringKeepsWhatDecipheringReads)
{
    // ASCII, other UTF-8, and bytes that are no UTF-8 (read as U+FFFD).
    for (const QByteArray& plain : {QByteArray("CAT-0001"), QByteArray("kantor-\xc3\xa9"),
                                    QByteArray("\xff" "a")}) {
        const QString serviceId = engineCipherText(plain);
        EXPECT_EQ(IdCipher::reencipher(serviceId), IdCipher::encryptParam(QString::fromUtf8(plain)))
            << plain.toHex().constData();
    }
}

TEST_F(IdCipherTest, PercentEncodingAsQUrlDoes)
{
    for (const char* text : {"", "AbZz09-._~", "ab+c/d==", "a b%c?&=#", "\xc3\xa9t\xe2\x82\xac", "\x7f\x01"}) {
        const QString t = QString::fromUtf8(text);
        EXPECT_EQ(IdCipher::percentEncoded(t), QString::fromLatin1(QUrl::toPercentEncoding(t))) << text;
    }
}

TEST_F(IdCipherTest, EachMessageStartsAfreshWhateverCameBefore)
{
    // A failed decipher and a message of many blocks leave nothing behind for the next one.
    EXPECT_THROW(IdCipher::decryptValue(IdCipher::encryptParam("abc")), CipherError);
    const QString longId(100, u'x');
    EXPECT_EQ(IdCipher::decryptValue(IdCipher::encryptOfficeId(longId)), longId);
    EXPECT_EQ(IdCipher::encryptOfficeId("hello"), "WcQYnUww0VTFgh1HE4gepg==");
    EXPECT_EQ(IdCipher::decryptValue("WcQYnUww0VTFgh1HE4gepg=="), "hello");

    // Other keys in the settings are taken up at once.
    QFile ini(dir.filePath("lumora.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("cipherKey1=6543210987654321\ncipherIv2=1234567890123456\n"
              "cipherKey3=1111222233334444\ncipherIv4=5555666677778888\n");
    ini.close();
    InstallationSettings::reload();
    AppConfig{};
    const QString other = IdCipher::encryptOfficeId("hello");
    EXPECT_NE(other, "WcQYnUww0VTFgh1HE4gepg==");
    EXPECT_EQ(IdCipher::decryptValue(other), "hello");
}

} // namespace
