#pragma once

#include <QString>
#include <QWidget>

#include "core/data/team.h"

namespace vexo::view {

// A vector picture from the program's resources, drawn to fill the widget (stretched) or
// centred at its own proportions. An empty source shows nothing.
class SvgPicture : public QWidget {
public:
    enum class Fit { Stretch, KeepAspect };

    SvgPicture(QWidget* parent, QString source, Fit fit, bool border = false);
    void setSource(const QString& source);
    const QString& source() const { return source_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString source_;
    Fit fit_;
    bool border_;
};

// Draws a resource picture into a rectangle; shared renderers, loaded once each.
void drawSvg(class QPainter& painter, const QString& source, const QRectF& target);
// The natural width-to-height ratio of a resource picture.
double svgAspect(const QString& source);

// The resource path of a team's flag picture, empty for none.
QString flagSource(FlagCode flag);

}  // namespace vexo::view
