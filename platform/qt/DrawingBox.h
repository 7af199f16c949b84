#pragma once

#include <vector>

#include <QImage>

#include "platform/base/Surface.h"
#include "platform/qt/Panel.h"

namespace platform {

// A surface on the screen. It keeps the shapes as well as their image, so the drawing stays sharp when the
// box or the screen's scaling changes, and a drawing that is cleared before it is seen costs no painting.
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
    enum class Form { Line, Outline, Solid, Text };
    struct Shape {
        Form Kind;
        Color Ink;
        Point At;
        Point Extent; // a line's other end; an ellipse's radius and aspect
        QString Label;
    };

    Point PixelsPerUnit() const;
    void Add(Shape shape);
    void Paint(QPainter& painter, const Shape& shape, Point pixelsPerUnit);
    void DropImage();

    Scale mScale;
    std::vector<Shape> mShapes;
    QImage mImage;
    size_t mPainted = 0; // how many of the shapes the image shows
};

} // namespace platform
