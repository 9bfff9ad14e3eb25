#pragma once

#include <QString>
#include <optional>

// A colour of the page gradient; kept free of QtGui so the core stays headless.
struct Colour {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;
    friend bool operator==(const Colour&, const Colour&) = default;
};

// The configuration of the process. Secrets and addresses come from the installation's
// settings file (InstallationSettings); nothing secret is built into the program.
class AppConfig {
public:
    struct Overrides {
        std::optional<QString> tokenUrl;
        std::optional<QString> apiHost;
        std::optional<QString> apiPathPrefix;
        std::optional<QString> clientSecret;
        std::optional<QString> clientId;
        std::optional<QString> certificateAsset;
        std::optional<QString> certificatePassword;
        std::optional<Colour> gradientStartColor;
        std::optional<Colour> gradientEndColor;
        std::optional<int> requestTimeoutMs;
    };

    // Makes the new record the process-wide instance.
    explicit AppConfig(const Overrides& overrides = {});

    // The process-wide record; built from the defaults when nothing was constructed yet.
    static const AppConfig& instance();

    // The production start-up: production values, then whatever the installation sets.
    static const AppConfig& startProduction();

    QString tokenUrl;
    QString apiHost;
    QString apiPathPrefix;
    QString clientSecret;
    QString clientId;
    QString cipherKey1;
    QString cipherIv2;
    QString cipherKey3;
    QString cipherIv4;
    QString certificateAsset;
    QString certificatePassword;
    QString appTitle;
    Colour gradientStartColor;
    Colour gradientEndColor;
    // A document-service request on which nothing arrives or leaves for this long fails as a
    // dropped connection does: a server that never answers must not keep a page waiting.
    // Setting "requestTimeoutSeconds" (whole seconds); no real operation comes near the default.
    int requestTimeoutMs;
};

inline constexpr int defaultRequestTimeoutMs = 180000;
