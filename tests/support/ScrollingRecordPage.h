#pragma once

#include "recordpages/RecordPageContent.h"

#include <QScrollArea>
#include <QStringList>
#include <QWidget>

// A record page whose first column and details are both long enough to scroll.
inline RecordPageContent scrollingRecordPage()
{
    RecordPageContent content;
    content.title = QStringLiteral("CATATAN PENDAFTARAN : UJI");
    QStringList longColumn;
    for (int i = 0; i < 60; ++i)
        longColumn << QStringLiteral("Baris kolom %1").arg(i);
    content.kolom = std::array<QString, 4>{longColumn.join('\n'), QStringLiteral("2"), QStringLiteral("3"),
                                           QStringLiteral("4")};
    for (int i = 0; i < 80; ++i)
        content.details.append(ScreenBlock{ScreenBlock::Kind::Line, QStringLiteral("Rincian %1").arg(i), {}});
    content.checkboxLabel = QStringLiteral("Isian catatan ini sudah sesuai");
    return content;
}

// The scrolling text of the page's first column box.
inline QScrollArea* firstColumnText(QWidget* page)
{
    for (auto* area : page->findChildren<QScrollArea*>())
        if (area->widget() && area->widget()->objectName() == QLatin1String("KolomText"))
            return area;
    return nullptr;
}
