/*
 * Checks gunzipped against gzip data made in the test with zlib. Whole members must give back the
 * plain bytes, while cut, altered or wrongly extended ones must give a false result. An empty body
 * is a valid result, distinct from failure.
 */
#include "session/CompressedBody.h"

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

// The bytes as a gzip member, made with zlib as a server makes them.
QByteArray gzipMember(const QByteArray& plain)
{
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own
    // wrapping.
    EXPECT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    // The single Z_FINISH call below must end the stream, so the buffer holds the worst case from
    // the start.
    QByteArray out(int(deflateBound(&stream, uLong(plain.size()))) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.constData()));
    stream.avail_in = uInt(plain.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray detailText()
{
    QByteArray text = "{\"rawCatatan\": [";
    for (int i = 0; i < 300; ++i)
        text += (i ? "," : "") + QByteArray("{\"URUTAN\": ") + QByteArray::number(i) + ", \"KOLOM1\": \"Hak Milik Nomor "
                + QByteArray::number(i * 7919 % 1000) + "\"}";
    return text + "]}";
}

TEST(CompressedBody, AWholeStreamInflatesToWhatWasSent)
{
    const QByteArray plain = detailText();
    EXPECT_EQ(gunzipped(gzipMember(plain)), plain);
    EXPECT_EQ(gunzipped(gzipMember(plain) + gzipMember("tail")), plain + "tail") << "members one after another";
    EXPECT_EQ(gunzipped(gzipMember(QByteArray())), QByteArray());
    EXPECT_EQ(gunzipped(QByteArray()), QByteArray()) << "no bytes are no bytes";
}

TEST(CompressedBody, AStreamCutAnywhereOrDamagedIsNoBody)
{
    const QByteArray whole = gzipMember(detailText());
    // Starts at 1 because zero bytes count as a valid empty body.
    for (qsizetype cut = 1; cut < whole.size(); ++cut)
        ASSERT_FALSE(gunzipped(whole.left(cut))) << "cut after " << cut << " of " << whole.size() << " bytes";
    QByteArray checksum = whole;
    // A member ends with four CRC bytes, then four length bytes: size - 6 lies in the CRC, size -
    // 1 in the length.
    checksum[checksum.size() - 6] = char(checksum[checksum.size() - 6] ^ 0x01);
    EXPECT_FALSE(gunzipped(checksum)) << "its CRC does not match";
    QByteArray length = whole;
    length[length.size() - 1] = char(length[length.size() - 1] ^ 0x01);
    EXPECT_FALSE(gunzipped(length)) << "its length does not match";
    EXPECT_FALSE(gunzipped(whole + "trailing")) << "bytes after the stream that begin no member";
    // Twelve bytes hold the ten-byte gzip header and only two bytes of compressed data.
    EXPECT_FALSE(gunzipped(whole + gzipMember("tail").left(12))) << "a second member cut short";
    EXPECT_FALSE(gunzipped(detailText())) << "not gzip at all";
}

} // namespace
