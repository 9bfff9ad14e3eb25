#pragma once

#include "session/DocumentKind.h"

#include <QWidget>

// Makes the check page of a kind; HomePage pushes it onto the signed-in shell's stack.
QWidget* makeCheckPage(DocumentKind kind);

// A page with a title and a way back, for check pages that are not built yet.
class PlaceholderCheckPage : public QWidget {
    Q_OBJECT
public:
    explicit PlaceholderCheckPage(const QString& title, QWidget* parent = nullptr);
};
