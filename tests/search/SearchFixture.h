/*
 * Gives the search tests a session whose document service is a scripted fake, and helpers that
 * send key events to a widget. A test sets the fake's handler, lets the code under test send
 * through the current DocumentService, and then reads what was sent. The fake is installed once
 * the base fixture is ready and removed before the base is torn down.
 */
#pragma once

#include "session/SessionFixture.h"
#include "session/DocumentService.h"
#include "session/IdCipher.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QSettings>
#include <QWidget>

#include <chrono>
#include <functional>
#include <gtest/gtest.h>

// A document service that answers from a handler, optionally late, and keeps what was sent.
class HandlerDocumentService : public DocumentService {
public:
    struct Reply {
        int status = 200;
        QByteArray body = "[]";
        int delayMs = 0;
        bool noAnswer = false;
    };
    std::function<Reply(const ApiRequest&)> handler = [](const ApiRequest&) { return Reply{}; };
    QList<ApiRequest> sent;

    // The request is recorded before the handler runs, so a test can wait on the sent list while
    // the answer is still pending.
    QCoro::Task<ApiResponse> send(ApiRequest request) override
    {
        sent.append(request);
        const Reply reply = handler(request);
        // Even a reply without a delay waits 1 ms, so the caller gets its answer from the event
        // loop and not inside its own call.
        if (reply.delayMs > 0)
            co_await QCoro::sleepFor(std::chrono::milliseconds(reply.delayMs));
        else
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        // Thrown after the delay; the reply's status and body then play no part.
        if (reply.noAnswer)
            throw RequestFailed("no answer");
        co_return ApiResponse{reply.status, reply.body, QStringLiteral("application/json")};
    }

    QStringList operations() const
    {
        QStringList ops;
        for (const ApiRequest& r : sent)
            ops.append(r.operation);
        return ops;
    }
};

// Each region gets the same code and type, regencies too, so tests tell them apart by id and name.
inline QByteArray regionsJson(const QList<QPair<QString, QString>>& idAndName)
{
    QJsonArray array;
    for (const auto& [id, name] : idAndName)
        array.append(QJsonObject{{"WilayahId", id}, {"Nama", name}, {"Kode", "01"}, {"TipeWilayah", "DESA"}});
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The session fixture's settings and preferences store, the office kept as login keeps it, and
// the fake service installed.
class SearchTest : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        QSettings().setValue("kantorid", IdCipher::encryptOfficeId("KANTOR-7"));
        DocumentService::setCurrent(&service);
    }
    void TearDown() override
    {
        DocumentService::setCurrent(nullptr);
        SessionFixture::TearDown();
    }

    HandlerDocumentService service;
};

inline void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
}

inline void releaseKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

inline void typeText(QWidget* target, const QString& text)
{
    for (const QChar c : text) {
        // Qt numbers its letter keys by the upper-case letter: "a" goes out as key 0x41 with the
        // text "a".
        pressKey(target, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        releaseKey(target, c.toUpper().unicode(), Qt::NoModifier);
    }
}

#include "support/Await.h"

