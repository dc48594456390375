#pragma once
// The colour dictionary: the XML file "ColorDictionary.xml" in the module's skin folder "xml",
// whose "ColorInfo" entries give each colour id its names and its colour.

#include <QObject>
#include <map>
#include <string>
#include <vector>

namespace Horalux {

// One dictionary entry; texts are UTF-8 as the file holds them.
struct ColorInfo {
    int32_t id = 0;
    int32_t idCode = 0;     // the colour id that periods store
    std::string strMemo;    // the name in "zh_cn"
    std::string strInName;  // the name in other languages without a name of their own
    std::string strParam1;  // the colour, as a name QColor accepts ("#RRGGBB")
    std::string strParam2;
    std::map<std::string, std::string> names;  // "strInName_<language>" -> name
};

class CDictionaryInfo : public QObject {
    Q_OBJECT
public:
    // Reads the dictionary "ColorDictionary".
    explicit CDictionaryInfo(QObject* parent = nullptr);
    ~CDictionaryInfo() override;

    // Reads the dictionary file named name (".xml" appended) from the skin folder into out.
    // A missing file is logged and gives no entries; an unreadable one gives none silently.
    void ReadTargetXml(std::string name, std::vector<ColorInfo>& out);
    void GetColorInfoList(std::vector<ColorInfo>& out) const;

    // Reads the entries of the root element rootName from a file; exposed for tests.
    static void ReadFile(const std::string& path, const std::string& rootName, std::vector<ColorInfo>& out);

private:
    std::vector<ColorInfo> m_entries;
};

}  // namespace Horalux
