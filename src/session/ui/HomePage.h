#pragma once

#include <QWidget>

// The first page of the signed-in shell.
class HomePage : public QWidget {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);
};
