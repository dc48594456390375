#include "DictionaryInfo.h"

#include <QFileInfo>
#include <cstring>
#include <pugixml.hpp>

#include "Lumenkit/CommonFun.h"
#include "kwl/DPrintLog.h"

namespace Horalux {

namespace {
constexpr char kDictionaryName[] = "ColorDictionary";
constexpr char kEntryName[] = "ColorInfo";
constexpr char kLanguageNamePrefix[] = "strInName_";
constexpr int kLogError = 6;

ColorInfo ReadEntry(const pugi::xml_node& node)
{
    ColorInfo entry;
    entry.id = node.attribute("id").as_int(0);
    entry.idCode = node.attribute("idCode").as_int(0);
    entry.strMemo = node.attribute("strMemo").as_string("");
    entry.strInName = node.attribute("strInName").as_string("");
    entry.strParam1 = node.attribute("strParam1").as_string("");
    entry.strParam2 = node.attribute("strParam2").as_string("");
    for (const pugi::xml_attribute& attribute : node.attributes()) {
        if (std::strstr(attribute.name(), kLanguageNamePrefix))
            entry.names[attribute.name()] = attribute.value();
    }
    return entry;
}
}  // namespace

CDictionaryInfo::CDictionaryInfo(QObject* parent) : QObject(parent)
{
    ReadTargetXml(kDictionaryName, m_entries);
}

CDictionaryInfo::~CDictionaryInfo() = default;

void CDictionaryInfo::ReadTargetXml(std::string name, std::vector<ColorInfo>& out)
{
    out.clear();
    const QString path = Lumenkit::CommonFun::GetSkinPath(QStringLiteral("Horalux/Attendance/xml"),
                                                          QString::fromStdString(name)) +
                         QStringLiteral(".xml");
    const std::string localPath = path.toStdString();
    if (!QFileInfo::exists(path)) {
        kwl::DPrintLog::Log("UI\\Common\\DictionaryInfo", __LINE__, "Horalux::CDictionaryInfo::ReadTargetXml",
                            "", kLogError, "%s not exists", localPath.c_str());
        return;
    }
    ReadFile(localPath, name, out);
}

void CDictionaryInfo::ReadFile(const std::string& path, const std::string& rootName,
                               std::vector<ColorInfo>& out)
{
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) return;
    const pugi::xml_node root = document.child(rootName.c_str());
    if (!root) return;
    // The first "ColorInfo" and every element after it, whatever its name.
    for (pugi::xml_node node = root.child(kEntryName); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element) out.push_back(ReadEntry(node));
    }
}

void CDictionaryInfo::GetColorInfoList(std::vector<ColorInfo>& out) const
{
    out = m_entries;
}

}  // namespace Horalux
