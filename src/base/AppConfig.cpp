/*
 * Assembles the process's configuration from three layers: an override wins, then the
 * installation's setting or a built-in default. Constructing an AppConfig publishes a copy of it
 * through current(), which instance() reads. startProduction() turns the production values into
 * overrides and goes through the same constructor.
 */
#include "base/AppConfig.h"

#include "base/InstallationSettings.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {
std::unique_ptr<AppConfig>& current()
{
    static std::unique_ptr<AppConfig> config;
    return config;
}

constexpr Colour brown{121, 85, 72, 255};

QString setting(const char* key)
{
    return InstallationSettings::value(QString::fromLatin1(key));
}

// Tells a key that is absent from one set to an empty text: an empty apiPathPrefix is kept, and
// only a missing one falls back.
std::optional<QString> settingIfSet(const char* key)
{
    if (!InstallationSettings::contains(QString::fromLatin1(key)))
        return std::nullopt;
    return setting(key);
}

std::optional<Colour> colourIfSet(const char* key)
{
    // "#rrggbb" or "#aarrggbb"
    const QString text = setting(key);
    if (!text.startsWith(u'#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    bool ok = false;
    const uint v = text.mid(1).toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    // "#80ff0000" gives alpha 128 and red 255; "#c30101" has no alpha digits and is opaque.
    const int alpha = text.size() == 9 ? int((v >> 24) & 0xff) : 255;
    return Colour{int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff), alpha};
}

int requestTimeoutSetting()
{
    bool ok = false;
    const qint64 seconds = setting("requestTimeoutSeconds").trimmed().toLongLong(&ok);
    if (!ok || seconds <= 0)
        return defaultRequestTimeoutMs;
    // Capped before multiplying so the milliseconds fit an int: 90 gives 90000, and anything above
    // 2147483 seconds gives 2147483000.
    return int(std::min<qint64>(seconds, std::numeric_limits<int>::max() / 1000) * 1000);
}
} // namespace

// The cipher values have no override and come from the settings alone. Each construction replaces
// the published record, so a reference taken from instance() earlier must not be used afterwards.
AppConfig::AppConfig(const Overrides& o)
    : tokenUrl(o.tokenUrl.value_or(setting("tokenUrl")))
    , apiHost(o.apiHost.value_or(setting("apiHost")))
    , apiPathPrefix(o.apiPathPrefix.value_or(QString()))
    , clientSecret(o.clientSecret.value_or(setting("clientSecret")))
    , clientId(o.clientId.value_or(QStringLiteral("token-api-client")))
    , cipherKey1(setting("cipherKey1"))
    , cipherIv2(setting("cipherIv2"))
    , cipherKey3(setting("cipherKey3"))
    , cipherIv4(setting("cipherIv4"))
    , certificateAsset(o.certificateAsset.value_or(QStringLiteral("assets/client-lumora.pfx")))
    , certificatePassword(o.certificatePassword.value_or(setting("certificatePassword")))
    , appTitle(QStringLiteral("Lumora"))
    , gradientStartColor(o.gradientStartColor.value_or(brown))
    , gradientEndColor(o.gradientEndColor.value_or(brown))
    , requestTimeoutMs(o.requestTimeoutMs.value_or(requestTimeoutSetting()))
{
    // The record is built once at start; the process-wide pointer takes a copy of it.
    current() = std::make_unique<AppConfig>(*this);
}

const AppConfig& AppConfig::instance()
{
    // The temporary is discarded at once; its constructor has already stored the copy returned
    // below.
    if (!current())
        AppConfig{};
    return *current();
}

const AppConfig& AppConfig::startProduction()
{
    Overrides o;
    o.tokenUrl = setting("tokenUrl");
    o.apiHost = setting("apiHost");
    o.apiPathPrefix = settingIfSet("apiPathPrefix").value_or(QStringLiteral("verval"));
    o.clientSecret = setting("clientSecret");
    o.clientId = settingIfSet("clientId").value_or(QStringLiteral("token-api-client-totp"));
    o.certificateAsset = settingIfSet("certificateAsset").value_or(QStringLiteral("assets/c-lumora.pfx"));
    o.certificatePassword = setting("certificatePassword");
    o.gradientStartColor = colourIfSet("gradientStartColor").value_or(Colour{195, 1, 1, 255});
    o.gradientEndColor = colourIfSet("gradientEndColor").value_or(Colour{148, 0, 0, 255});
    // The braces matter: AppConfig(o); would be read as declaring a variable named o.
    AppConfig{o};
    return instance();
}
