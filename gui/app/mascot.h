// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/mascot_pennant.h"
#include "gui/common/svg_picture.h"

namespace vexo::view {

// The championship's mascot (resources/mascot.svg), its pennant showing what the core says:
// the picture's own, the host's flag drawn onto the pennant, or a plain one.
class Mascot : public SvgPicture {
    Q_OBJECT

public:
    Mascot(QWidget* parent, MascotPennant pennant);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MascotPennant pennant_;
};

}  // namespace vexo::view
