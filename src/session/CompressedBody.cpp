#include "session/CompressedBody.h"

#include <zlib.h>

#include <algorithm>

namespace {
// Far beyond any answer of the service: a body that would inflate past it is refused rather
// than held.
constexpr qsizetype inflatedBytesAtMost = qsizetype(1) << 30;
} // namespace

std::optional<QByteArray> gunzipped(const QByteArray& compressed)
{
    if (compressed.isEmpty())
        return QByteArray();
    z_stream stream{};
    // 16 + the largest window: a gzip header and trailer around the deflate stream.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    // Answers shrink to a tenth or so; the buffer grows as it needs to.
    out.resize(std::min<qsizetype>(std::max<qsizetype>(compressed.size() * 8, 16 * 1024), inflatedBytesAtMost));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = uInt(compressed.size());
    qsizetype written = 0;
    bool whole = false;
    for (;;) {
        if (written == out.size()) {
            if (out.size() >= inflatedBytesAtMost)
                break;
            out.resize(std::min(out.size() * 2, inflatedBytesAtMost));
        }
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        stream.avail_out = uInt(std::min<qsizetype>(out.size() - written, qsizetype(1) << 30));
        const uInt room = stream.avail_out;
        const int result = inflate(&stream, Z_NO_FLUSH);
        written += room - stream.avail_out;
        if (result == Z_STREAM_END) {
            // A member ended whole; what follows must be another one.
            if (stream.avail_in == 0) {
                whole = true;
                break;
            }
            if (inflateReset(&stream) != Z_OK)
                break;
            continue;
        }
        // Out of input before the stream's end: cut short. Z_BUF_ERROR with room left means the
        // same; any other error is a damaged stream.
        if (result != Z_OK || (stream.avail_in == 0 && stream.avail_out > 0))
            break;
    }
    inflateEnd(&stream);
    if (!whole)
        return std::nullopt;
    out.truncate(written);
    return out;
}
