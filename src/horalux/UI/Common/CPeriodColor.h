#pragma once
// The period colour palette of the process: colour ids with their names in the user's language
// and their colours, from the colour dictionary. Built on first use, kept to the end.

#include <QList>
#include <QObject>
#include <QString>
#include <vector>

#include "DictionaryInfo.h"

namespace Horalux {

struct PeriodColorItem {
    int32_t colorId = 0;
    QString name;
    QString color;  // a colour name QColor accepts; empty when the entry has none
};

class CPeriodColor : public QObject {
    Q_OBJECT
public:
    static CPeriodColor* Instance();

    void GetColorList(QList<PeriodColorItem>& out) const;
    // The first item with that colour id; out unchanged when there is none.
    void GetColor(int32_t colorId, PeriodColorItem& out) const;

    // Palette items of the entries for a language code: strMemo in "zh_cn", else the entry's
    // "strInName_<language>" when it has one, else strInName.
    static QList<PeriodColorItem> BuildItems(const std::vector<ColorInfo>& entries, const QString& language);

private:
    CPeriodColor();
    ~CPeriodColor() override;

    QList<PeriodColorItem> m_items;
    CDictionaryInfo* m_dictionary;
};

}  // namespace Horalux
