#pragma once

#include "maps/MapLayers.h"
#include "session/DeleteLater.h"

#include <QCoroTask>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// The web client a tile layer fetches through. The caller owns each reply and aborts it when
// the tile is no longer wanted; a null reply counts as a tile that failed.
class TileClient {
public:
    virtual ~TileClient() = default;
    virtual QNetworkReply* get(const QUrl& url, const HttpHeaders& headers) = 0;
};

// Over the document service's client that presents the certificate (its tile operations).
class CertificateTileClient : public TileClient {
public:
    QNetworkReply* get(const QUrl& url, const HttpHeaders& headers) override;
};

// A client of its own for public tile servers: no certificate, no header of the system's.
class PublicTileClient : public TileClient {
public:
    PublicTileClient();
    ~PublicTileClient() override;
    QNetworkReply* get(const QUrl& url, const HttpHeaders& headers) override;

private:
    // Deleted later: the view that owns this client may close from a tile reply's signal.
    LaterPtr<QNetworkAccessManager> m_manager;
};

// The officer's stored access token for the document service's tile operations; the empty
// text when none can be read (the tiles are then refused and stay empty).
QCoro::Task<QString> storedTileToken();
