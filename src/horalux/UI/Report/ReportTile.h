#pragma once

#include <QRect>
#include <QString>

namespace Horalux {

// One report tile: its translated name and its icon, drawn from a source rectangle of the file.
struct ReportTile {
    QString name;
    QString secondText;  // always empty
    QString iconFile;
    QRect iconRect{0, 0, 70, 70};
    QString hoverIconFile;
    QRect hoverIconRect{0, 0, 70, 70};
};

}  // namespace Horalux
