#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

namespace platform {

// An image that shapes are drawn under, the front one first: ink goes only where the image is not yet
// opaque, so that a shape behind a covered area costs almost nothing, however many thousand there are.
// Front-to-back compositing (the "under" operator), with occlusion culling by counts of opaque pixels in a
// grid of tiles and a coarser grid of blocks of tiles.
// The two antialiased shapes that a drawing has by the ten thousand are written straight into it, because a
// painter takes several times as long over each; a painter may draw under it too. Lengths are its own
// pixels and not negative; what lies outside the image is left out, however far.
class Layer {
public:
    // Premultiplied and transparent.
    explicit Layer(QSize size);

    QImage& Image() { return mImage; }

    // Whether every pixel that the area touches is opaque already.
    bool IsCovered(const QRectF& area) const;

    // Takes note of what a painter has drawn in the area.
    void Recount(const QRectF& area);

    // One of no area draws nothing.
    void FillEllipse(QPointF centre, QPointF radii, QRgb ink);

    // The outline of an ellipse, `width` wide on either side of its radii together. With a radius of 0 it is
    // the line across the other, or a dot.
    void StrokeEllipse(QPointF centre, QPointF radii, double width, QRgb ink);

    // The line reaches half its width beyond either end, so one of length 0 is a dot.
    void StrokeLine(QPointF from, QPointF to, double width, QRgb ink);

private:
    // `weight` 256ths of the pixel are inked, of what still shows through.
    void Under(QRgb* pixel, QRgb ink, int weight);
    void Cover(QRgb* begin, QRgb* end, QRgb ink);
    void CountOpaque(const QRgb* pixel);

    // The tiles that the area touches, as first and last column and row.
    struct Tiles {
        int Left, Right, Top, Bottom;
    };
    std::optional<Tiles> TilesOf(const QRectF& area) const;

    // A tile is 8 by 8 pixels, a block 4 by 4 tiles; those at the right and bottom edges may be smaller.
    static constexpr int TileShift = 3;
    static constexpr int TileSide = 1 << TileShift;
    static constexpr int BlockShift = 2;

    QImage mImage;
    QRgb* mPixels;
    size_t mTileColumns;
    std::vector<unsigned short> mShowing; // pixels of each tile that are not yet opaque
    size_t mBlockColumns;
    std::vector<unsigned short> mOpenTiles; // tiles of each block that are not yet opaque throughout

    void SetShowing(size_t tile, unsigned short showing);
};

inline std::optional<Layer::Tiles> Layer::TilesOf(const QRectF& area) const {
    const double width = mImage.width();
    const double height = mImage.height();
    if (!(area.right() > 0 && area.left() < width && area.bottom() > 0 && area.top() < height))
        return std::nullopt;
    const auto tile = [](double from, double most) {
        return static_cast<int>(std::clamp(from, 0.0, most - 1)) >> TileShift;
    };
    return Tiles{tile(area.left(), width), tile(area.right(), width), tile(area.top(), height),
                 tile(area.bottom(), height)};
}

inline bool Layer::IsCovered(const QRectF& area) const {
    const std::optional<Tiles> tiles = TilesOf(area);
    if (!tiles)
        return true;
    const auto blocksWhole = [&] {
        for (int row = tiles->Top >> BlockShift; row <= tiles->Bottom >> BlockShift; ++row) {
            const unsigned short* block = mOpenTiles.data() + static_cast<size_t>(row) * mBlockColumns;
            for (int column = tiles->Left >> BlockShift; column <= tiles->Right >> BlockShift; ++column) {
                if (block[column] != 0)
                    return false;
            }
        }
        return true;
    };
    if (blocksWhole())
        return true;
    for (int row = tiles->Top; row <= tiles->Bottom; ++row) {
        const unsigned short* tile = mShowing.data() + static_cast<size_t>(row) * mTileColumns;
        for (int column = tiles->Left; column <= tiles->Right; ++column) {
            if (tile[column] != 0)
                return false;
        }
    }
    return true;
}

} // namespace platform
