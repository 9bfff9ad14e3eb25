#pragma once

// The registry forms of a transaction on the record pages: one line per form, KODEDI + " : "
// + NOMOR (or "-") + "/" + TAHUN (or 0) + the date label + the date, in the page text after a
// prefix and on the screen under a heading.

#include "models/raw/SupportingRecords.h"
#include "recordpages/RecordPageBuilder.h"

enum class FormDate { Formatted, AsStored };
enum class FormsListed { All, LiveOnly };

QString formatRegistryFormLine(const RegistryFormRef& form, const QString& prefix = QString(),
                               const QString& dateLabel = QStringLiteral(" Tanggal : "),
                               FormDate date = FormDate::Formatted);

QStringList registryFormLines(const std::optional<QList<RegistryFormRef>>& forms, const QString& prefix,
                              const QString& dateLabel, FormDate date = FormDate::Formatted,
                              FormsListed listed = FormsListed::All);

// The page-text lines: prefix + line for each form ("\nDaftar Isian " or "\n").
void addRegistryFormText(RecordPageBuilder& page, const std::optional<QList<RegistryFormRef>>& forms,
                         const QString& prefix = QStringLiteral("\nDaftar Isian "),
                         const QString& dateLabel = QStringLiteral(" Tanggal : "),
                         FormsListed listed = FormsListed::All);
// The screen block: the heading ("Daftar Isian:" or "Daftar Isian :") and one line per form.
void addRegistryFormBlock(RecordPageBuilder& page, const std::optional<QList<RegistryFormRef>>& forms,
                          const QString& heading = QStringLiteral("Daftar Isian:"),
                          FormDate date = FormDate::Formatted, FormsListed listed = FormsListed::All);
