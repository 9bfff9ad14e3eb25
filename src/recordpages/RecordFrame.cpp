/*
 * Supplies the preset wording that a page family starts from. Each call returns a fresh value, so
 * a page can change a field of its own frame without affecting another page. The page-text labels
 * mostly open with a line break because they are appended to one running string; the screen labels
 * have none, as each recording line becomes a block of its own.
 */
#include "recordpages/RecordFrame.h"

namespace RecordFrames {

KolomLabels kolomWithBlank()
{
    return {QStringLiteral("\nKolom 2: "), QStringLiteral("\nKolom 3: "), QStringLiteral("\nKolom 4: ")};
}

KolomLabels kolomWithoutBlank()
{
    return {QStringLiteral("\nKolom 2:"), QStringLiteral("\nKolom 3:"), QStringLiteral("\nKolom 4:")};
}

RecordingLabels separatorsWithColons(const QString& label)
{
    return {label, QStringLiteral(", Oleh: "), QStringLiteral(", Selaku: ")};
}

RecordingLabels separatorsSpaced(const QString& label)
{
    return {label, QStringLiteral(", Oleh : "), QStringLiteral(", Selaku ")};
}

QString entryCheckbox()
{
    return QStringLiteral("Isian catatan ini sudah sesuai");
}

QString bookCheckbox()
{
    return QStringLiteral("Isian buku tanah ini sudah sesuai");
}

RecordFrame administration()
{
    // Filled by position: trim, Kolom labels, page-text labels, screen labels, checkbox. Swapping
    // the two label sets would still compile.
    return {KolomTrim::Trimmed, kolomWithBlank(),
            separatorsWithColons(QStringLiteral("\nTanggal Pencatatan: ")),
            separatorsWithColons(QStringLiteral("Tanggal Pencatatan: ")), entryCheckbox()};
}

RecordFrame rightsChanges()
{
    // The page text has a small p in "pencatatan", the screen a capital one, so neither label can
    // be derived from the other.
    return {KolomTrim::TrimmedWithByteOrderMark, kolomWithBlank(),
            separatorsWithColons(QStringLiteral("\nTanggal pencatatan: ")),
            separatorsWithColons(QStringLiteral("Tanggal Pencatatan: ")), entryCheckbox()};
}

RecordFrame agreements()
{
    return {KolomTrim::KeepCutColumn1, kolomWithBlank(),
            separatorsWithColons(QStringLiteral("\nTanggal pencatatan: ")),
            separatorsWithColons(QStringLiteral("Tanggal Pencatatan: ")), entryCheckbox()};
}

RecordFrame mortgages()
{
    // Here the screen label alone has a blank before its colon.
    return {KolomTrim::Trimmed, kolomWithBlank(),
            separatorsWithColons(QStringLiteral("\nTanggal Pencatatan: ")),
            separatorsWithColons(QStringLiteral("Tanggal Pencatatan : ")), entryCheckbox()};
}

} // namespace RecordFrames
