#pragma once

#include "models/Finding.h"

// Where a block appends its findings, all with one SEQUENCE (the entry's URUTAN, or 0 / -1 for
// the book).
struct FindingSink {
    QList<Finding>* list = nullptr;
    qint64 sequence = 0;

    void add(const QString& message, Category category, bool passed = false) const
    {
        list->append(Finding(message, category, passed, sequence));
    }
    FindingSink withSequence(qint64 s) const { return {list, s}; }
};
