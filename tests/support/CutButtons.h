#pragma once
// The buttons shown under a widget that lie partly outside the widget holding them, where the user
// sees them cut off; each described with its place. Buttons inside scrolled areas and views move
// under their viewport by design and do not count. considered: how many shown buttons were looked at.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QStringList>

inline QStringList CutButtons(const QWidget* root, int* considered = nullptr)
{
    QStringList cut;
    if (considered) *considered = 0;
    for (QAbstractButton* button :
         root ? root->findChildren<QAbstractButton*>() : QList<QAbstractButton*>()) {
        QWidget* row = button->parentWidget();
        if (!button->isVisible() || !row || row->objectName() == QLatin1String("qt_scrollarea_viewport") ||
            qobject_cast<QAbstractScrollArea*>(row))
            continue;
        if (considered) ++*considered;
        if (row->rect().contains(button->geometry())) continue;
        cut << QStringLiteral("%1 (%2) at %3,%4 %5x%6 in %7 of %8x%9")
                   .arg(button->objectName(), button->text())
                   .arg(button->x())
                   .arg(button->y())
                   .arg(button->width())
                   .arg(button->height())
                   .arg(row->objectName())
                   .arg(row->width())
                   .arg(row->height());
    }
    return cut;
}
