#pragma once

#include <QByteArray>
#include <QCoroFuture>
#include <QFuture>

// True when the bytes decode as one whole image. A picture or a printed map cut short on its
// way still starts like an image; kept, it would be drawn as nothing and sent with the drafts.
bool isWholeImage(const QByteArray& bytes);
// The same on a worker, to be awaited: decoding a large picture would hold the UI loop.
QFuture<bool> isWholeImageOnWorker(QByteArray bytes);
