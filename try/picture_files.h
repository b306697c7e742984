// The workbench's pictures as files: SVG drawn from a picture's description,
// and the writing of any picture's bytes with the reason when it fails.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <string>

#include "try/picture.h"

// The tree as vectors at the picture's own coordinates: frame and ground,
// discs, edges, the number boxes with their numbers as text, the marks.
QByteArray TreeSvg(const TreePicture& picture);
// The board as vectors: ground, frame, grid, hatched diagonal, numbers, discs.
QByteArray BoardSvg(const BoardPicture& picture);
QByteArray PngBytes(const QImage& image);

// The pictures painted as the window paints them, for a PNG without a window.
// The tree's number boxes, controls over the picture in the window, are
// painted in: yellow squares with the number in the canvas's font.
QImage TreeImage(const TreePicture& picture);
QImage BoardImage(const BoardPicture& picture);

// Writes the bytes to the file; returns "" or why the file could not be
// written (a missing folder, a full disk).
std::string WriteBytes(const QString& path, const QByteArray& bytes);
