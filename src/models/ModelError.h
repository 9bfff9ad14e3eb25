#pragma once

#include <QString>
#include <stdexcept>
#include <string>

// A JSON value of the wrong shape met by a record reader. The message names the records and
// keys on the way down to the value (e.g. `LandRight.RAWPEMILIK[0] > Owner.PORSI: is not a
// number`) and never anything of the value itself, which can be personal data.
class ModelError : public std::runtime_error {
public:
    explicit ModelError(const QString& reason);

    // Called while the error unwinds through the readers, innermost first.
    void addContext(const char* record, const char* key);
    void addIndex(qsizetype index);

    // The innermost record and key (empty when the error arose outside any record).
    QString record() const { return m_record; }
    QString key() const { return m_key; }
    QString reason() const { return m_reason; }

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    void rebuild();

    QString m_reason;
    QString m_record;
    QString m_key;
    QString m_path;
    qsizetype m_pendingIndex = -1;
    std::string m_what;
};
