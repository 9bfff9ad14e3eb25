#pragma once

#include <QObject>

#include <memory>

// Deletes a QObject once control is back in its event loop. A reply's finished signal (also
// when a time limit or abort ends it from inside the reply's own event handling) resumes the
// awaiting coroutine synchronously; an owner that deleted at once would free the reply, or the
// manager behind it, while that handling still runs.
struct DeleteLater {
    void operator()(QObject* object) const
    {
        if (object)
            object->deleteLater();
    }
};

template <typename T>
using LaterPtr = std::unique_ptr<T, DeleteLater>;
