// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include "core/app/championship.h"

namespace vexo::view {

// The About dialog: icon, title, version, description, credit, OK and "System Info...".
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(Championship& core, QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vexo::view
