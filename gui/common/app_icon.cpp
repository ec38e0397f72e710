// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/app_icon.h"

#include <QDir>

namespace vexo::view {

QIcon appIcon() {
    static const QIcon icon = [] {
        QIcon drawn;
        for (const QString& name : QDir(QStringLiteral(":/icons")).entryList(QDir::Files))
            drawn.addFile(QStringLiteral(":/icons/") + name);
        return drawn;
    }();
    return icon;
}

}  // namespace vexo::view
