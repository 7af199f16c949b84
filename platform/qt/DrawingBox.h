#pragma once

#include <QImage>

#include "platform/base/Surface.h"
#include "platform/qt/Layer.h"
#include "platform/qt/Panel.h"
#include "platform/qt/Shapes.h"

namespace platform {

// A surface on the screen. It keeps the shapes, in a few bytes each, as well as their image, so the drawing
// stays sharp when the box or the screen's scaling changes, and a drawing that is cleared before it is seen
// costs no painting. Shapes that later ones hide cost next to nothing.
// Its background is the one given to SetColors, its texts have the widget's font.
class DrawingBox : public Panel, public Surface {
public:
    explicit DrawingBox(QWidget* parent = nullptr) : Panel(parent) {}

    Scale CurrentScale() const override { return mScale; }
    void SetScale(const Scale& scale) override;
    void Clear() override;
    void Line(Point from, Point to, Color color) override;
    void Ellipse(Point centre, double radius, double aspect, Color color, Fill fill) override;
    void Text(Point topLeft, std::string_view text, Color color) override;
    void Refresh() override;
    std::string BitmapFile() override;
    void CopyToClipboard() override;

    // A position of the mouse events in drawing units.
    Point ToUnits(Point twips) const;

    const QImage& Image();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Grid;

    Point PixelsPerUnit() const;
    void Add(const Shapes::Shape& shape);
    void Paint(QPainter& painter, Layer& layer, const Grid& grid, const Shapes::Shape& shape);
    void DropImage();

    Scale mScale;
    Shapes mShapes;
    QImage mImage;
    Shapes::Place mPainted; // where the shapes begin that the image does not show yet
};

} // namespace platform
