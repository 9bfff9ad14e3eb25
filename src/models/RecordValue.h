#pragma once

// The copy, move, destruction and comparison of a record, declared in its struct and compiled
// once in its .cpp. Records are used in most files; as implicit members, these large functions
// were compiled again in each of them.
//
//     struct Owner {
//         QString PEMILIKID;
//         ...
//         LUMORA_RECORD_VALUE(Owner)
//     };
//     LUMORA_RECORD_VALUE_CODE(Owner)   // in Owner's .cpp
//
// The default constructor stays implicit in effect (defaulted in the struct), so `Owner{}` still
// gives every member its initial value.
#define LUMORA_RECORD_VALUE(T)                                                                   \
    T() = default;                                                                               \
    T(const T&);                                                                                 \
    T(T&&) noexcept;                                                                             \
    T& operator=(const T&);                                                                      \
    T& operator=(T&&) noexcept;                                                                  \
    ~T();                                                                                        \
    bool operator==(const T&) const;

#define LUMORA_RECORD_VALUE_CODE(T)                                                              \
    T::T(const T&) = default;                                                                    \
    T::T(T&&) noexcept = default;                                                                \
    T& T::operator=(const T&) = default;                                                         \
    T& T::operator=(T&&) noexcept = default;                                                     \
    T::~T() = default;                                                                           \
    bool T::operator==(const T&) const = default;
