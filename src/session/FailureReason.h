#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// The program's own Indonesian words for a failure, joined to a notice's text in its
// parentheses. An exception's own description is English and internal: it never reaches
// the officer.
namespace FailureReason {
inline const QString noResponse = QStringLiteral("tidak ada jawaban dari server");
inline const QString unreadableAnswer = QStringLiteral("jawaban tidak dapat dibaca");
inline const QString unexpected = QStringLiteral("kesalahan tidak terduga");

// A failure the program describes itself, in Indonesian; its text is shown as it stands.
class Described : public std::runtime_error {
public:
    explicit Described(const QString& text);
    QString text() const { return m_text; }

private:
    QString m_text;
};

// A request without response: noResponse; a Described failure: its text; anything else:
// unexpected.
QString of(std::exception_ptr error);
} // namespace FailureReason
