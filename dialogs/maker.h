#pragma once
#include <QString>

namespace tav::maker {

// Who makes Tavrenix and where to reach them. Placeholders on a reserved domain until the
// real maker's details are known; every window takes them from here.
inline const QString name = QStringLiteral("Tavrenix Learning");
inline const QString country = QStringLiteral("Example Country");
inline const QString host = QStringLiteral("tavrenix.example");
// The site as its address label shows it, and the same site under its web server's name.
inline const QString site = QStringLiteral("https://") + host;
inline const QString webServerSite = QStringLiteral("https://www.") + host;
inline const QString supportEmail = QStringLiteral("support@") + host;

// The one-line rights notice of the information and about windows.
inline const QString rightsNotice = QStringLiteral("Copyright © 2025 ") + name + QStringLiteral(". All rights reserved.");

} // namespace tav::maker
