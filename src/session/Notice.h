#pragma once

#include <QString>
#include <functional>

enum class NoticeKind { Warning, Failure, Success };

struct Notice {
    NoticeKind kind = NoticeKind::Warning;
    QString title;
    QString message;
    friend bool operator==(const Notice&, const Notice&) = default;
};

// How headless page state tells its page to show a notice.
using NoticeSink = std::function<void(NoticeKind, const QString& title, const QString& message)>;
