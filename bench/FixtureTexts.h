#pragma once
// The texts of a benchmark's rows, shared as the calculation shares them: its rows hold one copy of
// each person's number, name and department path and one of each day's date text, not a copy each.

#include <QDate>
#include <QHash>
#include <QString>
#include <vector>

class FixtureTexts {
public:
    FixtureTexts(const QDate& first, int days)
    {
        for (int d = 0; d < days; ++d) m_days.push_back(first.addDays(d).toString("yyyy-MM-dd"));
    }

    // The date text ("yyyy-MM-dd") of the range's day d.
    const QString& Day(int d) const { return m_days[size_t(d)]; }

    // The one copy of an equal text.
    const QString& Shared(const QString& text)
    {
        auto known = m_texts.find(text);
        if (known == m_texts.end()) known = m_texts.insert(text, text);
        return known.value();
    }

private:
    std::vector<QString> m_days;
    QHash<QString, QString> m_texts;
};
