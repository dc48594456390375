#pragma once
// A user's left click on a header section, at the middle of the section as the viewport shows it.

#include <QHeaderView>
#include <QTest>

inline void ClickHeaderSection(QHeaderView* header, int section)
{
    const QPoint middle(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}
