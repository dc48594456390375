/*
 * Reads the colour dictionary when Instance is first called and turns its entries into one list of
 * palette items, which GetColorList and GetColor copy from. The language is taken at that moment
 * too, so a later change of language does not alter the names.
 */
#include "CPeriodColor.h"

#include "Toleron/QSystem.h"

namespace Horalux {

namespace {
const char kChineseLanguage[] = "zh_cn";
const char kLanguageNamePrefix[] = "strInName_";
}  // namespace

CPeriodColor* CPeriodColor::Instance()
{
    // Lives until the library is unloaded; the dictionary is read once per process.
    static CPeriodColor* palette = new CPeriodColor();
    return palette;
}

CPeriodColor::CPeriodColor() : QObject(nullptr), m_dictionary(new CDictionaryInfo(this))
{
    std::vector<ColorInfo> entries;
    m_dictionary->GetColorInfoList(entries);
    m_items = BuildItems(entries, Toleron::QSystem::GetInstance()->GetLanguage());
}

CPeriodColor::~CPeriodColor() = default;

QList<PeriodColorItem> CPeriodColor::BuildItems(const std::vector<ColorInfo>& entries,
                                                const QString& language)
{
    // For the language "en" this is "strInName_en", the key looked up in the entry's names.
    const std::string languageName = kLanguageNamePrefix + language.toStdString();
    QList<PeriodColorItem> items;
    for (const ColorInfo& entry : entries) {
        PeriodColorItem item;
        item.colorId = entry.idCode;
        // The name for "zh_cn"; for other languages it is replaced below, even when the
        // replacement is empty. The language comparison is case sensitive.
        item.name = QString::fromStdString(entry.strMemo);
        if (language != QLatin1String(kChineseLanguage)) {
            const auto own = entry.names.find(languageName);
            item.name = QString::fromStdString(own != entry.names.end() ? own->second : entry.strInName);
        }
        item.color = QString::fromStdString(entry.strParam1);
        items.append(item);
    }
    return items;
}

void CPeriodColor::GetColorList(QList<PeriodColorItem>& out) const
{
    out = m_items;
}

void CPeriodColor::GetColor(int32_t colorId, PeriodColorItem& out) const
{
    // Callers can put a fallback into out beforehand, as an unknown id writes nothing.
    for (const PeriodColorItem& item : m_items) {
        if (item.colorId == colorId) {
            out = item;
            return;
        }
    }
}

}  // namespace Horalux
