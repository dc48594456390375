#pragma once
// A person's number and name as the calculation's punch-pair rows show them: one record a person
// and job, shared (reference counted) by all the person's rows, so that a row carries one pointer
// instead of two texts and a copied row keeps its person's texts alive.

#include <QSharedData>
#include <QString>

namespace Horalux {

struct PersonTexts : QSharedData {
    QString number;
    QString name;
};
using PersonTextsRef = QExplicitlySharedDataPointer<const PersonTexts>;

// The texts of a record that may be null: both are then the null text.
inline const QString& NoPersonText()
{
    static const QString none;
    return none;
}
inline const QString& PersonNumberOf(const PersonTextsRef& person)
{
    return person ? person->number : NoPersonText();
}
inline const QString& PersonNameOf(const PersonTextsRef& person)
{
    return person ? person->name : NoPersonText();
}

}  // namespace Horalux
