#pragma once

#include <QByteArray>

#include <optional>

// Answers are asked for gzipped and inflated here, not by Qt: Qt inflates as the bytes come and
// then drops the answer's length, so a compressed body cut short could no longer be told from
// a whole one. Here the compressed bytes are first held against the length the answer
// declared; then the gzip stream must end whole, its checksum and length matching.

// From this many compressed bytes on, a body is inflated off the calling thread.
inline constexpr qsizetype inflateOffThreadBytes = 64 * 1024;

// What a gzip body holds; none when the bytes are not gzip members that each end whole (cut
// short, damaged, or followed by bytes that begin no further member). No bytes are no bytes.
std::optional<QByteArray> gunzipped(const QByteArray& compressed);
